/*
 * Holds a 2D texture, either adopted from a QOpenGLTexture or uploaded from an image or a picture
 * file. The name, size and owning context sit in one shared record, whose destructor hands the
 * deletion to releaseGLObjects. A failed or null construction leaves no record, which then reads
 * as texture 0 of size 0 x 0.
 */
#include "ESTexture.h"

#include "GLProg.h"
#include "GLThreadQueue.h"
#include "PictureReaderProcess.h"

#include <QDebug>
#include <QOpenGLFunctions_3_3_Core>

using Imagecore::detail::GLObjectOwner;

struct ESTexture::Data
{
    GLuint id = 0;
    QSize size;
    GLObjectOwner owner;
    // Set when the texture came as a QOpenGLTexture, which then deletes it.
    std::unique_ptr<QOpenGLTexture> adopted;

    ~Data()
    {
        if (adopted) {
            // The lambda takes over the raw pointer, so the unique_ptr must let go first;
            // otherwise the texture would be deleted twice.
            QOpenGLTexture* texture = adopted.release();
            Imagecore::detail::releaseGLObjects(
                owner, [texture](QOpenGLFunctions_3_3_Core*) { delete texture; }, nullptr);
            return;
        }
        // Copied so that the lambda does not refer to this Data, which is being destroyed.
        const GLuint name = id;
        Imagecore::detail::releaseGLObjects(
            owner, [name](QOpenGLFunctions_3_3_Core* f) { f->glDeleteTextures(1, &name); }, nullptr);
    }
};

ESTexture::ESTexture(QOpenGLTexture* texture)
{
    if (!texture)
        return;
    // Takes ownership: the caller must not delete the texture afterwards.
    m_data = std::make_shared<Data>();
    m_data->id = texture->textureId();
    m_data->size = QSize(texture->width(), texture->height());
    m_data->owner = GLObjectOwner::current();
    m_data->adopted.reset(texture);
}

ESTexture::ESTexture(const QImage& image, bool generateMipmaps, QOpenGLTexture::WrapMode wrap, bool linearFilter)
{
    if (image.isNull())
        return;
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    if (!f) {
        qWarning() << "ESTexture::ESTexture() - no current OpenGL 3.3 core context";
        return;
    }
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    m_data = std::make_shared<Data>();
    m_data->size = rgba.size();
    m_data->owner = GLObjectOwner::current();

    // The caller's binding and unpack settings are saved here and put back at the end, so an
    // upload in the middle of other drawing does not disturb it.
    GLint prevTexture = 0, prevAlignment = 4, prevRowLength = 0, prevUnpack = 0;
    f->glGetIntegerv(GL_TEXTURE_BINDING_2D, &prevTexture);
    f->glGetIntegerv(GL_UNPACK_ALIGNMENT, &prevAlignment);
    f->glGetIntegerv(GL_UNPACK_ROW_LENGTH, &prevRowLength);
    f->glGetIntegerv(GL_PIXEL_UNPACK_BUFFER_BINDING, &prevUnpack);
    f->glGenTextures(1, &m_data->id);
    f->glBindTexture(GL_TEXTURE_2D, m_data->id);
    // With an unpack buffer bound, glTexImage2D would read the pixel pointer as an offset into
    // that buffer.
    f->glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    f->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Row length counts pixels, not bytes: a 400-byte line is 100 RGBA pixels.
    f->glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba.bytesPerLine() / 4);
    f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba.width(), rgba.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                    rgba.constBits());
    if (generateMipmaps)
        f->glGenerateMipmap(GL_TEXTURE_2D);
    const GLint mag = linearFilter ? GL_LINEAR : GL_NEAREST;
    // A mipmap filter is chosen just when the levels exist; without them the texture would be
    // incomplete and could not be sampled properly.
    const GLint min = !generateMipmaps ? mag : (linearFilter ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(wrap));
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(wrap));
    if (!generateMipmaps)
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    f->glPixelStorei(GL_UNPACK_ALIGNMENT, prevAlignment);
    f->glPixelStorei(GL_UNPACK_ROW_LENGTH, prevRowLength);
    f->glBindBuffer(GL_PIXEL_UNPACK_BUFFER, GLuint(prevUnpack));
    f->glBindTexture(GL_TEXTURE_2D, GLuint(prevTexture));
}

ESTexture::ESTexture(const QString& path, bool generateMipmaps, GLenum wrap)
{
    QImage image;
    QString failure;
    // The decoded image goes through the QImage constructor, so this one needs a current context
    // too.
    if (PictureReaderProcess::wholePictures().readTexture(path, image, failure)
        != PictureReaderProcess::Outcome::Read) {
        qWarning().noquote() << "ESTexture::ESTexture() - cannot read image file" << path << "-" << failure;
        return;
    }
    *this = ESTexture(image, generateMipmaps, QOpenGLTexture::WrapMode(wrap), true);
}

GLuint ESTexture::textureId() const
{
    return m_data ? m_data->id : 0;
}

QSize ESTexture::size() const
{
    return m_data ? m_data->size : QSize(0, 0);
}
