#pragma once

#include <QQmlExtensionPlugin>

// The QML extension plug-in class of the effect modules. Every module carries
// a plug-in class of this name, each with its own registerTypes in the
// module's TMosarcoPlugin.cpp; module libraries hide their symbols, so only
// Qt's plug-in entry points and the create… factories are seen outside.
class TMosarcoPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    explicit TMosarcoPlugin(QObject* parent = nullptr);

    // Registers the module's classes as QML types 1.0 of uri and with the
    // core's class registry.
    void registerTypes(const char* uri) override;
};
