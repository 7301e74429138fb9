#pragma once

#include "THistoryCacheFolder.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QThreadPool>
#include <QWaitCondition>
#include <opencv2/core.hpp>

#include <atomic>
#include <memory>

// The pixels of apply-history entries written to files of the run's cache
// folder, one file per entry key: raw rows behind a small header, so any
// two-dimensional cv::Mat comes back bit for bit. A single writer thread
// writes them; until a write is done the store holds the pixels, so they can
// be had back at any time. A write that fails (disk full, folder gone) gives
// its pixels back through takeUnwritten() and logs a warning once; that entry
// is not written again. A reader thread reads one entry ahead, so the next
// step back finds it in memory.
//
// Every function but the writer's is called on one thread (the GUI thread).
class THistoryDiskStore
{
public:
    explicit THistoryDiskStore(std::shared_ptr<THistoryCacheFolder> folder);
    // Waits for the writer, then removes the files.
    ~THistoryDiskStore();
    THistoryDiskStore(const THistoryDiskStore&) = delete;
    THistoryDiskStore& operator=(const THistoryDiskStore&) = delete;

    // Takes the pixels of entry key to be written; false (nothing taken) when
    // they cannot be: no folder, no pixels, not two-dimensional, or an earlier
    // write of the entry failed. Pixels already written are not written again
    // unless their file was removed or cut short meanwhile.
    bool put(int key, const cv::Mat& pixels);
    bool holds(int key) const;
    // The size of the entry's pixels, 0 when the store does not hold it.
    qint64 bytes(int key) const;
    // The entry's pixels: the ones held while written, else the file's. Empty
    // when the file cannot be read back (logged); the store lets go of it then.
    cv::Mat get(int key);
    // Lets go of the entry and its file.
    void remove(int key);
    // Reads the written entry's file in the background for the next get();
    // the pixels of any other entry read ahead are let go of (key -1: all).
    void readAhead(int key);

    // The pixels held for writes not done yet.
    qint64 pendingBytes() const;
    // Blocks until the pending writes hold at most bytes.
    void waitForPendingAtMost(qint64 bytes);
    // The pixels of failed writes by key; the store lets go of them.
    QHash<int, cv::Mat> takeUnwritten();
    // Whether a write failed for want of space.
    bool diskFull() const;
    bool hasFolder() const { return m_folder->isValid(); }
    // The written entries whose files are gone or cut short (a cache
    // cleaner); the store lets go of them.
    QList<int> takeLost();

private:
    enum class State { Pending, Written, Failed };
    struct Slot
    {
        State state = State::Pending;
        cv::Mat pixels; // held while pending or failed
        QString path;
        int rows = 0;
        int cols = 0;
        int type = 0;
        qint64 bytes = 0;
    };

    // The pixels read ahead of key, waiting for the read; empty if none.
    // Called with the mutex held.
    cv::Mat takeReadAhead(int key, QMutexLocker& lock);
    // The slot's file was written and is gone or cut short since.
    static bool damaged(const Slot& slot);
    bool writtenButDamaged(int key) const;
    // Lets go of its pixels before the write counts as done, so a waiter
    // that then drops the last other copy frees them.
    void write(int key, const QString& path, cv::Mat pixels);
    void warnUnwritable(const QString& path, const QString& reason);

    std::shared_ptr<THistoryCacheFolder> m_folder;
    int m_store; // names this store's files in the folder
    mutable QMutex m_mutex;
    QWaitCondition m_writeDone;
    QHash<int, Slot> m_slots;
    QSet<int> m_unwritable;
    qint64 m_pendingBytes = 0;
    bool m_diskFull = false;
    std::atomic_bool m_warned{false};
    struct ReadAhead
    {
        int key = -1;
        bool done = false;
        cv::Mat pixels;
    } m_readAhead;
    QWaitCondition m_readDone;
    QThreadPool m_writer;
    QThreadPool m_reader;
};
