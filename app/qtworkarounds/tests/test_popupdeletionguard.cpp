// The popup deletion guard over a menu with a sub-menu. The sub-menu closes
// and its window is deleted before the focus events of the close are read,
// and the program is then busy for longer than the X11 layer waits for a
// focus-in: the menu stays open and the application active, and the closed
// window goes once the focus has moved.
#include "QtPrinters.h"
#include "ZnPopupDeletionGuard.h"

#include <QApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QThread>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

const char* const menuScreen = R"(
import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Window 2.2
Window {
    visible: true
    width: 400
    height: 300
    property alias menu: menu
    property alias more: more
    Menu {
        id: menu
        MenuItem { text: "Folder" }
        Menu {
            id: more
            title: "More"
            MenuItem { text: "Blur" }
        }
    }
})";

bool popupVisible(const QObject* menu)
{
    return menu->property("__popupVisible").toBool();
}

QWindow* shownPopup(int count)
{
    QWindow* last = nullptr;
    int shown = 0;
    for (QWindow* window : QGuiApplication::allWindows()) {
        if (window->type() == Qt::Popup && window->isVisible()) {
            ++shown;
            if (window->transientParent() && window->transientParent()->type() == Qt::Popup)
                last = window;
        }
    }
    return shown == count ? last : nullptr;
}

class PopupDeletionGuard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qApp->installEventFilter(&guard);
        qApp->installNativeEventFilter(&guard);
        component.setData(menuScreen, QUrl());
        screen.reset(qobject_cast<QWindow*>(component.create()));
        ASSERT_TRUE(screen) << qPrintable(component.errorString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        menu = screen->property("menu").value<QObject*>();
        more = screen->property("more").value<QObject*>();
        QMetaObject::invokeMethod(menu, "__popup", Q_ARG(QRectF, QRectF(100, 100, 0, 0)), Q_ARG(int, 0));
        ASSERT_TRUE(QTest::qWaitFor([this] { return popupVisible(menu); }));
        QMetaObject::invokeMethod(more, "__popup", Q_ARG(QRectF, QRectF(0, 0, 0, 0)), Q_ARG(int, 0));
        ASSERT_TRUE(QTest::qWaitFor([this] { return popupVisible(more) && shownPopup(2); }));
        subMenuWindow = shownPopup(2);
        // The sub-menu takes the keyboard as it opens.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == subMenuWindow; }));
    }

    void TearDown() override
    {
        qApp->removeNativeEventFilter(&guard);
    }

    // The sub-menu closed and deleted in one go, before the window system's
    // answer is read; then the program busy for 150 ms.
    void closeSubMenuAheadOfItsFocusEvents()
    {
        QMetaObject::invokeMethod(more, "__closeAndDestroy");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(150);
        QTest::qWait(300);
    }

    ZnPopupDeletionGuard guard;
    QQmlEngine engine;
    QQmlComponent component{&engine};
    std::unique_ptr<QWindow> screen;
    QObject* menu = nullptr;
    QObject* more = nullptr;
    QPointer<QWindow> subMenuWindow;
};

TEST_F(PopupDeletionGuard, AMenuStaysOpenWhenItsSubMenuWindowGoesAheadOfItsFocusEvents)
{
    closeSubMenuAheadOfItsFocusEvents();
    EXPECT_FALSE(popupVisible(more));
    EXPECT_TRUE(popupVisible(menu)) << "the menu closed with its sub-menu";
    EXPECT_EQ(QGuiApplication::applicationState(), Qt::ApplicationActive);
    EXPECT_TRUE(QTest::qWaitFor([this] { return subMenuWindow.isNull(); })) << "the closed window is kept";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
