#include "ESTexture.h"

#include "BoundedImageInput.h"
#include "BoundedImageReader.h"
#include "GLProg.h"
#include "GLThreadQueue.h"
#include "ImageIOManager.h"

#include <OpenImageIO/imageio.h>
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
            QOpenGLTexture* texture = adopted.release();
            Imagecore::detail::releaseGLObjects(
                owner, [texture](QOpenGLFunctions_3_3_Core*) { delete texture; }, nullptr);
            return;
        }
        const GLuint name = id;
        Imagecore::detail::releaseGLObjects(
            owner, [name](QOpenGLFunctions_3_3_Core* f) { f->glDeleteTextures(1, &name); }, nullptr);
    }
};

namespace {

// The image as 8-bit RGBA rows, read by QImage or else by OpenImageIO, on
// the file's bytes as far as the file holds them; none beyond the pixel
// budget.
QImage readImageFile(const QString& path)
{
    const auto notRead = [&path](const std::string& failure) {
        qWarning().noquote() << "ESTexture - not read:" << path << "-" << QString::fromStdString(failure);
        return QImage();
    };
    BoundedImageReader reader(path);
    const std::string refused = reader.refusal();
    if (!refused.empty())
        return notRead(refused);
    QImage image = reader.read();
    if (!image.isNull())
        return image;
    const Imagecore::detail::BoundedImageInput input(path.toStdString(), OIIO::ImageSpec());
    if (!input)
        return QImage();
    const OIIO::ImageSpec& info = input->spec();
    std::string failure;
    if (!ImageIOManager::fitsPixelBudget(QSize(info.width, info.height), failure))
        return notRead(failure);
    QImage rgba(info.width, info.height, QImage::Format_RGBA8888);
    rgba.fill(Qt::white);
    const int channels = std::min(info.nchannels, 4);
    const bool ok = input->read_image(0, 0, 0, channels, OIIO::TypeDesc::UINT8, rgba.bits(), 4,
                                      rgba.bytesPerLine());
    input->close();
    if (!ok)
        return QImage();
    if (channels < 3) {
        // Grey (and grey + alpha) fills all three colour channels.
        for (int y = 0; y < rgba.height(); ++y) {
            uchar* p = rgba.scanLine(y);
            for (int x = 0; x < rgba.width(); ++x, p += 4) {
                if (channels == 2)
                    p[3] = p[1];
                p[1] = p[2] = p[0];
            }
        }
    }
    return rgba;
}

} // namespace

ESTexture::ESTexture(QOpenGLTexture* texture)
{
    if (!texture)
        return;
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

    GLint prevTexture = 0, prevAlignment = 4, prevRowLength = 0, prevUnpack = 0;
    f->glGetIntegerv(GL_TEXTURE_BINDING_2D, &prevTexture);
    f->glGetIntegerv(GL_UNPACK_ALIGNMENT, &prevAlignment);
    f->glGetIntegerv(GL_UNPACK_ROW_LENGTH, &prevRowLength);
    f->glGetIntegerv(GL_PIXEL_UNPACK_BUFFER_BINDING, &prevUnpack);
    f->glGenTextures(1, &m_data->id);
    f->glBindTexture(GL_TEXTURE_2D, m_data->id);
    f->glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    f->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    f->glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba.bytesPerLine() / 4);
    f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba.width(), rgba.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                    rgba.constBits());
    if (generateMipmaps)
        f->glGenerateMipmap(GL_TEXTURE_2D);
    const GLint mag = linearFilter ? GL_LINEAR : GL_NEAREST;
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
    const QImage image = readImageFile(path);
    if (image.isNull()) {
        qWarning() << "ESTexture::ESTexture() - cannot read image file" << path;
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
