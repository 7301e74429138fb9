#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

// One unit of work for the image server: queued on any thread, run on the
// server thread. The run function carries everything the work needs (state
// snapshot, input, reply target); the queue knows only who queued it and what
// kind it is, for ordering, coalescing and cancellation.
struct TImpRequest
{
    // Also the priority: smaller runs first; FIFO within one kind.
    enum Kind { Control = 0, Output = 1, Preview = 2, Node = 3, Preset = 4 };

    uint owner = 0; // the queuing object's uid; 0 = nobody (never cleared by owner)
    Kind kind = Output;
    QString tag;
    std::function<void()> run;
    // Called once when the queue drops the request without running it (a
    // newer preview, clear, remove, close), on the dropping thread once the
    // queue's lock is let go; `why` says what dropped it.
    std::function<void(const QString& why)> unrun = {};
    // Only shows the owner's newest state (a plain render of a tree): a newer
    // such request of the same owner, kind and tag drops it.
    bool newestWins = false;
};

// The process-wide request queue of the image server. Thread-safe. Requests
// wait here until a server thread takes them, so effects may queue before the
// server is ready.
//
// - A new preview drops the owner's queued (not running) previews: the newest
//   preview wins; so does the newest of an owner's newestWins requests of one
//   kind and tag. The running request is never touched. Nothing else is
//   replaced: every output request runs unless it is dropped below.
// - After close() nothing is accepted until reopen(); close drops what waits.
// - Every request ends once: it runs, or its unrun is called as it is dropped.
class TImpRequestQueue
{
public:
    static TImpRequestQueue& instance();

    // Returns the number of the owner's requests this one replaced, or -1 when
    // the queue is closed and the request was dropped.
    int enqueue(TImpRequest request);
    // Drops the owner's queued requests, telling them why; returns how many.
    int clear(uint owner, const QString& why = QString());
    // Drops the owner's queued requests of this kind and tag; returns how many.
    int remove(uint owner, TImpRequest::Kind kind, const QString& tag);
    int size() const;

    // Takes the next request (Control first, then Output, Preview, Node,
    // Preset); false when none waits.
    bool takeNext(TImpRequest& out);

    // Called after every accepted enqueue, from the enqueuing thread, so the
    // server can wake up. Empty while no server runs.
    void setWakeUp(const std::function<void()>& wakeUp);

    int close();
    void reopen();
    bool isClosed() const;

private:
    TImpRequestQueue() = default;

    // Moves the requests that `drop` picks out of the queue; call under the lock.
    std::vector<TImpRequest> take(const std::function<bool(const TImpRequest&)>& drop);
    // Outside the lock: each dropped request hears why.
    static int tellUnrun(std::vector<TImpRequest> dropped, const QString& why);

    mutable QMutex m_mutex;
    std::deque<TImpRequest> m_requests;
    std::function<void()> m_wakeUp;
    bool m_closed = false;
};
