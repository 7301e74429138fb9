#pragma once

#include <QProcess>
#include <cstdint>

namespace Imagecore {
namespace detail {

// The reader process as started: its reply memory file at
// ReaderReply::replyFd, its address space bounded, no core file.
class ReaderChild : public QProcess
{
public:
    ReaderChild(int replyFd, std::int64_t memoryLimit);

protected:
    // Runs in the child between fork and exec: async-signal-safe calls only.
    void setupChildProcess() override;

private:
    int m_replyFd;
    std::int64_t m_memoryLimit;
};

} // namespace detail
} // namespace Imagecore
