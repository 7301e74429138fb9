// The module's QML extension plug-in, loaded the way the engine loads it.
#include "PluginImport.h"
#include "TEBase.h"
#include "TEBaseWorker.h"
#include "TEFactory.h"

#include <gtest/gtest.h>

#include <memory>

TEST(VelartePlugin, MetadataNamesTheExtensionInterface)
{
    EXPECT_TRUE(zvtest::namesQmlExtension(VELARTE_PLUGIN_FILE, "TMosarcoPlugin"));
}

TEST(VelartePlugin, ImportRegistersTheEffectForQmlAndTheCore)
{
    zvtest::PluginImport plugin(VELARTE_QML_DIR);
    std::unique_ptr<QObject> effect =
        plugin.create("import TEVelarte 1.0\nTVelarte { stroke_brush_size: 0.25; showPainting: false }");
    ASSERT_NE(effect, nullptr) << plugin.error();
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
