#include "MyMenu.h"

#include <QMouseEvent>

MyMenu::MyMenu(QWidget* parent)
    : QMenu(parent)
{
}

void MyMenu::mousePressEvent(QMouseEvent* event)
{
    // Edges included, as QRect(0, 0, w, h).contains is.
    emit hidden(rect().contains(event->pos()));
    QMenu::mousePressEvent(event);
}
