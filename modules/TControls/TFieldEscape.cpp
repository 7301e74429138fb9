#include "TFieldEscape.h"

#include <QCoreApplication>
#include <QKeyEvent>

// The plug-in may be loaded on the engine's loader thread: the filter is
// made and installed on the application's thread.
void TFieldEscape::installOnce()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(app, [app] {
        static TFieldEscape* installed = nullptr;
        if (installed)
            return;
        installed = new TFieldEscape(app);
        app->installEventFilter(installed);
    });
}

// A shortcut override taken for the field keeps the key from the shortcuts.
// It is taken here: the text item itself refuses an override of Escape.
bool TFieldEscape::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
        return false;
    if (!watched->inherits("QQuickTextInput") && !watched->inherits("QQuickTextEdit"))
        return false;
    event->accept();
    return true;
}
