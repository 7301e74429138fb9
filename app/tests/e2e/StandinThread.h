#pragma once

#include <QObject>
#include <QThread>
#include <QVariantMap>

#include <functional>

class CloudStandin;

// The community stand-in on a thread of its own, so that it answers while
// the test waits for the program: it listens on a free port of 127.0.0.1.
// Every call runs on that thread and returns once done.
class StandinThread
{
public:
    StandinThread();
    ~StandinThread();

    StandinThread(const StandinThread&) = delete;
    StandinThread& operator=(const StandinThread&) = delete;

    int port() const { return m_port; }
    void addAccount(const QString& username, const QString& password);
    QString userGuid(const QString& username);
    // Down refuses every connection, as a service that is out.
    void setDown(bool down);
    // Every request received so far, as CloudStandin::request gives it.
    QVariantList requests();
    // The rows pushed to a table, the latest of each.
    QVariantList rows(const QString& table);

private:
    void call(const std::function<void()>& work);

    QThread m_thread;
    QObject m_context;
    CloudStandin* m_standin = nullptr;
    int m_port = 0;
};
