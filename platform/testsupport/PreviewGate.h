#pragma once

#include <QDeadlineTimer>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>
#include <atomic>
#include <chrono>
#include <functional>

// A test's hold on the progressive previews, so that it sees each one on the
// screen however fast the effect renders. Made, it is the effect workers'
// preview watcher; while `holding`, a worker's drawPreview returns only once
// the view has drawn the preview and the test has acknowledged a grab of the
// screen taken after that, once `limit` has passed, or once the server stops.
//
// The test's side (GUI thread): on shownChanged, grab the screen, then
// acknowledge the `shown` read before the grab. QML reaches it as the
// singleton PreviewGate of the module ZvTestHooks 1.0, which a program's test
// root imports.
class PreviewGate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool holding READ holding WRITE setHolding NOTIFY holdingChanged)
    // The number of the last preview drawn while holding (0: none yet).
    Q_PROPERTY(int shown READ shown NOTIFY shownChanged)

public:
    // Made on the GUI thread, before the server draws any preview it should
    // hold.
    static PreviewGate& instance();
    ~PreviewGate() override;

    bool holding() const;
    // Off lets a waiting preview go at once.
    void setHolding(bool holding);
    int shown() const;
    // A grab taken after preview `shown` was drawn is done with.
    Q_INVOKABLE void acknowledge(int shown);
    // The longest a preview waits (30 s unless set).
    void setLimit(std::chrono::milliseconds limit);

signals:
    void holdingChanged(bool holding);
    void shownChanged();

private:
    PreviewGate();

    // The preview watcher: server thread, after a preview was handed to the
    // view `viewUid`; waits there while holding.
    static void hold(uint viewUid);
    void waitForGrab(uint viewUid);
    // With m_mutex held: waits until `done` holds, the gate is let go or the
    // server stops; false past the deadline.
    bool waitFor(const std::function<bool()>& done, const QDeadlineTimer& deadline);

    std::atomic<bool> m_holding{false};
    mutable QMutex m_mutex;
    QWaitCondition m_changed; // acknowledged or let go
    int m_shown = 0;
    int m_acknowledged = 0;
    std::chrono::milliseconds m_limit{30000};
};
