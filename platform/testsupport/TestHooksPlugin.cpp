// The QML module ZvTestHooks 1.0 of the programs' test roots: the singletons
// PreviewGate, the test's hold on the progressive previews, ServerHold, its
// hold on the image server, ReaderSeam, its seam in the reader process, and
// ShownWindows, the windows shown.
#include "PreviewGate.h"
#include "ReaderSeam.h"
#include "ServerHold.h"
#include "ShownWindows.h"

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
        qmlRegisterSingletonType<ReaderSeam>(uri, 1, 0, "ReaderSeam", [](QQmlEngine*, QJSEngine*) -> QObject* {
            ReaderSeam& seam = ReaderSeam::instance();
            QQmlEngine::setObjectOwnership(&seam, QQmlEngine::CppOwnership);
            return &seam;
        });
        qmlRegisterSingletonType<ShownWindows>(uri, 1, 0, "ShownWindows",
                                               [](QQmlEngine*, QJSEngine*) -> QObject* { return new ShownWindows; });
    }
};

#include "TestHooksPlugin.moc"
