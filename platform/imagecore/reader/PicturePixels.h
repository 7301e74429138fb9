#pragma once

#include <QImage>

namespace Imagecore {
namespace detail {

// A picture's pixels in a memory file both processes map: the reader writes
// them once, the program shows them where they lie (copied only where it
// writes to them).
class PicturePixels
{
public:
    // Reader: a new memory file holding `image` (formats with a colour table
    // as 32-bit pixels); -1 when it cannot be made.
    static int write(const QImage& image);
    // Program: the picture in memory file `fd`, a view of its mapping that
    // lives as long as the image and its copies; null for a file that does
    // not hold a whole picture.
    static QImage read(int fd);
};

} // namespace detail
} // namespace Imagecore
