// The QML module ZvTestHooks 1.0 of the programs' test roots: the singletons
// PreviewGate, the test's hold on the progressive previews, and ServerHold,
// its hold on the image server.
#include "PreviewGate.h"
#include "ServerHold.h"

#include <QQmlEngine>
#include <QQmlExtensionPlugin>

class TestHooksPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

public:
    void registerTypes(const char* uri) override
    {
        qmlRegisterSingletonType<PreviewGate>(uri, 1, 0, "PreviewGate", [](QQmlEngine*, QJSEngine*) -> QObject* {
            PreviewGate& gate = PreviewGate::instance();
            QQmlEngine::setObjectOwnership(&gate, QQmlEngine::CppOwnership);
            return &gate;
        });
        qmlRegisterSingletonType<ServerHold>(uri, 1, 0, "ServerHold", [](QQmlEngine*, QJSEngine*) -> QObject* {
            ServerHold& hold = ServerHold::instance();
            QQmlEngine::setObjectOwnership(&hold, QQmlEngine::CppOwnership);
            return &hold;
        });
    }
};

#include "TestHooksPlugin.moc"
