#pragma once

#include <QQmlExtensionPlugin>

// The QML extension plug-in of the colour re-map module (URI TEColorReMap). Other
// modules carry plug-in classes of the same name; the library hides its
// symbols, so only Qt's plug-in entry points and the factories are seen.
class TMosarcoPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    explicit TMosarcoPlugin(QObject* parent = nullptr);

    // Registers the module's resources, then TColorReMap as QML type 1.0 and
    // with the core's class registry.
    void registerTypes(const char* uri) override;
};
