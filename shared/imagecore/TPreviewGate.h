#pragma once

#include "ImagecoreExport.h"

#include <QMutex>
#include <QObject>
#include <QWaitCondition>
#include <atomic>
#include <chrono>

// A test's hold on the progressive previews, so that it sees each one on the
// screen however fast the effect renders. While `holding`, a worker's
// drawPreview returns only once the view has drawn the preview and the test
// has acknowledged a grab of the screen taken after that, or once `limit` has
// passed. Only a test switches it on; off, drawPreview pays one atomic load.
//
// The test's side (GUI thread): on shownChanged, grab the screen, then
// acknowledge the `shown` read before the grab.
class IMAGECORE_EXPORT TPreviewGate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool holding READ holding WRITE setHolding NOTIFY holdingChanged)
    // The number of the last preview drawn while holding (0: none yet).
    Q_PROPERTY(int shown READ shown NOTIFY shownChanged)

public:
    // Made on the GUI thread, before the server draws any preview.
    static TPreviewGate& instance();

    bool holding() const;
    // Off lets a waiting preview go at once.
    void setHolding(bool holding);
    int shown() const;
    // A grab taken after preview `shown` was drawn is done with.
    Q_INVOKABLE void acknowledge(int shown);
    // The longest a preview waits (30 s unless set).
    void setLimit(std::chrono::milliseconds limit);

    // Server thread, after a preview was handed to the view `viewUid`.
    static void hold(uint viewUid);
    // Any thread: a view has drawn what it was handed.
    static void viewDrawn();
    // A stopping server waits for nothing.
    static void letGo();

signals:
    void holdingChanged(bool holding);
    void shownChanged();

private:
    TPreviewGate() = default;

    void waitForGrab(uint viewUid);

    static std::atomic<bool> s_holding;

    mutable QMutex m_mutex;
    QWaitCondition m_changed; // drawn, acknowledged or let go
    int m_shown = 0;
    int m_acknowledged = 0;
    std::chrono::milliseconds m_limit{30000};
};
