#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <opencv2/core.hpp>

namespace Imagecore {
namespace detail {

// The ".tx" texture container: a tiled (64 x 64), mip-mapped TIFF, 8-bit RGB(A)
// in sRGB, written by OpenImageIO's make_texture from any image the core reads
// (turned upright and into sRGB first).
class TextureFile
{
public:
    // Writes over an existing `out`.
    static bool write(const QString& in, const QString& out);
    // The same from an image as the core reads it (16 bits).
    static bool write(const cv::Mat& image, const QString& out);

    // The smallest level whose long side is at least the long side of `size`
    // (level 0 when `size` is not valid or larger than the file), as RGBA
    // 8888. `fullSize` = level 0's size, `levels` = the number of levels; both
    // untouched on failure. A null image on failure.
    static QImage read(const QString& path, const QSize& size, QSize& fullSize, int& levels);
    // The same of the file open at `fd` (-1: it could not be opened), named
    // `path`.
    static QImage read(int fd, const QString& path, const QSize& size, QSize& fullSize, int& levels);
};

} // namespace detail
} // namespace Imagecore
