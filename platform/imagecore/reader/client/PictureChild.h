#pragma once

#include <QByteArray>
#include <chrono>
#include <cstdint>
#include <string>
#include <sys/types.h>

#include "ReaderStall.h"

namespace Imagecore {
namespace detail {

// One running picture reader (zv-image-reader --pictures): its address
// space bounded, no core file, its progress pipe at ReaderWatch::progressFd;
// it answers one request after another on its packet socket and ends with
// the program. One thread at a time.
class PictureChild
{
public:
    enum class End { Answered, Crashed, OutOfMemory, TimedOut, NotStarted };

    PictureChild(const std::string& program, std::int64_t memoryLimit);
    // The reader is ended.
    ~PictureChild();
    PictureChild(const PictureChild&) = delete;
    PictureChild& operator=(const PictureChild&) = delete;

    // Hands it `request` with the open `file` (-1 for none) and waits for its answer as long as it reports
    // progress at least every `limit`; `fd` the
    // memory file the answer carried, else -1 (the caller closes it). Any
    // end but Answered leaves the reader ended.
    End ask(const QByteArray& request, int file, std::chrono::milliseconds limit, QByteArray& answer, int& fd);

private:
    // How it ended, once its socket closed.
    End ended();
    void kill();

    pid_t m_pid = -1;
    int m_socket = -1;
    ReaderStall m_stall;
};

} // namespace detail
} // namespace Imagecore
