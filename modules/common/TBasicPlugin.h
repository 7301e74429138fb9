#pragma once

#include <QQmlExtensionPlugin>

// The QML extension plug-in class of the layer and node libraries. Every such
// library carries a plug-in class of this name, each with its own
// registerTypes in the library's TBasicPlugin.cpp.
class TBasicPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    explicit TBasicPlugin(QObject* parent = nullptr);

    void registerTypes(const char* uri) override;
};
