/*
 * Measures a reader's silence: start() sets a deadline, and takeReports() sets it anew when the
 * pipe held anything, once per call however many bytes came.
 */
#include "ReaderStall.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace Imagecore {
namespace detail {

ReaderStall::ReaderStall()
{
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    m_fd = ends[0];
    m_readerEnd = ends[1];
    // Lets the loop in takeReports() end on an empty pipe instead of blocking.
    fcntl(m_fd, F_SETFL, O_NONBLOCK);
}

ReaderStall::~ReaderStall()
{
    handedOver();
    if (m_fd >= 0)
        close(m_fd);
}

void ReaderStall::handedOver()
{
    if (m_readerEnd >= 0)
        close(m_readerEnd);
    m_readerEnd = -1;
}

void ReaderStall::start(std::chrono::milliseconds limit)
{
    m_limit = limit;
    m_deadline = QDeadlineTimer(limit);
}

void ReaderStall::takeReports()
{
    char reports[256];
    bool reported = false;
    while (m_fd >= 0 && read(m_fd, reports, sizeof reports) > 0)
        reported = true;
    if (reported)
        m_deadline = QDeadlineTimer(m_limit);
}

int ReaderStall::waitMs(int most) const
{
    // With 5000 ms left and `most` 20 this gives 20; once expired, 0.
    return int(std::clamp<qint64>(m_deadline.remainingTime(), 0, most));
}

} // namespace detail
} // namespace Imagecore
