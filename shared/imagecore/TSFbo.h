#pragma once

#include "ImagecoreExport.h"

#include <QMetaType>
#include <QOpenGLFramebufferObject>
#include <QSize>
#include <QString>
#include <memory>
#include <opencv2/core.hpp>
#include <qopengl.h>

// A GPU image: a texture with its frame buffer, size, internal format, content
// uid, scale (relative to the full-size image) and name. A value type: copies
// share one buffer; assigning an empty TSFbo() releases a copy's share.
//
// Conventions: image row 0 (the top of the picture) is texture row v = 0 and
// clip-space y = -1; uploads and read-backs do not flip. New buffers are
// cleared to (0,0,0,0) (a depth buffer to 1). Textures sample linearly with
// clamp-to-edge and have no mip levels. The frame buffer belongs to the
// context that made the image: the last copy dropped there deletes the GL
// objects at once; dropped anywhere else, the deletion is queued for the
// image-server thread. Without a current context every operation logs a
// warning and does nothing (constructors then give an empty image).
class IMAGECORE_EXPORT TSFbo
{
public:
    TSFbo() = default;
    TSFbo(int width, int height, GLenum internalFormat,
          QOpenGLFramebufferObject::Attachment attachment = QOpenGLFramebufferObject::NoAttachment,
          float scale = 1.f);
    TSFbo(const QSize& size, GLenum internalFormat,
          QOpenGLFramebufferObject::Attachment attachment = QOpenGLFramebufferObject::NoAttachment,
          float scale = 1.f);
    // Uploads 8U/16U/32F images of 1 to 4 channels (RGB(A) order), integers
    // normalised to 0..1, rows as stored. Other depths give an empty image.
    TSFbo(const cv::Mat& image, GLenum internalFormat);

    bool isEmpty() const { return !m_buffer; }
    int width() const;
    int height() const;
    QSize size() const;
    GLenum internalFormat() const;
    GLuint texture() const;
    GLuint fbo() const;
    bool hasDepthAttachment() const;

    uint uid() const { return m_uid; }
    void setUid(uint uid) { m_uid = uid; }
    float scale() const { return m_scale; }
    void setScale(float scale) { m_scale = scale; }
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    // Make this the draw (and read) target; release() restores the previous
    // targets and viewport of the last bind() on this copy.
    void bind();
    void bindViewport();
    void release();

    // Deep copy: a new buffer with the same pixels, size, format, uid, scale and name.
    TSFbo clone() const;
    // Resamples the whole image into the whole target (linear); target keeps its format.
    void scaleTo(TSFbo& target) const;

    // Reads the image back (rows in the texture's v order). rgbOrder false gives BGR(A).
    // An 8-bit image read into 16 bits holds each level k as k x 257.
    cv::Mat dataToMat(int cvType, bool rgbOrder = true, bool flipRows = false) const;
    // Reads into out's depth and channel count; an empty out becomes CV_32F with
    // the format's channel count. out is reallocated when its size differs.
    static void fboToMat(const TSFbo& image, cv::Mat& out, bool rgbOrder = true, bool flipRows = false);
    static void fboToMat(GLuint framebuffer, const QSize& size, cv::Mat& out, bool rgbOrder = true, bool flipRows = false);

    // Copies the whole source into the whole destination, scaling to its size.
    static void blitFramebuffer(TSFbo* dst, const TSFbo* src, GLbitfield mask, GLenum filter);
    static void blitFramebuffer(TSFbo& dst, const TSFbo& src, GLbitfield mask, GLenum filter);

    // Lets the driver free the images released so far: Mesa's software
    // renderer keeps every image its last few command batches used until those
    // batches are reused, so a few empty batches are submitted. Waits for the
    // work before; call between stages, with the GL context current.
    static void flushReleased();

    bool operator==(const TSFbo& other) const { return m_buffer == other.m_buffer; }
    bool operator!=(const TSFbo& other) const { return m_buffer != other.m_buffer; }

    struct Buffer;

private:
    std::shared_ptr<Buffer> m_buffer;
    uint m_uid = 0;
    float m_scale = 1.f;
    QString m_name;
    // What bind() replaced, for release().
    GLint m_prevDrawFbo = -1;
    GLint m_prevReadFbo = 0;
    GLint m_prevViewport[4] = {0, 0, 0, 0};
};

Q_DECLARE_METATYPE(TSFbo)
