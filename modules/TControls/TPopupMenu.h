#pragma once

#include "MyMenu.h"

#include <QObject>
#include <QStringList>

class QAction;

// A native menu of strings for QML that pops up at the cursor and reports
// browsing as a live preview: hovered while the highlight moves, accepted
// when the menu is closed by a press on it or an entry is chosen with the
// keyboard, rejected (with the value and index at popup, so the caller can
// undo its preview) when it closes any other way. Entry i is action i of the
// menu; an empty entry is a separator.
//
// QMenu hides itself before it triggers a keyboard-chosen action, so the hide
// handler does not decide at once: it queues the decision, and a trigger that
// arrives in between turns it into accepted. A mouse press decides at once
// (doHidden). The mouse grab taken at popup ends with every close.
class TPopupMenu : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList selections READ selections WRITE setSelections NOTIFY selectionsChanged)
    Q_PROPERTY(QString checkedItem READ checkedItem WRITE setCheckedItem NOTIFY checkedItemChanged)

public:
    explicit TPopupMenu(QObject* parent = nullptr);
    ~TPopupMenu() override;

    QStringList selections() const { return m_selections; }
    void setSelections(const QStringList& selections);
    QString checkedItem() const { return m_checkedItem; }
    void setCheckedItem(const QString& item);

    // The index of the first action whose text is the current value; 0 when none.
    int getCurrentIndex() const;

    // The native menu (tests drive it with synthetic events).
    MyMenu* menu() { return &m_menu; }

signals:
    void selectionsChanged(QStringList selections);
    void checkedItemChanged(QString checkedItem);
    void hovered(QString value, int index);
    void accepted(QString value, int index);
    void rejected(QString value, int index);

public slots:
    void popup();
    void setIcon(const QString& item, const QString& iconSource);
    void doAboutHide();

private slots:
    void doHovered(QAction* act);
    void doHidden(bool isIn);
    void doTriggered(QAction* act);
    void decideAfterHide();

private:
    MyMenu m_menu;
    bool m_closedByPress = false;
    // Set by the hide handler until decideAfterHide runs.
    bool m_hideDecisionPending = false;
    // An entry was triggered since the menu opened (keyboard choice).
    bool m_triggered = false;
    QStringList m_selections;
    QString m_currentValue;
    QString m_checkedItem;
    int m_currentIndex = 0;
    QString m_valueAtPopup;
    int m_indexAtPopup = 0;
};
