#pragma once

#include <QDeadlineTimer>
#include <chrono>

namespace Imagecore {
namespace detail {

// The program's side of a reader's progress (ReaderWatch): the pipe it
// reports on and the time it may go without a report. A reader is stopped
// for making no progress, not for taking long.
class ReaderStall
{
public:
    ReaderStall();
    ~ReaderStall();
    ReaderStall(const ReaderStall&) = delete;
    ReaderStall& operator=(const ReaderStall&) = delete;

    // The end to hand the reader at ReaderWatch::progressFd, -1 when there
    // is no pipe; closed here by handedOver() once it was.
    int readerEnd() const { return m_readerEnd; }
    void handedOver();
    // The end to poll for reports.
    int fd() const { return m_fd; }

    // A request starts: the reader may now go `limit` without reporting.
    void start(std::chrono::milliseconds limit);
    // Takes the reports waiting on the pipe; each one starts the limit anew.
    void takeReports();
    bool stalled() const { return m_deadline.hasExpired(); }
    // Until the limit ends, at most `most`.
    int waitMs(int most) const;

private:
    int m_fd = -1;
    int m_readerEnd = -1;
    std::chrono::milliseconds m_limit{0};
    QDeadlineTimer m_deadline;
};

} // namespace detail
} // namespace Imagecore
