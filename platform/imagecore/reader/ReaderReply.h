#pragma once

#include "ReplyMemory.h"

#include <QByteArray>
#include <opencv2/core.hpp>

namespace Imagecore {
namespace detail {

// What the reader process hands back of a file it read, in a memory file both
// processes map: a header on the first page, the pixels and the encoded
// FileInfo where the header says. The reader writes it, its pixels where
// ReplyMemory set them aside already; the program maps them and takes them
// where they lie, copied only where it writes to them.
class ReaderReply
{
public:
    // The descriptor the reader finds its memory file at.
    static constexpr int replyFd = 3;
    // How the reader ends: Read with the reply written; Refused with why on
    // its standard output; OutOfMemory when its memory limit was reached.
    enum Exit { Read = 0, Refused = 1, BadUse = 2, OutOfMemory = 3 };

    // Reader: the reply in the memory file of `memory`; an image not set
    // aside there is copied into it.
    static bool write(ReplyMemory& memory, const cv::Mat& image, const QByteArray& info);
    // Program: the image (a view of the mapping, which lives as long as the
    // image and its copies do) and the encoded FileInfo; false for a reply
    // that does not hold a whole 16-bit image of 1 to 4 channels.
    static bool read(int fd, cv::Mat& image, QByteArray& info);
};

} // namespace detail
} // namespace Imagecore
