#pragma once

#include <QQmlExtensionPlugin>

// The QML extension plug-in of the basic test layers: registers the module's
// resources, then NBrightnessContrast, NBlurSimple and NDrawShape as QML
// types 1.0 of the URI and with the core's class registry.
class TBasicPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    explicit TBasicPlugin(QObject* parent = nullptr);

    void registerTypes(const char* uri) override;
};
