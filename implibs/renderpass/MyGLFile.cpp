#include "MyGLFile.h"

#include "PictureReaderProcess.h"

#include <QDebug>
#include <QMap>
#include <cstdlib>
#include <memory>
#include <vector>

namespace mygl {
namespace file {

namespace {

// Decoded images by path, for the whole process. Used only on the
// image-server thread, so it takes no lock.
QMap<QString, QImage>& imageCache()
{
    static QMap<QString, QImage> cache;
    return cache;
}

// One 1/4, 2/4, 1/4 sweep along a line of n values, step apart, in place:
// the previous value used is the one already smoothed.
void smoothLine(float* line, int n, int step)
{
    const float first = line[0];
    const float second = line[step];
    float previous = (3.f * first + second) / 4.f;
    line[0] = previous;
    for (int i = 1; i < n - 1; ++i) {
        const float value = line[i * step];
        const float smoothed = (previous + 2.f * value + line[(i + 1) * step]) / 4.f;
        line[i * step] = smoothed;
        previous = smoothed;
    }
    float& last = line[(n - 1) * step];
    last = (3.f * last + previous) / 4.f;
}

std::vector<float> smoothNoise(int width, int height)
{
    std::srand(1);
    std::vector<float> field(size_t(width) * size_t(height));
    for (float& v : field)
        v = 2.f * float(std::rand()) / 2147483648.f - 0.5f;
    for (int y = 0; y < height; ++y)
        smoothLine(field.data() + size_t(y) * size_t(width), width, 1);
    for (int x = 0; x < width; ++x)
        smoothLine(field.data() + x, height, width);
    return field;
}

} // namespace

ESTexture load(const QString& path, QOpenGLTexture::WrapMode wrap)
{
    QImage image = imageCache()[path];
    if (image.isNull()) {
        // Decoded in the picture reader: a file from outside (a preset's
        // atlas or canvas, a downloaded thumbnail) ends only this load.
        QString failure;
        if (PictureReaderProcess::wholePictures().readTexture(path, image, failure)
            != PictureReaderProcess::Outcome::Read) {
            qDebug().noquote() << "mygl::file::load failed " + path + " - " + failure;
            return ESTexture();
        }
        imageCache()[path] = image;
    }
    return ESTexture(image, true, wrap, true);
}

ESTexture load(const QImage&, QOpenGLTexture::WrapMode)
{
    return ESTexture();
}

ESTexture loadNoise(int width, int height)
{
    if (width < 2 || height < 2) {
        qWarning() << "mygl::file::loadNoise() - sides must be at least 2, got" << width << height;
        return ESTexture();
    }
    const std::vector<float> field = smoothNoise(width, height);
    auto texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
    texture->setFormat(QOpenGLTexture::R32F);
    texture->setSize(width, height);
    texture->allocateStorage(QOpenGLTexture::Red, QOpenGLTexture::Float32);
    texture->setData(QOpenGLTexture::Red, QOpenGLTexture::Float32, field.data());
    texture->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
    texture->setWrapMode(QOpenGLTexture::Repeat);
    return ESTexture(texture.release());
}

} // namespace file
} // namespace mygl
