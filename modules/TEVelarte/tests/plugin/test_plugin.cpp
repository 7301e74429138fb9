// The module's QML extension plug-in, loaded the way the engine loads it.
#include "TEBase.h"
#include "TEBaseWorker.h"
#include "TEFactory.h"

#include <QJsonObject>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <memory>

TEST(VelartePlugin, MetadataNamesTheExtensionInterface)
{
    QPluginLoader loader(VELARTE_PLUGIN_FILE);
    const QJsonObject meta = loader.metaData();
    EXPECT_EQ(meta.value("IID").toString(), "org.qt-project.Qt.QQmlExtensionInterface");
    EXPECT_EQ(meta.value("className").toString(), "TMosarcoPlugin");
}

TEST(VelartePlugin, ImportRegistersTheEffectForQmlAndTheCore)
{
    QQmlEngine engine;
    engine.addImportPath(VELARTE_QML_DIR);
    QQmlComponent component(&engine);
    component.setData("import TEVelarte 1.0\nTVelarte { stroke_brush_size: 0.25; showPainting: false }", QUrl());
    std::unique_ptr<QObject> effect(component.create());
    ASSERT_NE(effect, nullptr) << component.errorString().toStdString();
    EXPECT_STREQ(effect->metaObject()->className(), "TVelarte");
    EXPECT_FLOAT_EQ(effect->property("stroke_brush_size").toFloat(), 0.25f);
    EXPECT_FALSE(effect->property("showPainting").toBool());

    EXPECT_TRUE(TEFactory::classNames(false).contains("TVelarte"));
    EXPECT_FALSE(TEFactory::classNames(true).contains("TVelarte"));
    EXPECT_TRUE(TEFactory::info("TVelarte").isEmpty());

    std::unique_ptr<TEBase> made(TEFactory::create("TVelarte"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->className(), "TVelarte");
    EXPECT_EQ(made->parent(), nullptr);
    std::unique_ptr<TEBaseWorker> worker(TEFactory::createWorker("TVelarte", 3u, 4u));
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->className(), "TVelarte");
}
