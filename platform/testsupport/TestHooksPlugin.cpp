// The QML module ZvTestHooks 1.0 of the programs' test roots: the singleton
// PreviewGate, the test's hold on the progressive previews.
#include "PreviewGate.h"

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
    }
};

#include "TestHooksPlugin.moc"
