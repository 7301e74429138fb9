// The node editor's plug-in, loaded the way the engine loads it: metadata, an
// import that registers the resources and nothing else, and the files it
// serves under its prefix.
#include "TEFactory.h"
#include "TNodeFactory.h"

#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <memory>

TEST(MosarcoPlugin, MetadataNamesTheExtensionInterface)
{
    QPluginLoader loader(MOSARCO_PLUGIN_FILE);
    const QJsonObject meta = loader.metaData();
    EXPECT_EQ(meta.value("IID").toString(), "org.qt-project.Qt.QQmlExtensionInterface");
    EXPECT_EQ(meta.value("className").toString(), "TMosarcoPlugin");
}

TEST(MosarcoPlugin, AnImportServesTheResourcesAndRegistersNoClass)
{
    EXPECT_FALSE(QFile::exists(":/TMosarco/TMainEditGUI.qml")) << "only once the plug-in is loaded";
    const QStringList effects = TEFactory::classNames(false);
    const QStringList nodes = TNodeFactory::classNames();

    QQmlEngine engine;
    engine.addImportPath(MOSARCO_QML_DIR);
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.2\nimport TMosarco 1.0\nQtObject {}", QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();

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
