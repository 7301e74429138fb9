#include "TFieldEscape.h"

#include <QKeyEvent>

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
