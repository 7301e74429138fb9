#pragma once

#include <QImage>
#include <QString>
#include <string>

namespace Imagecore {
namespace detail {

// The picture of a texture file, as the texture layers show it.
class TexturePicture
{
public:
    // The image as 8-bit rows, read by BoundedImageReader or else (a format
    // Qt does not read) by OpenImageIO as RGBA, on the file's bytes as far
    // as the file holds them; none beyond the pixel budget, `failure` then
    // says why in words for the person who chose the file.
    static QImage read(const QString& path, std::string& failure);
    // The same of the file open at `fd` (-1: it could not be opened), named
    // `path`.
    static QImage read(int fd, const QString& path, std::string& failure);
};

} // namespace detail
} // namespace Imagecore
