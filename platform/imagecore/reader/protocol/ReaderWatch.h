#pragma once

namespace Imagecore {
namespace detail {

// The reader's side of its tie to the program: a thread of its own ends the
// reader as soon as the program's socket hangs up (the program ended, however
// it ended), and writes a byte on the progress descriptor whenever
// ReadProgress moved since it last looked.
class ReaderWatch
{
public:
    // The descriptor a reader reports its progress on.
    static constexpr int progressFd = 4;

    static void start(int programSocket);
};

} // namespace detail
} // namespace Imagecore
