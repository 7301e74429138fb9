#pragma once

#include <QQmlExtensionPlugin>

// The QML extension plug-in of the light-flare node library: registers the
// library's resources and every bound row of NLFRegistration.def as a QML
// type 1.0 of the URI and with the older node framework's class registry.
class TBasicPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    explicit TBasicPlugin(QObject* parent = nullptr);

    void registerTypes(const char* uri) override;
};
