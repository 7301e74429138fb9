#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>

#include "ReaderStall.h"

namespace Imagecore {
namespace detail {

// One reader process: started ahead of its request (its libraries loaded
// while nothing waits), its reply memory file at ReaderReply::replyFd, its
// progress pipe at ReaderWatch::progressFd, its address space bounded, no
// core file. It reads the one file its request hands it and ends; it ends
// with the program too. Any thread may use it, one at a time.
class ReaderChild
{
public:
    // Answered: it told its exit, by its first byte before closing its output
    // or by its exit code.
    enum class End { Answered, Crashed, TimedOut, Cancelled, NotStarted };
    // The most bytes of its output kept, its exit byte among them.
    static constexpr size_t kLongestOutput = 4096;

    ReaderChild(const std::string& program, std::int64_t memoryLimit);
    // A reader still running is killed.
    ~ReaderChild();
    ReaderChild(const ReaderChild&) = delete;
    ReaderChild& operator=(const ReaderChild&) = delete;

    bool started() const { return m_pid > 0; }
    // Whether it still waits for its request (a spare may have died idle).
    bool waiting();
    int replyFd() const { return m_reply; }

    // Opens the file at `path` and hands it to the reader with its request
    // (the test seam, "" for none, and the path), then waits for its end: as
    // long as it reports progress at least every `limit`, or until
    // `cancelled` says so (asked every few milliseconds).
    End read(const std::string& seam, const std::string& path, std::chrono::milliseconds limit,
             const std::function<bool()>& cancelled);
    // After End::Answered: its ReaderReply::Exit (the first byte it printed
    // before closing its output, else its exit code) and what it printed
    // after that byte, within kLongestOutput.
    int exitCode() const { return m_exitCode; }
    const std::string& output() const { return m_output; }

private:
    void kill();
    // What the reader printed since; true once it closed its output.
    bool drainOutput();

    pid_t m_pid = -1;
    int m_reply = -1;
    int m_request = -1; // the reader's standard input, open while it works: its tie to the program
    int m_answer = -1;  // its standard output
    int m_exitCode = -1;
    std::string m_output;
    ReaderStall m_stall;
};

} // namespace detail
} // namespace Imagecore
