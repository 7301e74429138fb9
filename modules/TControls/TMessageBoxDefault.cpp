#include "TMessageBoxDefault.h"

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

// Before the box's own show: a default button set here holds, and has the
// focus. The details button, once clicked, keeps the focus: it takes no
// Return of its own, which goes on to the default button.
bool TMessageBoxDefault::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (!box || box->detailedText().isEmpty())
        return false;
    QPushButton* standard = nullptr;
    for (QPushButton* push : box->findChildren<QPushButton*>()) {
        if (box->standardButton(push) == QMessageBox::NoButton)
            push->setAutoDefault(false);
        else if (!standard)
            standard = push;
    }
    if (standard)
        box->setDefaultButton(standard);
    return false;
}
