// The adjust module loaded by an import, as the module chooser loads it: the
// QML type, an effect's registry entry without menu information, and its
// entry screen and preference loader in the resources.
#include "EffectRegistration.h"
#include "PluginImport.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

TEST(TuneFxPlugin, ImportRegistersTheEffectAndItsScreen)
{
    zvtest::PluginImport plugin(TUNEFX_QML_DIR);
    std::unique_ptr<QObject> imported = plugin.create("import TEAdjust 1.0\nTAdjust { clarity: 0.25 }");
    ASSERT_NE(imported, nullptr) << plugin.error();
    EXPECT_FLOAT_EQ(imported->property("clarity").toFloat(), 0.25f);

    EXPECT_TRUE(zvtest::registeredAsEffect("TAdjust")) << "an effect, not a node";
    EXPECT_TRUE(QFile::exists(":/TEAdjust/TModuleEntry.qml"));
    EXPECT_TRUE(QFile::exists(":/TEAdjust/TMainPreferrence.qml"));
}
