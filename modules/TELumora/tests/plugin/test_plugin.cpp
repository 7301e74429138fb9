// The module's QML extension plug-in, loaded the way the engine loads it.
#include "PluginImport.h"
#include "TEBase.h"
#include "TEBaseWorker.h"
#include "TEFactory.h"

#include <QFile>
#include <gtest/gtest.h>

#include <memory>

TEST(LumoraPlugin, MetadataNamesTheExtensionInterface)
{
    EXPECT_TRUE(zvtest::namesQmlExtension(LUMORA_PLUGIN_FILE, "TMosarcoPlugin"));
}

TEST(LumoraPlugin, ImportRegistersTheEffectAndItsShaders)
{
    zvtest::PluginImport plugin(LUMORA_QML_DIR);
    std::unique_ptr<QObject> effect =
        plugin.create("import TELumora 1.0\nTLumora { sradius: 0.25; lumora_type: false; lowResolutionMode: true }");
    ASSERT_NE(effect, nullptr) << plugin.error();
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
