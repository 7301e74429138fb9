#include "ReaderTestSeam.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace Imagecore {
namespace detail {

void takeReaderTestSeam(const std::string& seam, const std::string& fileName)
{
    if (seam == "abort" || seam == "abort " + fileName) {
        // At once, as a decoder's crash ends it: a handler the tests preload
        // (stacks by a debugger) would hold the reader for seconds first.
        std::signal(SIGABRT, SIG_DFL);
        std::abort();
    }
    if (seam == "hold")
        std::this_thread::sleep_for(std::chrono::seconds(10));
    if (seam == "swell") {
        // Address space, not touched: the limit is reached at once.
        std::vector<std::unique_ptr<char[]>> taken;
        for (;;)
            taken.emplace_back(new char[size_t(64) << 20]);
    }
}

} // namespace detail
} // namespace Imagecore
