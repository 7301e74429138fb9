// The module's QML extension plug-in, loaded the way the engine loads it.
#include "TEBase.h"
#include "TEBaseWorker.h"
#include "TEFactory.h"

#include <QFile>
#include <QJsonObject>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <memory>

TEST(LumoraPlugin, MetadataNamesTheExtensionInterface)
{
    QPluginLoader loader(LUMORA_PLUGIN_FILE);
    const QJsonObject meta = loader.metaData();
    EXPECT_EQ(meta.value("IID").toString(), "org.qt-project.Qt.QQmlExtensionInterface");
    EXPECT_EQ(meta.value("className").toString(), "TMosarcoPlugin");
}

TEST(LumoraPlugin, ImportRegistersTheEffectAndItsShaders)
{
    QQmlEngine engine;
    engine.addImportPath(LUMORA_QML_DIR);
    QQmlComponent component(&engine);
    component.setData("import TELumora 1.0\nTLumora { sradius: 0.25; lumora_type: false; lowResolutionMode: true }",
                      QUrl());
    std::unique_ptr<QObject> effect(component.create());
    ASSERT_NE(effect, nullptr) << component.errorString().toStdString();
    EXPECT_STREQ(effect->metaObject()->className(), "TLumora");
    EXPECT_FLOAT_EQ(effect->property("sradius").toFloat(), 0.25f);
    EXPECT_FALSE(effect->property("lumora_type").toBool());
    EXPECT_TRUE(effect->property("lowResolutionMode").toBool());

    EXPECT_TRUE(TEFactory::classNames(false).contains("TLumora"));
    EXPECT_FALSE(TEFactory::classNames(true).contains("TLumora"));
    EXPECT_TRUE(TEFactory::info("TLumora").isEmpty());
    std::unique_ptr<TEBase> made(TEFactory::create("TLumora"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->className(), "TLumora");
    EXPECT_EQ(made->parent(), nullptr);
    std::unique_ptr<TEBaseWorker> worker(TEFactory::createWorker("TLumora", 3u, 4u));
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->className(), "TLumora");

    for (const char* file : {"fastflow.frag", "lumoralic.frag", "hsladjust.frag", "sst.vert"})
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/TELumora/lumora/shaders/") + file)) << file;
}
