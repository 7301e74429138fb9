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
// cleared to (0,0,0,0). GL objects are deleted on the image-server thread with
// its context current (a copy dropped elsewhere queues the deletion there).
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
    // Uploads 8U/16U/32F images of 1, 3 or 4 channels, normalised to 0..1.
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

    // Make this the draw target; release() restores the previous target and viewport.
    void bind();
    void bindViewport();
    void release();

    TSFbo clone() const;
    void scaleTo(TSFbo& target) const;

    // Reads the image back (rows in the texture's v order). rgbOrder false gives BGR(A).
    cv::Mat dataToMat(int cvType, bool rgbOrder = true, bool flipRows = false) const;
    static void fboToMat(const TSFbo& image, cv::Mat& out, bool rgbOrder = true, bool flipRows = false);
    static void fboToMat(GLuint framebuffer, const QSize& size, cv::Mat& out, bool rgbOrder = true, bool flipRows = false);

    // Copies the whole source into the whole destination, scaling to its size.
    static void blitFramebuffer(TSFbo* dst, const TSFbo* src, GLbitfield mask, GLenum filter);
    static void blitFramebuffer(TSFbo& dst, const TSFbo& src, GLbitfield mask, GLenum filter);

    bool operator==(const TSFbo& other) const { return m_buffer == other.m_buffer; }
    bool operator!=(const TSFbo& other) const { return m_buffer != other.m_buffer; }

    struct Buffer;

private:
    std::shared_ptr<Buffer> m_buffer;
    uint m_uid = 0;
    float m_scale = 1.f;
    QString m_name;
};

Q_DECLARE_METATYPE(TSFbo)
