#pragma once

#include <QQmlExtensionPlugin>

// The QML extension plug-in of the light-flare layer library: registers the
// library's resources, then every layer class of LFClasses.def, in its
// order, as a QML type 1.0 of the URI and with the core's class registry.
class TBasicPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    explicit TBasicPlugin(QObject* parent = nullptr);

    void registerTypes(const char* uri) override;
};
