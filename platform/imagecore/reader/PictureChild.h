#pragma once

#include <QByteArray>
#include <chrono>
#include <cstdint>
#include <string>
#include <sys/types.h>

namespace Imagecore {
namespace detail {

// One running picture reader (zv-image-reader --pictures): its address
// space bounded, no core file; it answers one request after another on its
// packet socket. One thread at a time.
class PictureChild
{
public:
    enum class End { Answered, Crashed, OutOfMemory, TimedOut, NotStarted };

    PictureChild(const std::string& program, std::int64_t memoryLimit);
    // The reader is ended.
    ~PictureChild();
    PictureChild(const PictureChild&) = delete;
    PictureChild& operator=(const PictureChild&) = delete;

    // Hands it `request` and waits at most `limit` for its answer; `fd` the
    // memory file the answer carried, else -1 (the caller closes it). Any
    // end but Answered leaves the reader ended.
    End ask(const QByteArray& request, std::chrono::milliseconds limit, QByteArray& answer, int& fd);

private:
    // How it ended, once its socket closed.
    End ended();
    void kill();

    pid_t m_pid = -1;
    int m_socket = -1;
};

} // namespace detail
} // namespace Imagecore
