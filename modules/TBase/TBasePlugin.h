#pragma once

#include <QQmlExtensionPlugin>

// The QML plug-in of the module "TBase" 1.0: gives QML the core's types, the
// folder node and the singletons TUtils, TNodeClassInfo and TNetworkUtils.
// Its script libraries, the folder's panel and icon are resources under
// "qrc:/TBase/". Each engine that imports it gets the image provider of
// pictures from outside (TBoundedImageProvider).
class TBasePlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    void registerTypes(const char* uri) override;
    void initializeEngine(QQmlEngine* engine, const char* uri) override;
};
