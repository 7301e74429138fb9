// The node editor's plug-in, loaded the way the engine loads it: metadata, an
// import that registers the resources and nothing else, and the files it
// serves under its prefix.
#include "PluginImport.h"
#include "TEFactory.h"
#include "TNodeFactory.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

TEST(MosarcoPlugin, MetadataNamesTheExtensionInterface)
{
    EXPECT_TRUE(zvtest::namesQmlExtension(MOSARCO_PLUGIN_FILE, "TMosarcoPlugin"));
}

TEST(MosarcoPlugin, AnImportServesTheResourcesAndRegistersNoClass)
{
    EXPECT_FALSE(QFile::exists(":/TMosarco/TMainEditGUI.qml")) << "only once the plug-in is loaded";
    const QStringList effects = TEFactory::classNames(false);
    const QStringList nodes = TNodeFactory::classNames();

    zvtest::PluginImport plugin(MOSARCO_QML_DIR);
    std::unique_ptr<QObject> object = plugin.create("import QtQml 2.2\nimport TMosarco 1.0\nQtObject {}");
    ASSERT_NE(object, nullptr) << plugin.error();

    for (const char* file : {"TMainEditGUI.qml", "TPanEditing.qml", "TMainPreferrence.qml", "TSaveJPEGDialog.qml",
                             "TSavePngDialog.qml", "TSaveTiffDialog.qml", "TToolBar.qml", "TLocationPickerOverlay.qml"})
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/TMosarco/") + file)) << file;
    QFile copy(":/TMosarco/TLocationPickerOverlay.qml");
    QFile source(ZV_SOURCE_DIR "/modules/TControls/PmLocationPickerOverlay.qml");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), source.readAll()) << "one source per copy";

    const QImage icon(":/TMosarco/icons/arrow-up-down-s.png");
    EXPECT_EQ(icon.size(), QSize(6, 12));
    EXPECT_EQ(TEFactory::classNames(false), effects);
    EXPECT_EQ(TNodeFactory::classNames(), nodes);
}
