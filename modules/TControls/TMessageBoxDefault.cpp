#include "TMessageBoxDefault.h"

#include <QEvent>
#include <QMessageBox>
#include <QPushButton>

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
