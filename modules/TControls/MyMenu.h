#pragma once

#include <QMenu>

// The widget of TPopupMenu: tells, before QMenu handles a mouse press,
// whether the press lies inside the menu.
class MyMenu : public QMenu
{
    Q_OBJECT

public:
    explicit MyMenu(QWidget* parent = nullptr);

signals:
    void hidden(bool isIn);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
