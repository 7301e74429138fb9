// TPopupMenu: the entries and the check mark, and one popup driven by
// synthetic mouse and keyboard events to each way it can close.
#include "TPopupMenu.h"

#include <QAction>
#include <QCursor>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

QStringList entries(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy)
        out << QStringLiteral("%1:%2").arg(args.at(0).toString()).arg(args.value(1).toInt());
    return out;
}

TEST(TPopupMenu, EntriesSeparatorsAndTheCheckMark)
{
    TPopupMenu menu;
    QSignalSpy lists(&menu, &TPopupMenu::selectionsChanged);
    QSignalSpy checks(&menu, &TPopupMenu::checkedItemChanged);

    const QStringList modes{"Normal", "", "Multiply", "Screen", "Multiply"};
    menu.setSelections(modes);
    menu.setSelections(modes);
    EXPECT_EQ(lists.count(), 1) << "an equal list builds the menu once";
    const QList<QAction*> actions = menu.menu()->actions();
    ASSERT_EQ(actions.size(), 5);
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_FALSE(actions[1]->isCheckable());
    EXPECT_TRUE(actions[2]->isCheckable());
    EXPECT_EQ(checks.count(), 0) << "an empty checked item is not announced";

    // Duplicates: the first one is checked.
    menu.setCheckedItem("Multiply");
    EXPECT_TRUE(actions[2]->isChecked());
    EXPECT_FALSE(actions[4]->isChecked());
    EXPECT_EQ(checks.count(), 1);

    // A new list re-applies the tick and announces the same value again.
    menu.setSelections({"Screen", "Multiply"});
    ASSERT_EQ(checks.count(), 2);
    EXPECT_EQ(checks.last().at(0).toString(), "Multiply");
    EXPECT_TRUE(menu.menu()->actions()[1]->isChecked());

    // Not an entry: nothing is ticked, the value is still stored and announced.
    menu.setCheckedItem("Overlay");
    EXPECT_EQ(checks.count(), 3);
    EXPECT_EQ(menu.checkedItem(), "Overlay");
    for (QAction* action : menu.menu()->actions())
        EXPECT_FALSE(action->isChecked());
    menu.setCheckedItem("Overlay");
    EXPECT_EQ(checks.count(), 3) << "an equal value is not announced";

    menu.setSelections({});
    EXPECT_TRUE(menu.menu()->actions().isEmpty());
    EXPECT_EQ(menu.getCurrentIndex(), 0);
}

// A menu of "A", separator, "C", "D" with "C" checked, popped up.
class TPopupMenuPopup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        menu.setSelections({"A", "", "C", "D"});
        menu.setCheckedItem("C");
        // QMenu ignores moves near the pointer position it opened at: open it
        // with the last known pointer far from every entry.
        widget()->winId();
        QTest::mouseMove(window(), QPoint(-300, -300));
        QCursor::setPos(300, 300);
        menu.popup();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget()));
        // The pointer enters on the separator: QMenu skips the entering move.
        move(centreOf(1));
        checks.clear();
    }
    void TearDown() override { widget()->hide(); }

    QMenu* widget() { return menu.menu(); }
    QWindow* window() { return widget()->windowHandle(); }
    QPoint centreOf(int index) { return widget()->actionGeometry(widget()->actions()[index]).center(); }

    // Through the window system interface, as the platform delivers them.
    void move(const QPoint& pos) { QTest::mouseMove(window(), pos); }
    void press(const QPoint& pos) { QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, pos); }
    void click(const QPoint& pos) { QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, pos); }
    // The hide handler's answer is queued.
    void settle() { QTest::qWait(20); }

    TPopupMenu menu;
    QSignalSpy hovered{&menu, &TPopupMenu::hovered};
    QSignalSpy accepted{&menu, &TPopupMenu::accepted};
    QSignalSpy rejected{&menu, &TPopupMenu::rejected};
    QSignalSpy checks{&menu, &TPopupMenu::checkedItemChanged};
};

TEST_F(TPopupMenuPopup, HoverPreviewsOncePerEntryThenAPressAccepts)
{
    move(centreOf(0));
    move(centreOf(0) + QPoint(3, 0));
    move(centreOf(3));
    move(centreOf(0));
    EXPECT_EQ(entries(hovered), QStringList({"A:0", "D:3", "A:0"}));

    click(centreOf(0));
    settle();
    EXPECT_EQ(entries(accepted), QStringList({"A:0"}));
    EXPECT_TRUE(rejected.isEmpty());
    EXPECT_EQ(menu.checkedItem(), "A");
    EXPECT_EQ(checks.count(), 1);
    EXPECT_FALSE(widget()->isVisible());
}

TEST_F(TPopupMenuPopup, PressWithoutMovingAcceptsTheValueAtPopup)
{
    // Where the pointer entered: no entry was visited.
    press(centreOf(1));
    settle();
    EXPECT_EQ(entries(accepted), QStringList({"C:2"}));
    EXPECT_TRUE(rejected.isEmpty());
    EXPECT_EQ(checks.count(), 0);
}

TEST_F(TPopupMenuPopup, PressOutsideRejectsWithTheValueAtPopup)
{
    move(centreOf(3));
    press(QPoint(-20, -20));
    settle();
    EXPECT_EQ(entries(hovered), QStringList({"D:3"}));
    EXPECT_EQ(entries(rejected), QStringList({"C:2"}));
    EXPECT_TRUE(accepted.isEmpty());
    EXPECT_EQ(menu.checkedItem(), "C");
}

TEST_F(TPopupMenuPopup, EscapeRejectsOnce)
{
    QTest::keyClick(widget(), Qt::Key_Down);
    QTest::keyClick(widget(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(hovered.isEmpty());
    EXPECT_EQ(entries(rejected), QStringList({"C:2"}));
    EXPECT_TRUE(accepted.isEmpty());
    EXPECT_EQ(menu.checkedItem(), "C");
}

TEST_F(TPopupMenuPopup, KeyboardChoiceAccepts)
{
    // From the highlighted entry down to "D" (the separator is skipped).
    move(centreOf(0));
    QTest::keyClick(widget(), Qt::Key_Down);
    QTest::keyClick(widget(), Qt::Key_Down);
    EXPECT_EQ(entries(hovered), QStringList({"A:0", "C:2", "D:3"}));
    QTest::keyClick(widget(), Qt::Key_Return);
    settle();
    EXPECT_EQ(entries(accepted), QStringList({"D:3"}));
    EXPECT_TRUE(rejected.isEmpty()) << "callers revert the choice on rejected";
    EXPECT_EQ(menu.checkedItem(), "D");
    ASSERT_EQ(checks.count(), 1);
    EXPECT_FALSE(widget()->isVisible());

    // The next popup starts from the new choice.
    menu.popup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget()));
    QTest::keyClick(widget(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(entries(rejected), QStringList({"D:3"}));
    EXPECT_EQ(accepted.count(), 1);
}

} // namespace
