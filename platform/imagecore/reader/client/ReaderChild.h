#pragma once

#include <QByteArray>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "ReaderStall.h"

namespace Imagecore {
namespace detail {

// One running reader (zv-image-reader, the photo reader, or with
// "--pictures" the picture reader): its address space bounded, no core
// file, its progress pipe at ReaderWatch::progressFd. It answers each
// request on its packet socket (ReaderMessage) with one message, the memory
// file of its pixels carried along (ReaderReply); it ends with the program.
// Any thread may use it, one at a time.
class ReaderChild
{
public:
    enum class End { Answered, Crashed, OutOfMemory, TimedOut, Cancelled, NotStarted };

    ReaderChild(const std::string& program, std::int64_t memoryLimit, const std::vector<std::string>& arguments = {});
    // The reader is ended.
    ~ReaderChild();
    ReaderChild(const ReaderChild&) = delete;
    ReaderChild& operator=(const ReaderChild&) = delete;

    bool started() const { return m_pid > 0; }
    // Whether it runs still, waiting for a request (a spare may have died idle).
    bool waiting();

    // Hands it `request` with the open `file` (-1 for none) and waits for
    // its answer as long as it reports progress at least every `limit` and
    // `cancelled` (when set; asked every few milliseconds) says nothing;
    // `fd` the memory file the answer carried, else -1 (the caller closes
    // it). Any end but Answered leaves the reader ended.
    End ask(const QByteArray& request, int file, std::chrono::milliseconds limit,
            const std::function<bool()>& cancelled, QByteArray& answer, int& fd);

private:
    // How it ended, once its socket closed.
    End ended();
    void kill();

    pid_t m_pid = -1;
    int m_socket = -1; // its standard input, open while it runs: its tie to the program
    ReaderStall m_stall;
};

} // namespace detail
} // namespace Imagecore
