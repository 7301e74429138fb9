/*
 * Runs a checkable string menu and turns the ways it can close into one accepted or rejected
 * signal per popup. popup() records the starting value, doHovered() moves the current value along,
 * and closing reports either the current value or the starting one. A press is answered directly
 * in doHidden(); other closes go through doAboutHide() and the queued decideAfterHide().
 */
#include "TPopupMenu.h"

#include <QAction>
#include <QCursor>
#include <QIcon>

TPopupMenu::TPopupMenu(QObject* parent)
    : QObject(parent)
{
    connect(&m_menu, &QMenu::hovered, this, &TPopupMenu::doHovered);
    connect(&m_menu, &MyMenu::hidden, this, &TPopupMenu::doHidden);
    connect(&m_menu, &QMenu::aboutToHide, this, &TPopupMenu::doAboutHide);
    connect(&m_menu, &QMenu::triggered, this, &TPopupMenu::doTriggered);
}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::setSelections(const QStringList& selections)
{
    if (selections == m_selections)
        return;
    m_selections = selections;
    m_menu.clear();
    // One action per entry, separators included, keeps list and action indexes equal, which
    // setCheckedItem() and setIcon() rely on.
    for (const QString& entry : selections) {
        if (entry.isEmpty())
            m_menu.addSeparator();
        else
            m_menu.addAction(entry)->setCheckable(true);
    }
    emit selectionsChanged(selections);
    // The new actions get the check mark; a non-empty item is announced again.
    const QString checked = m_checkedItem;
    m_checkedItem.clear();
    setCheckedItem(checked);
    m_currentIndex = 0;
}

void TPopupMenu::setCheckedItem(const QString& item)
{
    // An unknown item gives -1 and unchecks everything; of duplicates only the first is checked.
    const int index = m_selections.indexOf(item);
    const QList<QAction*> actions = m_menu.actions();
    // Runs even when the item is unchanged: Qt toggles a checkable action as it is triggered, so
    // choosing the checked entry again would otherwise leave it unmarked.
    for (int i = 0; i < actions.size(); ++i) {
        actions[i]->setChecked(i == index);
        if (i == index)
            m_currentIndex = i;
    }
    if (item == m_checkedItem)
        return;
    m_checkedItem = item;
    emit checkedItemChanged(item);
}

int TPopupMenu::getCurrentIndex() const
{
    const QList<QAction*> actions = m_menu.actions();
    for (int i = 0; i < actions.size(); ++i) {
        if (actions[i]->text() == m_currentValue)
            return i;
    }
    return 0;
}

void TPopupMenu::popup()
{
    // Must come before the fields below are overwritten, since the old answer is built from them.
    // The call still queued then finds the flag cleared and does nothing.
    if (m_hideDecisionPending)
        decideAfterHide(); // the previous popup's answer goes out first
    m_valueAtPopup = m_checkedItem;
    m_currentValue = m_valueAtPopup;
    m_indexAtPopup = getCurrentIndex();
    m_closedByPress = false;
    m_triggered = false;
    m_menu.popup(QCursor::pos());
    // Presses outside the menu reach it too (and close it as rejected).
    m_menu.grabMouse();
}

void TPopupMenu::setIcon(const QString& item, const QString& iconSource)
{
    const int index = m_selections.indexOf(item);
    const QList<QAction*> actions = m_menu.actions();
    if (index < 0 || index >= actions.size())
        return;
    // "qrc:///path" -> ":/path"
    actions[index]->setIcon(QIcon(QStringLiteral(":") + iconSource.mid(7)));
}

void TPopupMenu::doAboutHide()
{
    m_menu.releaseMouse();
    if (!m_closedByPress) {
        m_hideDecisionPending = true;
        QMetaObject::invokeMethod(this, &TPopupMenu::decideAfterHide, Qt::QueuedConnection);
    }
    m_currentIndex = 0;
}

void TPopupMenu::doHovered(QAction* act)
{
    // Entries are told apart by text, so moving between two with the same text reports nothing.
    if (m_menu.isHidden() || act->text() == m_currentValue)
        return;
    m_currentValue = act->text();
    m_currentIndex = getCurrentIndex();
    emit hovered(m_currentValue, m_currentIndex);
}

void TPopupMenu::doHidden(bool isIn)
{
    // Set before hide(), which runs doAboutHide() on the way; that then queues no decision and the
    // press gets a single answer.
    m_closedByPress = true;
    m_menu.releaseMouse();
    m_menu.hide();
    if (isIn) {
        setCheckedItem(m_currentValue);
        m_currentIndex = getCurrentIndex();
        emit accepted(m_currentValue, m_currentIndex);
    } else {
        emit rejected(m_valueAtPopup, m_indexAtPopup);
    }
}

void TPopupMenu::doTriggered(QAction* act)
{
    if (!act->isCheckable())
        return;
    setCheckedItem(act->text());
    // After a press doHidden() has already answered, so a trigger then only updates the check
    // mark.
    if (!m_closedByPress) {
        m_triggered = true;
        m_currentValue = act->text();
    }
}

// With "A" checked, browsing to "B" and pressing Escape ends in rejected with "A" and its index;
// Return on "B" sets m_triggered first and ends in accepted with "B".
void TPopupMenu::decideAfterHide()
{
    if (!m_hideDecisionPending)
        return;
    m_hideDecisionPending = false;
    if (m_triggered) {
        m_currentIndex = getCurrentIndex();
        emit accepted(m_currentValue, m_currentIndex);
    } else {
        emit rejected(m_valueAtPopup, m_indexAtPopup);
    }
}
