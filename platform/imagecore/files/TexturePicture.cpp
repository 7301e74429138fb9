/*
 * Reads a texture's picture in two stages: BoundedImageReader goes first, and when it yields no
 * image OpenImageIO decodes the file's bytes straight into an RGBA image. A refusal by the first
 * reader is final, and the second stage checks the pixel budget itself before allocating.
 */
#include "TexturePicture.h"

#include "BoundedImageInput.h"
#include "BoundedImageReader.h"
#include "ImageIOManager.h"

#include <QFile>
#include <OpenImageIO/imageio.h>
#include <algorithm>

namespace Imagecore {
namespace detail {

namespace {

// Grey (and grey + alpha) fills all three colour channels.
void spreadGrey(QImage& rgba, int channels)
{
    for (int y = 0; y < rgba.height(); ++y) {
        uchar* p = rgba.scanLine(y);
        for (int x = 0; x < rgba.width(); ++x, p += 4) {
            // Alpha arrives in the second byte and must be moved before grey overwrites it: (100,
            // 40, 255, 255) becomes (100, 100, 100, 40).
            if (channels == 2)
                p[3] = p[1];
            p[1] = p[2] = p[0];
        }
    }
}

} // namespace

QImage TexturePicture::read(const QString& path, std::string& failure)
{
    QFile file(path);
    return read(file.open(QIODevice::ReadOnly) ? file.handle() : -1, path, failure);
}

QImage TexturePicture::read(int fd, const QString& path, std::string& failure)
{
    BoundedImageReader reader(fd, 0);
    failure = reader.refusal();
    if (!failure.empty())
        return QImage();
    QImage image = reader.read();
    if (!image.isNull())
        return image;
    const BoundedImageInput input(fd >= 0 ? FileBytes::read(fd) : FileBytes(), path.toStdString(), OIIO::ImageSpec());
    if (!input) {
        failure = reader.errorString().toStdString();
        return QImage();
    }
    const OIIO::ImageSpec& info = input->spec();
    if (!ImageIOManager::fitsPixelBudget(QSize(info.width, info.height), failure))
        return QImage();
    QImage rgba(info.width, info.height, QImage::Format_RGBA8888);
    // White also sets alpha to 255, which stays in place for files of one or three channels.
    rgba.fill(Qt::white);
    const int channels = std::min(info.nchannels, 4);
    // Steps of 4 bytes per pixel put the samples directly in their RGBA places, leaving absent
    // channels as filled.
    const bool ok = input->read_image(0, 0, 0, channels, OIIO::TypeDesc::UINT8, rgba.bits(), 4,
                                      rgba.bytesPerLine());
    input->close();
    if (!ok) {
        failure = "the file is damaged or incomplete";
        return QImage();
    }
    if (channels < 3)
        spreadGrey(rgba, channels);
    return rgba;
}

} // namespace detail
} // namespace Imagecore
