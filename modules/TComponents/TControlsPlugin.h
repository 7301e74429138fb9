#pragma once

#include <QQmlExtensionPlugin>

// The plug-in of the QML module TComponents. It holds no state: it makes the
// module's resources (QML files, icons, tour pictures) available and gives
// every upper-case "Name.qml" of them the type name Name.
class TControlsPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    void registerTypes(const char* uri) override;
};
