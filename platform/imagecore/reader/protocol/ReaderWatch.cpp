#include "ReaderWatch.h"

#include "ReadProgress.h"
#include "ReaderReply.h"

#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace Imagecore {
namespace detail {

namespace {

// How often the thread looks at the progress.
const int kLookMs = 100;

void watch(int programSocket)
{
    std::uint64_t reported = ReadProgress::count();
    for (;;) {
        // No events asked: a hang-up or an error is told anyway.
        pollfd program{programSocket, 0, 0};
        if (poll(&program, 1, kLookMs) > 0)
            _exit(ReaderReply::BadUse);
        const std::uint64_t now = ReadProgress::count();
        if (now != reported) {
            reported = now;
            const char tick = 1;
            // A full pipe holds news enough.
            (void)!write(ReaderWatch::progressFd, &tick, 1);
        }
    }
}

} // namespace

void ReaderWatch::start(int programSocket)
{
    fcntl(progressFd, F_SETFL, O_NONBLOCK);
    std::thread(watch, programSocket).detach();
}

} // namespace detail
} // namespace Imagecore
