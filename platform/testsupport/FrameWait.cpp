/*
 * Waits on the GUI thread for a window's frame by running the event loop itself until a queued
 * frameSwapped arrives or the timeout passes. Without an item or a window there is nothing to wait
 * for and the answer is false at once.
 */
#include "FrameWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

void FrameWait::registerType()
{
    qmlRegisterSingletonType<FrameWait>("ZvQmlTest", 1, 0, "FrameWait",
                                        [](QQmlEngine*, QJSEngine*) -> QObject* { return new FrameWait; });
}

bool FrameWait::waitForRendering(QQuickItem* item, int timeout)
{
    QQuickWindow* window = item ? item->window() : nullptr;
    if (!window)
        return false;
    bool swapped = false;
    QObject receiver; // its queued calls go with it
    // The queued slot runs inside processEvents below, on this thread, so the plain bool needs no
    // lock.
    connect(window, &QQuickWindow::frameSwapped, &receiver, [&swapped] { swapped = true; }, Qt::QueuedConnection);
    const QDeadlineTimer deadline(timeout);
    while (!swapped && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(deadline.remainingTime()));
        // processEvents leaves deleteLater objects waiting, so they are deleted here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!swapped)
            QThread::msleep(10);
    }
    return swapped;
}

bool FrameWait::waitForFrame(QQuickItem* item, int timeout)
{
    if (QQuickWindow* window = item ? item->window() : nullptr)
        window->update();
    return waitForRendering(item, timeout);
}
