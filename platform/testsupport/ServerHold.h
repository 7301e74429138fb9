#pragma once

#include <QMutex>
#include <QObject>
#include <QWaitCondition>
#include <chrono>

// A test's hold on the image server, so that a request asked meanwhile (a
// save) is still running when the test's next input arrives, however fast
// the machine renders. While held, the server thread waits between requests
// with the driver lock let go (the windows draw and take input), until
// release(), until `limit` has passed, or until the server stops.
//
// QML reaches it as the singleton ServerHold of the module ZvTestHooks 1.0.
class ServerHold : public QObject
{
    Q_OBJECT

public:
    static ServerHold& instance();

    // GUI thread: the server waits from its next turn between requests.
    Q_INVOKABLE void hold();
    Q_INVOKABLE void release();
    // The longest the server waits (30 s unless set).
    void setLimit(std::chrono::milliseconds limit);

private:
    ServerHold() = default;

    // Server thread.
    void waitForRelease();

    QMutex m_mutex;
    QWaitCondition m_released;
    bool m_holding = false;
    std::chrono::milliseconds m_limit{30000};
};
