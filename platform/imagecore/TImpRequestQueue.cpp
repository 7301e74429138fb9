#include "TImpRequestQueue.h"

#include <QDebug>
#include <algorithm>

TImpRequestQueue& TImpRequestQueue::instance()
{
    static TImpRequestQueue queue;
    return queue;
}

int TImpRequestQueue::enqueue(TImpRequest request)
{
    QMutexLocker lock(&m_mutex);
    if (m_closed)
        return -1;
    int replaced = 0;
    if (request.kind == TImpRequest::Preview && request.owner != 0) {
        const auto sameOwnerPreview = [&](const TImpRequest& r) {
            return r.owner == request.owner && r.kind == TImpRequest::Preview;
        };
        const auto end = std::remove_if(m_requests.begin(), m_requests.end(), sameOwnerPreview);
        replaced = int(std::distance(end, m_requests.end()));
        m_requests.erase(end, m_requests.end());
    }
    m_requests.push_back(std::move(request));
    // Under the lock, so a server that is stopping cannot be woken after it left.
    if (m_wakeUp)
        m_wakeUp();
    return replaced;
}

int TImpRequestQueue::clear(uint owner)
{
    QMutexLocker lock(&m_mutex);
    const auto end = std::remove_if(m_requests.begin(), m_requests.end(),
                                    [owner](const TImpRequest& r) { return r.owner == owner; });
    const int dropped = int(std::distance(end, m_requests.end()));
    m_requests.erase(end, m_requests.end());
    return dropped;
}

QStringList TImpRequestQueue::removeKind(uint owner, TImpRequest::Kind kind)
{
    QMutexLocker lock(&m_mutex);
    QStringList tags;
    const auto end = std::remove_if(m_requests.begin(), m_requests.end(), [&](const TImpRequest& r) {
        if (r.owner != owner || r.kind != kind)
            return false;
        tags << r.tag;
        return true;
    });
    m_requests.erase(end, m_requests.end());
    return tags;
}

int TImpRequestQueue::remove(uint owner, TImpRequest::Kind kind, const QString& tag)
{
    QMutexLocker lock(&m_mutex);
    const auto end = std::remove_if(m_requests.begin(), m_requests.end(), [&](const TImpRequest& r) {
        return r.owner == owner && r.kind == kind && r.tag == tag;
    });
    const int dropped = int(std::distance(end, m_requests.end()));
    m_requests.erase(end, m_requests.end());
    return dropped;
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
    QMutexLocker lock(&m_mutex);
    m_closed = true;
    const int dropped = int(m_requests.size());
    m_requests.clear();
    if (dropped > 0)
        qDebug() << "TImpRequestQueue::close() - dropped" << dropped << "queued requests";
    return dropped;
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
