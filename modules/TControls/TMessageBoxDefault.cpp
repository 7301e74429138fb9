#include "TMessageBoxDefault.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>

// The plug-in may be loaded on the engine's loader thread: the filter is
// made and installed on the application's thread.
void TMessageBoxDefault::installOnce()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(app, [app] {
        static TMessageBoxDefault* installed = nullptr;
        if (installed)
            return;
        installed = new TMessageBoxDefault(app);
        app->installEventFilter(installed);
    });
}

// Before the box's own show: a default button set here holds, and has the focus.
bool TMessageBoxDefault::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (!box || box->detailedText().isEmpty())
        return false;
    for (QAbstractButton* button : box->buttons()) {
        auto* push = qobject_cast<QPushButton*>(button);
        if (push && box->standardButton(button) != QMessageBox::NoButton) {
            box->setDefaultButton(push);
            break;
        }
    }
    return false;
}
