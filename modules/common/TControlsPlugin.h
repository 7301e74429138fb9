#pragma once

#include <QQmlExtensionPlugin>

// The QML extension plug-in class of the modules of QML components. Every such
// module carries a plug-in class of this name, each with its own
// registerTypes in the module's TControlsPlugin.cpp.
class TControlsPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    void registerTypes(const char* uri) override;
};
