/*
 * Stops the thread that calls the preview watcher until the view has drawn and the test has
 * acknowledged the preview. The two sides share a serial number, the holding flag and a limit
 * under one mutex, and a condition variable wakes the waiting side.
 */
#include "PreviewGate.h"

#include "TDrawTextureRegistry.h"
#include "TEffectWorker.h"

#include <QDebug>
#include <QThread>

#include <algorithm>

namespace {

// How often a wait looks at what nobody signals to the gate: the view's
// drawing and the server's stop.
constexpr unsigned long kPollMs = 5;

bool serverStops()
{
    return QThread::currentThread()->isInterruptionRequested();
}

} // namespace

PreviewGate& PreviewGate::instance()
{
    static PreviewGate gate;
    return gate;
}

PreviewGate::PreviewGate()
{
    TEffectWorker::setPreviewWatcher(&PreviewGate::hold);
}

PreviewGate::~PreviewGate()
{
    TEffectWorker::setPreviewWatcher(nullptr);
}

bool PreviewGate::holding() const
{
    return m_holding;
}

void PreviewGate::setHolding(bool holding)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_holding == holding)
            return;
        m_holding = holding;
        m_changed.wakeAll();
    }
    // Emitted after the lock is released, since a slot may call shown(), which takes the same
    // non-recursive mutex.
    emit holdingChanged(holding);
}

int PreviewGate::shown() const
{
    QMutexLocker lock(&m_mutex);
    return m_shown;
}

void PreviewGate::acknowledge(int shown)
{
    QMutexLocker lock(&m_mutex);
    // A late, lower number cannot take back an acknowledgement: after 3, a 2 leaves 3.
    m_acknowledged = std::max(m_acknowledged, shown);
    m_changed.wakeAll();
}

void PreviewGate::setLimit(std::chrono::milliseconds limit)
{
    QMutexLocker lock(&m_mutex);
    m_limit = limit;
}

void PreviewGate::hold(uint viewUid)
{
    PreviewGate& gate = instance(); // made before it was set
    if (gate.holding())
        gate.waitForGrab(viewUid);
}

void PreviewGate::waitForGrab(uint viewUid)
{
    const TDrawTextureRegistry& views = TDrawTextureRegistry::instance();
    if (!views.hasView(viewUid))
        return;
    QMutexLocker lock(&m_mutex);
    // One deadline covers both waits, so time spent on drawing shortens the wait for the grab.
    const QDeadlineTimer deadline(m_limit);
    if (!waitFor([&] { return views.isDrawn(viewUid); }, deadline)) {
        qWarning() << "PreviewGate - a preview was not drawn within" << m_limit.count() << "ms";
        return;
    }
    // waitFor also returns true when the gate was let go or the server stops, so neither counts as
    // a shown preview.
    if (!m_holding || serverStops())
        return;
    const int serial = ++m_shown;
    // Queued to the gate's own thread: a slot run directly here would block on the held mutex when
    // it reads shown().
    QMetaObject::invokeMethod(this, [this] { emit shownChanged(); }, Qt::QueuedConnection);
    if (!waitFor([&] { return m_acknowledged >= serial; }, deadline))
        qWarning() << "PreviewGate - preview" << serial << "was not acknowledged within" << m_limit.count() << "ms";
}

bool PreviewGate::waitFor(const std::function<bool()>& done, const QDeadlineTimer& deadline)
{
    while (m_holding && !serverStops() && !done()) {
        if (deadline.hasExpired())
            return false;
        // Waiting releases the mutex, which lets acknowledge() and setHolding() in; the short
        // timeout rechecks the conditions that wake nobody.
        m_changed.wait(&m_mutex, kPollMs);
    }
    return true;
}
