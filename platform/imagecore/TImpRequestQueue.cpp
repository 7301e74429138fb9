/*
 * Keeps waiting requests in one deque behind one mutex and hands them out by kind, then by
 * arrival. Dropping takes two steps: take() cuts the matching requests out under the lock, then
 * tellUnrun() calls them back once the inner block has released it. The mutex is not recursive, so
 * an unrun callback that queued again under the lock would deadlock.
 */
#include "TImpRequestQueue.h"

#include <QDebug>
#include <algorithm>
#include <iterator>

TImpRequestQueue& TImpRequestQueue::instance()
{
    static TImpRequestQueue queue;
    return queue;
}

int TImpRequestQueue::enqueue(TImpRequest request)
{
    std::vector<TImpRequest> replaced;
    {
        QMutexLocker lock(&m_mutex);
        if (m_closed)
            return -1;
        // Previews replace each other whatever their tag; the other kinds need newestWins on both
        // requests and the same tag.
        if (request.kind == TImpRequest::Preview && request.owner != 0) {
            replaced = take([&](const TImpRequest& r) {
                return r.owner == request.owner && r.kind == TImpRequest::Preview;
            });
        } else if (request.newestWins && request.owner != 0) {
            replaced = take([&](const TImpRequest& r) {
                return r.newestWins && r.owner == request.owner && r.kind == request.kind && r.tag == request.tag;
            });
        }
        // Added after take(), or the new request would match its own predicate. It joins at the
        // back and does not inherit the place of the one it replaced.
        m_requests.push_back(std::move(request));
        // Under the lock, so a server that is stopping cannot be woken after it left.
        if (m_wakeUp)
            m_wakeUp();
    }
    return tellUnrun(std::move(replaced), QString());
}

int TImpRequestQueue::clear(uint owner, const QString& why)
{
    std::vector<TImpRequest> dropped;
    {
        QMutexLocker lock(&m_mutex);
        dropped = take([owner](const TImpRequest& r) { return r.owner == owner; });
    }
    return tellUnrun(std::move(dropped), why);
}

int TImpRequestQueue::remove(uint owner, TImpRequest::Kind kind, const QString& tag)
{
    std::vector<TImpRequest> dropped;
    {
        QMutexLocker lock(&m_mutex);
        dropped = take([&](const TImpRequest& r) { return r.owner == owner && r.kind == kind && r.tag == tag; });
    }
    return tellUnrun(std::move(dropped), QString());
}

std::vector<TImpRequest> TImpRequestQueue::take(const std::function<bool(const TImpRequest&)>& drop)
{
    std::vector<TImpRequest> taken;
    // The partition must be stable, since arrival order is the order within a kind: dropping B
    // from A1 B1 A2 B2 leaves A1 A2 in the queue and returns B1 B2.
    const auto kept = std::stable_partition(m_requests.begin(), m_requests.end(),
                                            [&](const TImpRequest& r) { return !drop(r); });
    std::move(kept, m_requests.end(), std::back_inserter(taken));
    m_requests.erase(kept, m_requests.end());
    return taken;
}

int TImpRequestQueue::tellUnrun(std::vector<TImpRequest> dropped, const QString& why)
{
    for (const TImpRequest& request : dropped) {
        if (request.unrun)
            request.unrun(why);
    }
    return int(dropped.size());
}

int TImpRequestQueue::size() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_requests.size());
}

bool TImpRequestQueue::takeNext(TImpRequest& out)
{
    QMutexLocker lock(&m_mutex);
    if (m_requests.empty())
        return false;
    // min_element keeps the first of equal kinds: FIFO within a kind.
    const auto next = std::min_element(m_requests.begin(), m_requests.end(),
                                       [](const TImpRequest& a, const TImpRequest& b) { return a.kind < b.kind; });
    // With Preview p, Output a and Output b waiting in that order, a is taken first, then b, then
    // p.
    out = std::move(*next);
    m_requests.erase(next);
    return true;
}

void TImpRequestQueue::setWakeUp(const std::function<void()>& wakeUp)
{
    QMutexLocker lock(&m_mutex);
    m_wakeUp = wakeUp;
}

int TImpRequestQueue::close()
{
    std::vector<TImpRequest> dropped;
    {
        QMutexLocker lock(&m_mutex);
        // Set under the same lock as the emptying, so no enqueue can slip in between and leave a
        // request behind.
        m_closed = true;
        dropped = take([](const TImpRequest&) { return true; });
    }
    if (!dropped.empty())
        qDebug() << "TImpRequestQueue::close() - dropped" << dropped.size() << "queued requests";
    return tellUnrun(std::move(dropped), QStringLiteral("The image server has stopped."));
}

void TImpRequestQueue::reopen()
{
    QMutexLocker lock(&m_mutex);
    m_closed = false;
}

bool TImpRequestQueue::isClosed() const
{
    QMutexLocker lock(&m_mutex);
    return m_closed;
}
