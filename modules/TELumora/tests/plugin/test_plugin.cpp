// The module's QML extension plug-in, loaded the way the engine loads it.
#include "EffectRegistration.h"
#include "PluginImport.h"

#include <QFile>
#include <gtest/gtest.h>

#include <memory>

TEST(LumoraPlugin, MetadataNamesTheExtensionInterface)
{
    EXPECT_TRUE(zvtest::namesQmlExtension(LUMORA_PLUGIN_FILE, "TMosarcoPlugin"));
}

TEST(LumoraPlugin, ImportRegistersTheEffectAndItsShaders)
{
    // The effect is declared after the plug-in and so is destroyed before it, while the plug-in
    // object still exists.
    zvtest::PluginImport plugin(LUMORA_QML_DIR);
    std::unique_ptr<QObject> effect =
        plugin.create("import TELumora 1.0\nTLumora { sradius: 0.25; lumora_type: false; lowResolutionMode: true }");
    // Fatal, because the checks below dereference the object; the plug-in's error text tells why
    // the import or the creation failed.
    ASSERT_NE(effect, nullptr) << plugin.error();
    EXPECT_STREQ(effect->metaObject()->className(), "TLumora");
    EXPECT_FLOAT_EQ(effect->property("sradius").toFloat(), 0.25f);
    EXPECT_FALSE(effect->property("lumora_type").toBool());
    EXPECT_TRUE(effect->property("lowResolutionMode").toBool());

    EXPECT_TRUE(zvtest::registeredAsEffect("TLumora"));
    zvtest::expectFactoryMakes("TLumora");

    // These are Qt resource paths, so this loop covers initLumoraResources, which registerTypes
    // runs before it registers the type.
    for (const char* file : {"fastflow.frag", "lumoralic.frag", "hsladjust.frag", "sst.vert"})
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/TELumora/lumora/shaders/") + file)) << file;
}
