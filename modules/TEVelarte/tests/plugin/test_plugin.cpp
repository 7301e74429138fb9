// The module's QML extension plug-in, loaded the way the engine loads it.
#include "EffectRegistration.h"
#include "PluginImport.h"

#include <gtest/gtest.h>

#include <memory>

// Both checks run against the built plug-in named by VELARTE_PLUGIN_FILE, without creating any
// effect.
TEST(VelartePlugin, MetadataNamesTheExtensionInterface)
{
    EXPECT_TRUE(zvtest::namesQmlExtension(VELARTE_PLUGIN_FILE, "TMosarcoPlugin"));
}

TEST(VelartePlugin, ImportRegistersTheEffectForQmlAndTheCore)
{
    // Declared before the effect, so the effect is destroyed first while the import still exists.
    zvtest::PluginImport plugin(VELARTE_QML_DIR);
    std::unique_ptr<QObject> effect =
        plugin.create("import TEVelarte 1.0\nTVelarte { stroke_brush_size: 0.25; showPainting: false }");
    // Must stop the test on null, because the next lines dereference the pointer.
    ASSERT_NE(effect, nullptr) << plugin.error();
    EXPECT_STREQ(effect->metaObject()->className(), "TVelarte");
    EXPECT_FLOAT_EQ(effect->property("stroke_brush_size").toFloat(), 0.25f);
    EXPECT_FALSE(effect->property("showPainting").toBool());

    EXPECT_TRUE(zvtest::registeredAsEffect("TVelarte"));
    zvtest::expectFactoryMakes("TVelarte");
}
