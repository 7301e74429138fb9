/*
 * Passes finished images to drawing adapters one at a time, keyed by uid. handOver() stores an
 * image and queues deliver() on the adapter, which marks the entry pending and calls
 * drawTexture(); done() answers that and starts on the waiting image, if there is one. A mutex
 * guards entries and bin, and released images go through the bin to the server thread. With A on
 * its way, handing over B and then C bins B, and done() then delivers C.
 */
#include "TDrawTextureRegistry.h"

#include "TDrawTextureBase.h"
#include "TImpServerThread.h"

#include <QMetaObject>

TDrawTextureRegistry& TDrawTextureRegistry::instance()
{
    static TDrawTextureRegistry registry;
    return registry;
}

void TDrawTextureRegistry::add(TDrawTextureBase* view)
{
    QMutexLocker lock(&m_mutex);
    // A second adapter with the same uid takes over the existing entry, images and state included.
    m_entries[view->uid()].view = view;
}

void TDrawTextureRegistry::remove(TDrawTextureBase* view)
{
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_entries.find(view->uid());
        // An adapter whose entry another one has taken over must leave it alone.
        if (it == m_entries.end() || it->second.view != view)
            return;
        Entry& entry = it->second;
        bin(entry.shown);
        bin(entry.next);
        bin(entry.retired);
        m_entries.erase(it);
    }
    wakeCollector();
}

bool TDrawTextureRegistry::hasView(uint uid) const
{
    QMutexLocker lock(&m_mutex);
    return m_entries.count(uid) > 0;
}

bool TDrawTextureRegistry::isDrawn(uint uid) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_entries.find(uid);
    return it == m_entries.end() || it->second.state == State::Idle;
}

void TDrawTextureRegistry::handOver(uint uid, const TSFbo& image)
{
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_entries.find(uid);
        if (it == m_entries.end())
            return;
        Entry& entry = it->second;
        if (entry.state == State::Idle) {
            entry.shown = image;
            startDelivery(uid, entry);
        } else {
            bin(entry.next); // superseded before the view could take it
            entry.next = image;
        }
    }
    collect();
}

void TDrawTextureRegistry::done(TDrawTextureBase* view)
{
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_entries.find(view->uid());
        // Done before the view got the texture (a renderer reporting an earlier
        // frame) is no answer to this hand-over.
        if (it == m_entries.end() || it->second.view != view || it->second.state != State::Pending)
            return;
        Entry& entry = it->second;
        bin(entry.retired);
        // Not binned yet: the image just finished outlives this report and goes when the next one
        // is done, or with remove() or releaseAll().
        entry.retired = std::move(entry.shown);
        entry.shown = TSFbo();
        view->m_drawPending = false;
        if (entry.next.isEmpty()) {
            entry.state = State::Idle;
        } else {
            entry.shown = std::move(entry.next);
            entry.next = TSFbo();
            startDelivery(it->first, entry);
        }
    }
    wakeCollector();
}

void TDrawTextureRegistry::startDelivery(uint uid, Entry& entry)
{
    entry.state = State::Delivering;
    // If releaseAll() resets the entry while delivery 5 is queued and a new image starts delivery
    // 6, the queued call for 5 finds serial 6 and returns instead of marking the wrong hand-over
    // pending.
    const quint64 serial = ++entry.serial;
    // Queued on the adapter: dropped by Qt when the adapter is gone first.
    QMetaObject::invokeMethod(
        entry.view, [uid, serial] { instance().deliver(uid, serial); }, Qt::QueuedConnection);
}

void TDrawTextureRegistry::deliver(uint uid, quint64 serial)
{
    TDrawTextureBase* view = nullptr;
    uint texture = 0;
    QSize size;
    float scale = 1.f;
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_entries.find(uid);
        // A stopped server took the image back in the meantime.
        if (it == m_entries.end() || it->second.state != State::Delivering || it->second.serial != serial)
            return;
        Entry& entry = it->second;
        entry.state = State::Pending;
        view = entry.view;
        view->m_drawPending = true;
        texture = entry.shown.texture();
        size = entry.shown.size();
        scale = entry.shown.scale();
    }
    // Outside the lock: the view may report done from inside the call.
    view->drawTexture(texture, size, scale);
}

void TDrawTextureRegistry::bin(TSFbo& image)
{
    if (!image.isEmpty())
        m_bin.push_back(std::move(image));
    // Leaves the member empty whatever the move made of it, so isEmpty() can be relied on
    // afterwards.
    image = TSFbo();
}

void TDrawTextureRegistry::collect()
{
    std::vector<TSFbo> freed; // dropped after the lock is released
    QMutexLocker lock(&m_mutex);
    freed.swap(m_bin);
}

void TDrawTextureRegistry::releaseAll()
{
    std::vector<TSFbo> freed;
    {
        QMutexLocker lock(&m_mutex);
        for (auto& [uid, entry] : m_entries) {
            Q_UNUSED(uid)
            bin(entry.shown);
            bin(entry.next);
            bin(entry.retired);
            // Idle also makes a deliver() that is still queued return without touching the
            // released image.
            entry.state = State::Idle;
            entry.view->m_drawPending = false;
        }
        freed.swap(m_bin);
    }
}

void TDrawTextureRegistry::wakeCollector()
{
    TImpServerThread::invokeOnServer([] { instance().collect(); });
}
