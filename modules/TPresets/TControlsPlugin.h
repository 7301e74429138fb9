#pragma once

#include <QQmlExtensionPlugin>

// The plug-in of the QML module TPresets: every upper-case "Name.qml" of its
// resources is the type Name, beside the native TSqlModel, TDownloadManager
// and TStoreFile.
class TControlsPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    void registerTypes(const char* uri) override;
};
