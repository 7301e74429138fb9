// The Basic Adjustment layer's library loaded by an import, as the QML engine
// loads it: its registry entry, its panel and shaders in the resources, and
// the QML type.
#include "PluginImport.h"
#include "TEBase.h"
#include "TEFactory.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

TEST(AdjustPlugin, ImportRegistersTheLayerWithItsPanel)
{
    // Has to run before the import, which registers the resources for the rest of the process.
    EXPECT_FALSE(QFile::exists(":/Adjust/AdjustGUI.qml")) << "the resources come with the plug-in";

    zvtest::PluginImport plugin(TONECORE_QML_DIR);
    // One property is set and the others are left alone, so the checks below cover both a written
    // value and a default.
    std::unique_ptr<QObject> imported = plugin.create("import Adjust 1.0\nAdjust { exposure: -0.5 }");
    ASSERT_NE(imported, nullptr) << plugin.error();
    EXPECT_FLOAT_EQ(imported->property("exposure").toFloat(), -0.5f);
    EXPECT_FLOAT_EQ(imported->property("spatial_sigma").toFloat(), 5.f);

    // Compares the whole map, so an added or missing key fails as well as a changed text.
    EXPECT_EQ(TEFactory::info("Adjust"), (QVariantMap{{"text", "Basic Adjustment"},
                                                     {"qml", "qrc:/Adjust/AdjustGUI.qml"},
                                                     {"desc", "Basic Adjustment bla bla"},
                                                     {"icon", QString()}}));
    EXPECT_TRUE(TEFactory::classNames(true).contains("Adjust"));
    EXPECT_TRUE(QFile::exists(":/Adjust/AdjustGUI.qml"));
    // The two pass classes build their paths from this folder and these base names.
    for (const char* shader : {"tonal_adjust.vert", "tonal_adjust.frag", "color_adaptation.vert",
                               "color_adaptation.frag"})
        EXPECT_TRUE(QFile::exists(QString(":/adjust/adjust/shaders/") + shader)) << shader;

    // A plain TEBase is not a TTreeNode, so the cast in createAdjust gives null and the layer is
    // made without a parent. The unique_ptr is then its only owner.
    TEBase notATree;
    std::unique_ptr<TEBase> loose(TEFactory::create("Adjust", &notATree));
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_EQ(loose->params(), loose->defaultParams());
}
