#pragma once

#include <QQmlExtensionPlugin>

// The plug-in of the QML module TLightFlare: it registers the module's
// resources (compiled QML under "qrc:/TLightFlare/" and its icons) and no type.
class TControlsPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    void registerTypes(const char* uri) override;
};
