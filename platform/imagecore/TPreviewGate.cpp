/*
 * Makes the calling thread wait, while holding is on, until a view has drawn its preview and the
 * preview was acknowledged. hold() gives up the driver lock and sleeps; viewDrawn(), acknowledge()
 * and setHolding() wake it to test its conditions again. The wait ends by itself at the time
 * limit, and letGo() ends it early.
 */
#include "TPreviewGate.h"

#include "TDrawTextureRegistry.h"
#include "TGLDriverLock.h"

#include <QDeadlineTimer>
#include <QDebug>

#include <algorithm>

std::atomic<bool> TPreviewGate::s_holding{false};

TPreviewGate& TPreviewGate::instance()
{
    static TPreviewGate gate;
    return gate;
}

bool TPreviewGate::holding() const
{
    return s_holding;
}

void TPreviewGate::setHolding(bool holding)
{
    {
        QMutexLocker lock(&m_mutex);
        if (s_holding == holding)
            return;
        // Changed under the mutex, so a waiter cannot test the flag and then miss the wake-up.
        s_holding = holding;
        m_changed.wakeAll();
    }
    emit holdingChanged(holding);
}

int TPreviewGate::shown() const
{
    QMutexLocker lock(&m_mutex);
    return m_shown;
}

void TPreviewGate::acknowledge(int shown)
{
    QMutexLocker lock(&m_mutex);
    // An acknowledgement that arrives late with a lower number does not take back a higher one.
    m_acknowledged = std::max(m_acknowledged, shown);
    m_changed.wakeAll();
}

void TPreviewGate::setLimit(std::chrono::milliseconds limit)
{
    QMutexLocker lock(&m_mutex);
    m_limit = limit;
}

void TPreviewGate::hold(uint viewUid)
{
    if (!s_holding)
        return;
    const TGLDriverLock::Pause drawing; // the view draws it meanwhile
    instance().waitForGrab(viewUid);
}

void TPreviewGate::viewDrawn()
{
    if (!s_holding)
        return;
    TPreviewGate& gate = instance();
    QMutexLocker lock(&gate.m_mutex);
    gate.m_changed.wakeAll();
}

void TPreviewGate::letGo()
{
    if (s_holding)
        instance().setHolding(false);
}

void TPreviewGate::waitForGrab(uint viewUid)
{
    const TDrawTextureRegistry& views = TDrawTextureRegistry::instance();
    if (!views.hasView(viewUid))
        return;
    QMutexLocker lock(&m_mutex);
    // One deadline covers both waits: with a limit of 2000 ms and 1500 spent on drawing, 500
    // remain for the acknowledgement.
    const QDeadlineTimer deadline(m_limit);
    // The registry's lock is taken inside this one, never the other way round.
    while (s_holding && !views.isDrawn(viewUid)) {
        if (!m_changed.wait(&m_mutex, deadline)) {
            qWarning() << "TPreviewGate - a preview was not drawn within" << m_limit.count() << "ms";
            return;
        }
    }
    if (!s_holding)
        return;
    const int serial = ++m_shown;
    // Posted, not emitted here: the mutex is held, and a slot calling shown() directly would lock
    // it a second time.
    QMetaObject::invokeMethod(this, [this] { emit shownChanged(); }, Qt::QueuedConnection);
    while (s_holding && m_acknowledged < serial) {
        if (!m_changed.wait(&m_mutex, deadline)) {
            qWarning() << "TPreviewGate - preview" << serial << "was not acknowledged within" << m_limit.count() << "ms";
            return;
        }
    }
}
