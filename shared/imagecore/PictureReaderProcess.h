#pragma once

#include "ImageReaderProcess.h"
#include "ImagecoreExport.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace Imagecore {
namespace detail {
class ReaderChild;
class ReaderQueue;
}
} // namespace Imagecore

// Pictures from outside the program (thumbnails, textures to import) are
// decoded apart from it: one picture reader ("zv-image-reader --pictures",
// beside the program) runs BoundedImageReader for request after request,
// in turn, under a memory limit (its pixel budget's size plus a margin, at
// most half the machine's memory) and a limit on the time a request may go
// without progress; it is handed each open file, runs filtered and ends with
// the program (ReaderSandbox, ReaderWatch). The pixels come back in memory both processes
// map, checked and shown where they lie. A crash, a limit or a timeout there ends that
// request, never the program; the next request starts a new reader. A
// reader is started by the first request and ended once idle for
// `idleLimit`: the next request starts another. Requests are served one at
// a time, in the order they came (ReaderQueue). A request whose cancel comes
// while the reader works on it ends its reader at once: nothing of it goes
// on; one whose cancel comes while it waits its turn ends at once, unsent,
// the request being served going on undisturbed.
// The driver lock is let go while a request waits, so the windows draw on.
//
// The test seam ZV_READER_SEAM is taken as each request starts: "abort"
// aborts the reader, "abort <file name>" does so for that file only, "hold"
// holds it 10 s first, "slow reads" holds each read of its decoder 1 s,
// "swell" makes it grow past its memory limit; the
// others of ReaderTestSeam likewise.
class IMAGECORE_EXPORT PictureReaderProcess
{
public:
    enum class Outcome {
        Read,    // what was asked for is there
        Refused, // the reader refused or could not decode the file; failure says why
        Stopped, // the reader crashed, hit a limit or ran out of time; failure says so, naming the file
        Cancelled, // its CancelToken was cancelled
    };

    // How long a reader is kept without a request.
    static constexpr std::chrono::seconds idleLimit{10};

    // `maxPixels` as BoundedImageReader takes it (0: the pixel budget alone).
    PictureReaderProcess(std::int64_t maxPixels, std::chrono::milliseconds timeLimit,
                         std::chrono::milliseconds idle = idleLimit);
    ~PictureReaderProcess();
    PictureReaderProcess(const PictureReaderProcess&) = delete;
    PictureReaderProcess& operator=(const PictureReaderProcess&) = delete;

    // The reader of pictures shown in cells: no more than
    // BoundedImageReader::thumbnailPixels declared.
    static PictureReaderProcess& thumbnails();
    // The reader of pictures the program takes whole (imports, canvases,
    // brushes, the render thread's textures): the pixel budget alone.
    static PictureReaderProcess& wholePictures();

    // BoundedImageReader(path, maxPixels).read(box): `image` and `declared`
    // (the size the file declares) change only when it was read. Failures
    // are in words for the person who chose the file ("the image is too
    // large (60000 × 60000 pixels)", "its reader stopped while reading
    // "name.png"").
    Outcome read(const QString& path, const QSize& box, QImage& image, QSize& declared, QString& failure,
                 const ImageReaderProcess::CancelToken& cancel = ImageReaderProcess::CancelToken());
    // The picture of a texture file as the texture layers show it: read by
    // BoundedImageReader, else by OpenImageIO (8-bit RGBA), within the pixel
    // budget; `image` changes only when it was read.
    Outcome readTexture(const QString& path, QImage& image, QString& failure);
    // The level of a ".tx" texture file whose long side is the smallest at
    // least `size`'s (level 0 for an invalid or larger `size`), 8-bit RGBA;
    // `fullSize` its level 0's size, `levels` its number of levels. All three
    // change only when it was read.
    Outcome readTextureLevel(const QString& path, const QSize& size, QImage& image, QSize& fullSize, int& levels,
                             QString& failure);
    // ImageIOManager::getImageSize in `stored` and BoundedImageReader::
    // refusal() in `refusal`; Read, Stopped or Cancelled.
    Outcome header(const QString& path, QSize& stored, QString& refusal, QString& failure,
                   const ImageReaderProcess::CancelToken& cancel = ImageReaderProcess::CancelToken());

    std::int64_t memoryLimit() const;

private:
    struct Exchange;
    // One request in turn, the reader started first where none runs.
    Outcome exchange(Exchange& exchange, const ImageReaderProcess::CancelToken& cancel);
    // A request answered with pixels: the picture mapped from its memory file.
    Outcome picture(Exchange& exchange, QImage& image, QString& failure, const ImageReaderProcess::CancelToken& cancel);
    // Ends the reader once it has been idle for m_idle, until destroyed.
    void endWhenIdle();

    const std::int64_t m_maxPixels;
    const std::chrono::milliseconds m_timeLimit;
    const std::chrono::milliseconds m_idle;
    std::unique_ptr<Imagecore::detail::ReaderQueue> m_queue; // whose turn it is
    std::mutex m_mutex;
    std::unique_ptr<Imagecore::detail::ReaderChild> m_child;
    std::chrono::steady_clock::time_point m_lastRequest;
    std::condition_variable m_requested;
    bool m_destroyed = false;
    std::thread m_idleEnd;
};
