#pragma once

#include "FileInfo.h"
#include "ImagecoreExport.h"

#include <QString>
#include <chrono>
#include <cstdint>
#include <opencv2/core.hpp>
#include <string>

// Outside photos are decoded apart from the program: read() runs
// ImageIOManager::loadFile in a reader process ("zv-image-reader", beside
// the program; one per open, the next one started ahead once this one has
// answered) under a memory limit (the pixel budget's size plus a margin, at
// most half the machine's memory) and a limit on the time it may go without
// progress; it is handed the open file, runs filtered and ends with the
// program (ReaderSandbox, ReaderWatch). The pixels come back in memory both processes map, decoded
// there and viewed where they lie; the FileInfo as data. A crash, a limit or a timeout there
// ends the read, never the program; the driver lock is let go meanwhile, so
// the windows draw on.
//
// Test seams, taken from the environment as an open starts: ZV_READER_SEAM=
// abort makes its reader abort before reading, ="abort <file name>" does so
// for that file only, =hold holds it 10 s first, =slow makes it take 40 s
// in steps of progress, =swell makes it grow past its memory limit, =open,
// =connect and =spawn make it try those once filtered (ReaderTestSeam).
class IMAGECORE_EXPORT ImageReaderProcess
{
public:
    enum class Outcome {
        Read,      // image and info hold the file
        Refused,   // the reader refused the file; failure says why as loadFile does
        Stopped,   // the reader crashed, hit a limit or made no progress; failure is a sentence naming the file
        Cancelled, // cancelRunning() ended it
    };

    // `image` and `info` change only when the file was read.
    static Outcome read(const std::string& utf8Path, cv::Mat& image, Zanther::FileInfo& info, std::string& failure);
    // What a read that did not end as Read tells the person: "Cannot open
    // "<file name>": <why>." for a refused file, the reader's sentence when it
    // stopped, "The open was cancelled." when cancelled.
    static QString failureMessage(Outcome outcome, const std::string& utf8Path, const std::string& failure);
    // Any thread: every read running now ends as Cancelled.
    static void cancelRunning();

    static std::int64_t memoryLimit();
    // How long a reader may go without progress.
    static constexpr std::chrono::seconds timeLimit{20};
    // The reader beside the running program.
    static QString program();
};
