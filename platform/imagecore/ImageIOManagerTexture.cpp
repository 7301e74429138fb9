// ImageIOManager's GL textures, apart from the decoding sources (the reader
// is built without the GL classes).
#include "ImageIOManager.h"

#include "PictureReaderProcess.h"

#include <QDebug>

ESTexture ImageIOManager::loadTexture(const QString& path, const QSize& size, QSize& outSize, int& outCount,
                                      bool generateMipmaps, bool linearFilter)
{
    // Decoded in the picture reader: a texture file from outside (a
    // download) that crashes its decoder ends only this read.
    QImage level;
    QString failure;
    if (PictureReaderProcess::wholePictures().readTextureLevel(path, size, level, outSize, outCount, failure)
        != PictureReaderProcess::Outcome::Read) {
        qWarning().noquote() << "ImageIOManager::loadTexture() - not read:" << path << "-" << failure;
        return ESTexture();
    }
    return ESTexture(level, generateMipmaps, QOpenGLTexture::Repeat, linearFilter);
}
