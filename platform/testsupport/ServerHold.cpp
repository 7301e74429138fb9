/*
 * Parks the server thread in a task queued by hold() until release() clears m_holding, the limit
 * passes or the thread is asked to stop; m_mutex guards the flag and the limit.
 */
#include "ServerHold.h"

#include "TGLDriverLock.h"
#include "TImpServerThread.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QThread>

namespace {

// How often the wait looks at the server's stop, which nobody signals to it.
constexpr unsigned long kPollMs = 5;

} // namespace

ServerHold& ServerHold::instance()
{
    static ServerHold hold;
    return hold;
}

void ServerHold::hold()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_holding)
            return;
        m_holding = true;
    }
    // Queued after m_mutex is let go, since waitForRelease takes it too.
    TImpServerThread::invokeOnServer([this] { waitForRelease(); });
}

void ServerHold::release()
{
    QMutexLocker lock(&m_mutex);
    m_holding = false;
    m_released.wakeAll();
}

void ServerHold::setLimit(std::chrono::milliseconds limit)
{
    QMutexLocker lock(&m_mutex);
    m_limit = limit;
}

void ServerHold::waitForRelease()
{
    const TGLDriverLock::Pause drawsNothing;
    QMutexLocker lock(&m_mutex);
    const QDeadlineTimer deadline(m_limit);
    while (m_holding && !QThread::currentThread()->isInterruptionRequested()) {
        if (deadline.hasExpired()) {
            qWarning() << "ServerHold - not released within" << m_limit.count() << "ms";
            break;
        }
        m_released.wait(&m_mutex, kPollMs);
    }
    // Cleared after a timeout or stop as well, or the next hold() would return without queuing a
    // wait.
    m_holding = false;
}
