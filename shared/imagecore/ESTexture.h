#pragma once

#include "ImagecoreExport.h"

#include <QImage>
#include <QOpenGLTexture>
#include <QSize>
#include <QString>
#include <memory>
#include <qopengl.h>

// A GL texture value: copies share the texture, the last copy deletes it (on a
// thread whose context shares it; elsewhere the deletion is queued for the
// image-server thread). Empty (default or from a null QOpenGLTexture*): id 0,
// size 0x0. Uploads do not flip: image row 0 is texture row v = 0. The uid
// belongs to each copy, like TSFbo's.
class IMAGECORE_EXPORT ESTexture
{
public:
    ESTexture() = default;
    // Takes ownership of the texture; null gives an empty value.
    explicit ESTexture(QOpenGLTexture* texture);
    // An RGBA8 texture of the image, with wrap on S and T and linear (or nearest)
    // filtering, mip-mapped on request. A null image gives an empty value.
    ESTexture(const QImage& image, bool generateMipmaps, QOpenGLTexture::WrapMode wrap, bool linearFilter);
    // Reads the file in the picture reader (whatever QImage reads, else
    // OpenImageIO; PictureReaderProcess::readTexture), linear filtering. An
    // unreadable file, or one whose reader stopped, is logged and gives an
    // empty value.
    ESTexture(const QString& path, bool generateMipmaps, GLenum wrap);

    bool isEmpty() const { return textureId() == 0; }
    GLuint textureId() const;
    GLuint texture() const { return textureId(); }
    int width() const { return size().width(); }
    int height() const { return size().height(); }
    QSize size() const;

    uint uid() const { return m_uid; }
    void setUid(uint uid) { m_uid = uid; }

    bool operator==(const ESTexture& other) const { return m_data == other.m_data; }
    bool operator!=(const ESTexture& other) const { return m_data != other.m_data; }

    struct Data;

private:
    std::shared_ptr<Data> m_data;
    uint m_uid = 0;
};
