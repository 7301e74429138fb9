/*
 * Copies the bytes into a memory file and seals its size and content; if either step fails, the
 * descriptor is closed and set to -1.
 */
#include "FuzzReplyFile.h"

#include "ReplyMemory.h"

#include <fcntl.h>
#include <unistd.h>

FuzzReplyFile::FuzzReplyFile(const uint8_t* data, size_t size)
    : m_fd(Imagecore::detail::ReplyMemory::newFile("fuzz-reply"))
{
    if (m_fd >= 0
        && (pwrite(m_fd, data, size, 0) != ssize_t(size)
            || fcntl(m_fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE) != 0)) {
        close(m_fd);
        m_fd = -1;
    }
}

FuzzReplyFile::~FuzzReplyFile()
{
    if (m_fd >= 0)
        close(m_fd);
}
