/*
 * Prepares the forked child before exec: the reply file goes to its agreed descriptor, then the
 * limits are set, which exec keeps.
 */
#include "ReaderChild.h"

#include "ReaderReply.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Imagecore {
namespace detail {

ReaderChild::ReaderChild(int replyFd, std::int64_t memoryLimit)
    : m_replyFd(replyFd)
    , m_memoryLimit(memoryLimit)
{
}

void ReaderChild::setupChildProcess()
{
    // dup2() onto the same number does nothing and would leave close-on-exec set, so the flag is
    // cleared here.
    if (m_replyFd == ReaderReply::replyFd)
        fcntl(m_replyFd, F_SETFD, 0);
    else
        dup2(m_replyFd, ReaderReply::replyFd);
    const rlimit memory{rlim_t(m_memoryLimit), rlim_t(m_memoryLimit)};
    setrlimit(RLIMIT_AS, &memory);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
}

} // namespace detail
} // namespace Imagecore
