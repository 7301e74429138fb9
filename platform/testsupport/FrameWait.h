#pragma once

#include <QObject>

class QQuickItem;

// A QML test's wait for its window's next frame, in place of TestCase's
// waitForRendering: that one spies on frameSwapped with a direct connection,
// so on a window with a render thread the render thread appends to the spy
// while the test destroys it (a heap corruption, seen once in many runs).
// Here the swap reaches the GUI thread queued, to an object the wait owns.
//
// QML reaches it as the singleton FrameWait of the module ZvQmlTest 1.0.
class FrameWait : public QObject
{
    Q_OBJECT

public:
    static void registerType();

    // Whether the item's window swapped a frame within timeout ms; as
    // TestCase's, it asks for no frame itself.
    Q_INVOKABLE bool waitForRendering(QQuickItem* item, int timeout = 5000);
    // Asks the item's window for a frame and waits for it: whether the scene
    // as it stands was drawn within timeout ms, changed or not.
    Q_INVOKABLE bool waitForFrame(QQuickItem* item, int timeout = 5000);
};
