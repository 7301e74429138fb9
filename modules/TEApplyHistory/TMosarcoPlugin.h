#pragma once

#include <QQmlExtensionPlugin>

// The QML extension plug-in of the top-level module (URI TEApplyHistory).
// Every module carries a plug-in class of this name; the library hides its
// symbols, so only Qt's plug-in entry points and the create… factories are
// seen outside.
class TMosarcoPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    explicit TMosarcoPlugin(QObject* parent = nullptr);

    // TApplyHistory as QML type 1.0 of uri and with the core's class registry
    // (an effect, empty info). The module's embedded QML files register
    // themselves when the library loads.
    void registerTypes(const char* uri) override;
};
