#pragma once

#include "FileInfo.h"
#include "ReplyMemory.h"

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <memory>
#include <opencv2/core.hpp>

namespace Imagecore {
namespace detail {

// What a reader hands back of a file it read, the same for the photo reader
// and the picture reader: a memory file with a header on its first page, the
// pixels from a page of their own and a record (the photo's encoded FileInfo)
// where the header says, sealed against shrinking, growing and writing
// before the reader answers. The reader writes it, its pixels where
// ReplyMemory set them aside already; the program takes nothing of it on
// trust: it checks the seals, every size and offset against the bytes the
// file holds and the pixel budget, then maps the pixels and shows them where
// they lie, copied only where it writes to them.
class ReaderReply
{
public:
    // The descriptor the photo reader finds its memory file at.
    static constexpr int replyFd = 3;
    // How the photo reader ends: Read with the reply written; Refused with why
    // on its standard output; OutOfMemory when its memory limit was reached.
    enum Exit { Read = 0, Refused = 1, BadUse = 2, OutOfMemory = 3 };
    // The most bytes of record a reply may hold.
    static constexpr quint64 kLargestRecord = quint64(64) << 20;

    struct Header
    {
        quint32 magic;
        qint32 rows;
        qint32 cols;
        qint32 format; // a cv type for a photo, a QImage::Format for a picture
        quint64 rowBytes;
        quint64 pixelOffset;
        quint64 recordOffset;
        quint64 recordBytes;
    };
    // What a reader's pixels may be.
    struct Kind
    {
        int (*bitsPerPixel)(qint32 format); // 0 for a format not taken
        quint64 rowAlignment;               // the bytes each row is padded to
    };

    // Reader, then sealed: a photo and its record, an image not set aside
    // in `memory` copied into it; a picture (formats with a colour table as
    // 32-bit pixels).
    static bool write(ReplyMemory& memory, const cv::Mat& image, const QByteArray& record);
    static bool write(ReplyMemory& memory, const QImage& picture);
    // Ends the reader as out of memory.
    [[noreturn]] static void memoryLimitReached();

    // Program: the photo in `fd` (16-bit RGB or RGBA, within the pixel
    // budget, its size the one its FileInfo tells) and that FileInfo; the
    // image a view of the mapping that lives as long as the image and its
    // copies do. False, both untouched, for anything else.
    static bool readPhoto(int fd, cv::Mat& image, Zanther::FileInfo& info);
    // The picture in `fd`, of no more than `maxPixels` (0: the pixel budget
    // alone); null for anything else.
    static QImage readPicture(int fd, std::int64_t maxPixels);

private:
    struct Taken;
    // The checked header and record of `fd`, its pixels mapped.
    static bool take(int fd, const Kind& kind, std::int64_t maxPixels, Taken& taken);
};

} // namespace detail
} // namespace Imagecore
