#pragma once

#include <QQmlExtensionPlugin>

// The QML extension plug-in of the Basic Adjustment layer: registers the
// module's resources, the QML type Adjust 1.0 and the class with the core's
// registry.
class AdjustPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    explicit AdjustPlugin(QObject* parent = nullptr);

    void registerTypes(const char* uri) override;
};
