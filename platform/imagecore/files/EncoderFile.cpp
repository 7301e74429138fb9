/*
 * Duplicates the caller's descriptor and reads and writes at explicit offsets, so the file
 * position the two descriptors share does not move. The sequential calls go through the positioned
 * ones at m_pos and advance it by what was done. The first error stays in m_error, which both
 * loops test before touching the file.
 */
#include "EncoderFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Imagecore {
namespace detail {

EncoderFile::EncoderFile(int descriptor)
    : IOProxy(std::string(), Write)
    , m_fd(::fcntl(descriptor, F_DUPFD_CLOEXEC, 0))
{
    if (m_fd < 0) {
        m_error = errno;
        m_mode = Closed;
        return;
    }
    m_end = int64_t(size());
}

EncoderFile::~EncoderFile()
{
    close();
}

void EncoderFile::close()
{
    // At -1 a second call, such as the destructor's after an encoder's own, closes nothing.
    if (m_fd >= 0 && ::close(m_fd) != 0 && m_error == 0)
        m_error = errno;
    m_fd = -1;
    m_mode = Closed;
}

// A write that put nothing and said nothing (a full file system may) is an
// input/output error.
void EncoderFile::stop()
{
    if (m_error == 0)
        m_error = errno ? errno : EIO;
}

bool EncoderFile::seek(int64_t offset)
{
    if (m_error != 0)
        return false;
    m_pos = offset;
    return true;
}

size_t EncoderFile::read(void* buf, size_t size)
{
    const size_t got = pread(buf, size, m_pos);
    m_pos += int64_t(got);
    return got;
}

size_t EncoderFile::write(const void* buf, size_t size)
{
    const size_t put = pwrite(buf, size, m_pos);
    m_pos += int64_t(put);
    return put;
}

size_t EncoderFile::pread(void* buf, size_t size, int64_t offset)
{
    size_t done = 0;
    while (m_error == 0 && done < size) {
        const ssize_t got = ::pread(m_fd, static_cast<char*>(buf) + done, size - done, offset + int64_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            stop();
        // Zero is the end of the file: a short count, not an error.
        if (got <= 0)
            break;
        done += size_t(got);
    }
    return done;
}

size_t EncoderFile::pwrite(const void* buf, size_t size, int64_t offset)
{
    size_t done = 0;
    while (m_error == 0 && done < size) {
        // Cleared so that a write returning 0 is recorded as EIO by stop(), not as an earlier
        // call's errno.
        errno = 0;
        const ssize_t put = ::pwrite(m_fd, static_cast<const char*>(buf) + done, size - done, offset + int64_t(done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            stop();
            break;
        }
        // A partial write goes on where it stopped: 4096 of 10000 bytes taken leaves 5904 for
        // offset + 4096.
        done += size_t(put);
    }
    m_end = std::max(m_end, offset + int64_t(done));
    return done;
}

size_t EncoderFile::size() const
{
    struct stat info = {};
    return m_fd >= 0 && ::fstat(m_fd, &info) == 0 ? size_t(info.st_size) : 0;
}

} // namespace detail
} // namespace Imagecore
