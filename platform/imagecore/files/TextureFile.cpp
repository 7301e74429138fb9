/*
 * Makes and reads mip-mapped TIFF textures. Writing scales the core's 16-bit image to 8 bits and
 * hands it to OpenImageIO's make_texture, which builds the levels; the overload given a path first
 * reads that file into such an image. Reading counts the levels, picks one that suits the wanted
 * size, checks it against the pixel budget, and then allocates, decodes and expands its samples to
 * RGBA. Failures are logged and come back as false or a null image.
 */
#include "TextureFile.h"

#include "BoundedImageInput.h"
#include "ImageFileReader.h"
#include "PixelBudget.h"

#include <OpenImageIO/imagebuf.h>
#include <OpenImageIO/imagebufalgo.h>
#include <QDebug>
#include <QFile>
#include <algorithm>
#include <sstream>

namespace Imagecore {
namespace detail {

namespace {

const int kTileSize = 64;

int longSide(const OIIO::ImageSpec& spec)
{
    return std::max(spec.width, spec.height);
}

// The whole image when `size` is invalid.
int levelFor(OIIO::ImageInput& input, const QSize& size, int levels)
{
    // QSize(0, 0) counts as valid, so it leads down to the last level rather than giving the whole
    // image.
    if (!size.isValid())
        return 0;
    const int wanted = std::max(size.width(), size.height());
    int level = 0;
    // Stops before the first level that would be too small: with long sides 1000, 500 and 250 and
    // 300 wanted, 500 still suffices and 250 does not, so the result is level 1.
    while (level + 1 < levels && longSide(input.spec(0, level + 1)) >= wanted)
        ++level;
    return level;
}

int levelCount(OIIO::ImageInput& input)
{
    int levels = 0;
    // Probes until a seek fails, so the count is 0 when even level 0 cannot be reached.
    while (input.seek_subimage(0, levels))
        ++levels;
    return levels;
}

// 1..4 channels of 8 bits into RGBA (grey replicated, opaque without alpha).
QImage rgbaImage(const std::vector<unsigned char>& samples, int width, int height, int channels)
{
    QImage image(width, height, QImage::Format_RGBA8888);
    for (int y = 0; y < height; ++y) {
        const unsigned char* in = samples.data() + size_t(y) * size_t(width) * size_t(channels);
        uchar* out = image.scanLine(y);
        for (int x = 0; x < width; ++x, in += channels, out += 4) {
            const bool grey = channels < 3;
            out[0] = in[0];
            out[1] = grey ? in[0] : in[1];
            out[2] = grey ? in[0] : in[2];
            // With two channels the second sample is alpha: (90, 40) becomes (90, 90, 90, 40),
            // while a lone 90 becomes (90, 90, 90, 255).
            out[3] = channels == 2 ? in[1] : channels == 4 ? in[3] : 255;
        }
    }
    return image;
}

} // namespace

bool TextureFile::write(const QString& in, const QString& out)
{
    cv::Mat image;
    Zanther::FileInfo info;
    std::string failure;
    if (!ImageFileReader::read(in.toStdString(), image, info, ColorManagementSystem(), failure)) {
        qWarning() << "ImageIOManager::generateMipImageTIFFFile() - cannot read" << in;
        return false;
    }
    return write(image, out);
}

bool TextureFile::write(const cv::Mat& image, const QString& out)
{
    cv::Mat image8;
    // 65535 / 257 is exactly 255, so the full 16-bit range maps onto the full 8-bit one.
    image.convertTo(image8, CV_8U, 1.0 / 257.0);
    OIIO::ImageSpec spec(image8.cols, image8.rows, image8.channels(), OIIO::TypeDesc::UINT8);
    spec.attribute("oiio:ColorSpace", "sRGB");
    // Wraps the pixels of image8 without copying them, so image8 must stay alive and unchanged
    // until make_texture returns.
    const OIIO::ImageBuf source(spec, image8.data);

    OIIO::ImageSpec config;
    config.tile_width = kTileSize;
    config.tile_height = kTileSize;
    config.tile_depth = 1;
    config.format = OIIO::TypeDesc::UINT8;
    config.attribute("compression", "zip");
    config.attribute("maketx:fileformatname", "tiff");
    std::ostringstream messages;
    const bool ok = OIIO::ImageBufAlgo::make_texture(OIIO::ImageBufAlgo::MakeTxTexture, source, out.toStdString(), config,
                                                     &messages);
    if (!ok)
        qWarning() << "ImageIOManager::generateMipImageTIFFFile() - cannot write" << out << ":"
                   << QString::fromStdString(OIIO::geterror()) << QString::fromStdString(messages.str());
    return ok;
}

QImage TextureFile::read(const QString& path, const QSize& size, QSize& fullSize, int& levels)
{
    QFile file(path);
    // The QFile owns the descriptor and closes it when destroyed, so it has to outlive the inner
    // read.
    return read(file.open(QIODevice::ReadOnly) ? file.handle() : -1, path, size, fullSize, levels);
}

QImage TextureFile::read(int fd, const QString& path, const QSize& size, QSize& fullSize, int& levels)
{
    OIIO::ImageSpec config;
    // Keeps OpenImageIO from multiplying colour by alpha, since Format_RGBA8888 holds unmultiplied
    // colour.
    config.attribute("oiio:UnassociatedAlpha", 1);
    const BoundedImageInput input(fd >= 0 ? FileBytes::read(fd) : FileBytes(), path.toStdString(), config);
    if (!input) {
        qWarning() << "ImageIOManager::loadTexture() - cannot open" << path << ":" << QString::fromStdString(OIIO::geterror());
        return QImage();
    }
    const int count = levelCount(*input);
    const int level = levelFor(*input, size, count);
    const OIIO::ImageSpec spec = input->spec(0, level);
    std::string reason;
    // Measures the chosen level, not level 0, and does so before the sample buffer is allocated.
    if (!PixelBudget::fits(spec.width, spec.height, reason)) {
        qWarning() << "ImageIOManager::loadTexture() - not read:" << path << "-" << QString::fromStdString(reason);
        return QImage();
    }
    const int channels = std::clamp(spec.nchannels, 1, 4);
    std::vector<unsigned char> samples(size_t(spec.width) * size_t(spec.height) * size_t(channels));
    if (!ImageFileReader::readLevel(*input, level, channels, OIIO::TypeDesc::UINT8, samples.data(), reason)) {
        qWarning() << "ImageIOManager::loadTexture() - cannot read" << path << ":" << QString::fromStdString(reason);
        return QImage();
    }
    const OIIO::ImageSpec full = input->spec(0, 0);
    fullSize = QSize(full.width, full.height);
    levels = count;
    return rgbaImage(samples, spec.width, spec.height, channels);
}

} // namespace detail
} // namespace Imagecore
