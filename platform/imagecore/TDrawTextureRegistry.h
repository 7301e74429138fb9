#pragma once

#include "TSFbo.h"

#include <QMutex>
#include <map>
#include <vector>

class TDrawTextureBase;

// The process-wide registry of the views' drawing adapters (uid -> adapter)
// and of the textures handed to them; the hand-over rules are those of
// TDrawTextureBase. Thread-safe: adapters come and go on the GUI thread, the
// server hands over, views report done from the render or the GUI thread.
// No TSFbo is dropped under the lock or outside the server thread: released
// images wait in a bin that the server empties (collect) when woken.
class TDrawTextureRegistry
{
public:
    static TDrawTextureRegistry& instance();

    void add(TDrawTextureBase* view);
    void remove(TDrawTextureBase* view);
    bool hasView(uint uid) const;
    // The view has drawn all it was handed (or is gone).
    bool isDrawn(uint uid) const;

    // Server thread. `image` is a finished copy of the registry's own.
    void handOver(uint uid, const TSFbo& image);
    void done(TDrawTextureBase* view);

    // Server thread: frees the released images; releaseAll (server stop) also
    // frees every image still held, views keep their registration.
    void collect();
    void releaseAll();

private:
    enum class State { Idle, Delivering, Pending };

    struct Entry
    {
        TDrawTextureBase* view = nullptr;
        State state = State::Idle;
        quint64 serial = 0;  // tells a delivery from a later one
        TSFbo shown;         // handed to the view (on its way or pending)
        TSFbo next;          // the newest image waiting behind `shown`
        TSFbo retired;       // the last image the view finished with
    };

    TDrawTextureRegistry() = default;

    // Called with the lock held.
    void startDelivery(uint uid, Entry& entry);
    void bin(TSFbo& image);
    // Runs on the view's thread.
    void deliver(uint uid, quint64 serial);
    static void wakeCollector();

    mutable QMutex m_mutex;
    std::map<uint, Entry> m_entries;
    std::vector<TSFbo> m_bin;
};
