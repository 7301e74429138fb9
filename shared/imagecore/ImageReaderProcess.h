#pragma once

#include "FileInfo.h"
#include "ImagecoreExport.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <opencv2/core.hpp>
#include <string>

// Outside photos are decoded apart from the program: read() runs
// ImageIOManager::loadFile in a reader process ("zv-image-reader", beside
// the program; one per open, the next one started ahead: by startSpare()
// and once this one has answered) under a memory limit (the pixel budget's size plus a margin, at
// most half the machine's memory) and a limit on the time it may go without
// progress; it is handed the open file, runs filtered and ends with the
// program (ReaderSandbox, ReaderWatch). Its request and its answer are
// messages on one socket, as the picture reader's are (ReaderMessage). The
// pixels come back in memory both processes map, decoded
// there and viewed where they lie; the FileInfo as data. A crash, a limit or a timeout there
// ends the read, never the program; the driver lock is let go meanwhile, so
// the windows draw on.
//
// Test seams, taken from the environment as an open starts: ZV_READER_SEAM=
// abort makes its reader abort before reading, ="abort <file name>" does so
// for that file only, =hold holds it 10 s first, =slow makes it take 40 s
// in steps of progress, ="slow reads" holds each read of its decoder 1 s,
// =swell makes it grow past its memory limit, =open, =connect, =spawn, =stat
// and =exec-map make it try those once filtered (ReaderTestSeam).
//
// The outcome is also QML's (registered as "ImageReaderProcess"): the shell
// tells a cancel by its kind, never by its sentence.
class IMAGECORE_EXPORT ImageReaderProcess
{
    Q_GADGET

public:
    enum class Outcome {
        Read,      // image and info hold the file
        Refused,   // the reader refused the file; failure says why as loadFile does
        Stopped,   // the reader crashed, hit a limit or made no progress; failure is a sentence naming the file
        Cancelled, // its CancelToken was cancelled
    };
    Q_ENUM(Outcome)

    // One open's cancel; copies share it. Whoever starts an open keeps one
    // and hands a copy to its read: cancel(), from any thread at any time,
    // ends that read as Cancelled (at once when it has not begun) and no
    // other. A read that answered before the cancel came still answers Read:
    // the taker asks isCancelled() once more before it takes the photo.
    class IMAGECORE_EXPORT CancelToken
    {
        struct State;

    public:
        // While it lives, the token's cancel calls `told` on the cancelling
        // thread (a watch made after the cancel is told nothing: ask
        // isCancelled()). Its end waits for a `told` that runs.
        class IMAGECORE_EXPORT Watch
        {
        public:
            Watch(const CancelToken& token, std::function<void()> told);
            ~Watch();
            Watch(const Watch&) = delete;
            Watch& operator=(const Watch&) = delete;

        private:
            friend class CancelToken;
            std::shared_ptr<State> m_state;
            std::function<void()> m_told;
        };

        CancelToken();
        void cancel() const;
        bool isCancelled() const;
        bool operator==(const CancelToken& other) const { return m_state == other.m_state; }
        bool operator!=(const CancelToken& other) const { return !(*this == other); }

    private:
        std::shared_ptr<State> m_state;
    };

    // Starts the next open's reader unless one is started already: its
    // libraries load while nothing waits. A program calls it as it starts,
    // so that its first open finds a reader ready as every later one does.
    static void startSpare();
    // `image` and `info` change only when the file was read.
    static Outcome read(const std::string& utf8Path, cv::Mat& image, Zanther::FileInfo& info, std::string& failure,
                        const CancelToken& cancel = CancelToken());
    // What a read that did not end as Read tells the person: "Cannot open
    // "<file name>": <why>." for a refused file, the reader's sentence when it
    // stopped, "The open was cancelled." (for the log) when cancelled.
    static QString failureMessage(Outcome outcome, const std::string& utf8Path, const std::string& failure);

    static std::int64_t memoryLimit();
    // How long a reader may go without progress.
    static constexpr std::chrono::seconds timeLimit{20};
    // The reader beside the running program.
    static QString program();
};

Q_DECLARE_METATYPE(ImageReaderProcess::CancelToken)
