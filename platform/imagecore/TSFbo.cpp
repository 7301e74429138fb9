/*
 * Keeps an OpenGL texture with a framebuffer around it and moves pixels between it, cv::Mat and
 * other framebuffers. The constructors get their storage from makeBuffer(), whose null result
 * leaves an empty image: sizes and GL names read as 0 and drawing calls return early. Uploads,
 * clears, blits and read-backs run inside small scope objects that put the caller's GL state back,
 * while bind() and release() carry that state in the image itself and so must be paired. GL work
 * needs a current 3.3 core context on the calling thread.
 */
#include "TSFbo.h"

#include "GLFormat.h"
#include "GLProg.h"
#include "GLThreadQueue.h"
#include "PackedFloatPixels.h"
#include "TGLDriverLock.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <opencv2/core.hpp>
#ifdef __GLIBC__
#include <malloc.h>
#endif

using Imagecore::detail::GLObjectOwner;

// The GL objects of one image, held through a shared_ptr: they are given up when the last holder
// lets go. A depth of 0 means the image was made without a depth attachment.
struct TSFbo::Buffer
{
    GLuint texture = 0;
    GLuint fbo = 0;
    GLuint depth = 0;
    QSize size;
    GLenum format = 0;
    QOpenGLFramebufferObject::Attachment attachment = QOpenGLFramebufferObject::NoAttachment;
    GLObjectOwner owner;

    ~Buffer()
    {
        // The lambdas capture copies of the names rather than this, so they do not depend on the
        // Buffer still existing when they run. There are two of them because textures and
        // renderbuffers are shared between contexts of a share group, while a framebuffer object
        // belongs to the one context that made it.
        const GLuint tex = texture, rb = depth, fb = fbo;
        Imagecore::detail::releaseGLObjects(
            owner,
            [tex, rb](QOpenGLFunctions_3_3_Core* f) {
                if (tex)
                    f->glDeleteTextures(1, &tex);
                if (rb)
                    f->glDeleteRenderbuffers(1, &rb);
            },
            [fb](QOpenGLFunctions_3_3_Core* f) {
                if (fb)
                    f->glDeleteFramebuffers(1, &fb);
            });
    }
};

namespace {

// Warns with the caller's name and returns null when no context is usable, so callers test the
// result before their first GL call.
QOpenGLFunctions_3_3_Core* requireFuncs(const char* where)
{
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    if (!f)
        qWarning() << where << "- no current OpenGL 3.3 core context";
    return f;
}

// Clears and blits must reach the whole buffer whatever the caller's scissor
// and write masks are.
class FullWriteState
{
public:
    // The constructor reads the old state before it changes anything. The same context must still
    // be current when the object is destroyed, as the destructor writes through the stored
    // function table.
    explicit FullWriteState(QOpenGLFunctions_3_3_Core* f) : m_f(f)
    {
        m_scissor = f->glIsEnabled(GL_SCISSOR_TEST);
        f->glGetBooleanv(GL_COLOR_WRITEMASK, m_colorMask);
        f->glGetBooleanv(GL_DEPTH_WRITEMASK, &m_depthMask);
        f->glDisable(GL_SCISSOR_TEST);
        f->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        f->glDepthMask(GL_TRUE);
    }
    ~FullWriteState()
    {
        if (m_scissor)
            m_f->glEnable(GL_SCISSOR_TEST);
        m_f->glColorMask(m_colorMask[0], m_colorMask[1], m_colorMask[2], m_colorMask[3]);
        m_f->glDepthMask(m_depthMask);
    }

private:
    QOpenGLFunctions_3_3_Core* m_f;
    GLboolean m_scissor = GL_FALSE;
    GLboolean m_colorMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    GLboolean m_depthMask = GL_TRUE;
};

// Binds the frame buffers for the scope and restores the caller's afterwards.
class FramebufferScope
{
public:
    // Draw and read bindings are saved separately because the caller may have a different
    // framebuffer on each. Code that only reads passes 0 for draw.
    FramebufferScope(QOpenGLFunctions_3_3_Core* f, GLuint draw, GLuint read) : m_f(f)
    {
        f->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_draw);
        f->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &m_read);
        f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
        f->glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
    }
    ~FramebufferScope()
    {
        m_f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(m_draw));
        m_f->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(m_read));
    }

private:
    QOpenGLFunctions_3_3_Core* m_f;
    GLint m_draw = 0;
    GLint m_read = 0;
};

// Pixel transfers from client memory: tight rows, no pixel buffer bound.
class PixelStoreScope
{
public:
    // pack selects the read-back settings, otherwise the upload settings are changed. rowLength
    // counts pixels, not bytes, and 0 means rows as long as the transferred width.
    PixelStoreScope(QOpenGLFunctions_3_3_Core* f, bool pack, int rowLength) : m_f(f), m_pack(pack)
    {
        f->glGetIntegerv(pack ? GL_PACK_ALIGNMENT : GL_UNPACK_ALIGNMENT, &m_alignment);
        f->glGetIntegerv(pack ? GL_PACK_ROW_LENGTH : GL_UNPACK_ROW_LENGTH, &m_rowLength);
        f->glGetIntegerv(pack ? GL_PIXEL_PACK_BUFFER_BINDING : GL_PIXEL_UNPACK_BUFFER_BINDING, &m_buffer);
        // With a pixel buffer bound, GL would take the client pointer as an offset into that
        // buffer.
        f->glBindBuffer(pack ? GL_PIXEL_PACK_BUFFER : GL_PIXEL_UNPACK_BUFFER, 0);
        // Alignment 1 keeps GL from padding rows: 5 pixels of 3 bytes take 15 bytes, but with the
        // default of 4 GL would step 16 and skew the image.
        f->glPixelStorei(pack ? GL_PACK_ALIGNMENT : GL_UNPACK_ALIGNMENT, 1);
        f->glPixelStorei(pack ? GL_PACK_ROW_LENGTH : GL_UNPACK_ROW_LENGTH, rowLength);
    }
    ~PixelStoreScope()
    {
        m_f->glPixelStorei(m_pack ? GL_PACK_ALIGNMENT : GL_UNPACK_ALIGNMENT, m_alignment);
        m_f->glPixelStorei(m_pack ? GL_PACK_ROW_LENGTH : GL_UNPACK_ROW_LENGTH, m_rowLength);
        m_f->glBindBuffer(m_pack ? GL_PIXEL_PACK_BUFFER : GL_PIXEL_UNPACK_BUFFER, GLuint(m_buffer));
    }

private:
    QOpenGLFunctions_3_3_Core* m_f;
    bool m_pack;
    GLint m_alignment = 4;
    GLint m_rowLength = 0;
    GLint m_buffer = 0;
};

// Returns 0 for a depth with no transfer type here, such as CV_64F; callers treat that as
// unsupported.
GLenum glTypeOfDepth(int cvDepth)
{
    switch (cvDepth) {
    case CV_8U: return GL_UNSIGNED_BYTE;
    case CV_16U: return GL_UNSIGNED_SHORT;
    case CV_32F: return GL_FLOAT;
    default: return 0;
    }
}

// Describes client pixels for makeBuffer(). The defaults, with null data, make it allocate storage
// without filling it. The struct does not own the data, which has to stay alive until makeBuffer()
// returns.
struct Upload
{
    const void* data = nullptr;
    GLenum format = GL_RGBA;
    GLenum type = GL_FLOAT;
    int rowLength = 0;
};

// Sets colour to zero and, where attached, depth to 1, the far end of the range, and stencil to 0.
void clearBuffer(QOpenGLFunctions_3_3_Core* f, const TSFbo::Buffer& b)
{
    FramebufferScope scope(f, b.fbo, b.fbo);
    FullWriteState writeAll(f);
    const GLfloat zero[4] = {0.f, 0.f, 0.f, 0.f};
    f->glClearBufferfv(GL_COLOR, 0, zero);
    // A combined attachment is cleared in one call that takes both values; a plain depth
    // attachment goes through the float variant.
    if (b.attachment == QOpenGLFramebufferObject::CombinedDepthStencil)
        f->glClearBufferfi(GL_DEPTH_STENCIL, 0, 1.f, 0);
    else if (b.attachment == QOpenGLFramebufferObject::Depth) {
        const GLfloat one = 1.f;
        f->glClearBufferfv(GL_DEPTH, 0, &one);
    }
}

// Creates texture, optional renderbuffer and framebuffer, and returns null when there is no
// context, the size is unusable or the framebuffer is incomplete. The caller's texture,
// renderbuffer and framebuffer bindings are restored on the way.
std::shared_ptr<TSFbo::Buffer> makeBuffer(const QSize& size, GLenum internalFormat,
                                          QOpenGLFramebufferObject::Attachment attachment,
                                          const Upload& upload = Upload())
{
    static const int metaTypeId = qRegisterMetaType<TSFbo>("TSFbo");
    Q_UNUSED(metaTypeId)

    QOpenGLFunctions_3_3_Core* f = requireFuncs("TSFbo::TSFbo()");
    if (!f)
        return nullptr;
    GLint maxSize = 0;
    f->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // A zero or negative side gives null quietly, as an ordinary empty image; only a size above
    // the limit is reported. With a limit of 16384, 0 x 50 is silent and 20000 x 50 warns.
    if (size.width() <= 0 || size.height() <= 0 || size.width() > maxSize || size.height() > maxSize) {
        if (!size.isEmpty())
            qWarning() << "TSFbo::TSFbo() - size not supported:" << size << "max" << maxSize;
        return nullptr;
    }

    auto b = std::make_shared<TSFbo::Buffer>();
    b->size = size;
    b->format = internalFormat;
    b->attachment = attachment;
    // Recorded while the creating context is current, since ~Buffer() hands it to
    // releaseGLObjects() along with the names.
    b->owner = GLObjectOwner::current();

    GLint prevTexture = 0;
    f->glGetIntegerv(GL_TEXTURE_BINDING_2D, &prevTexture);
    f->glGenTextures(1, &b->texture);
    f->glBindTexture(GL_TEXTURE_2D, b->texture);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only level 0 is ever allocated. Capping the range there keeps the texture complete even if
    // someone later sets a mipmapping filter.
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    {
        // The row length matters only when data is given; with null data glTexImage2D just
        // reserves storage.
        PixelStoreScope store(f, false, upload.rowLength);
        f->glTexImage2D(GL_TEXTURE_2D, 0, GLint(internalFormat), size.width(), size.height(), 0,
                        upload.format, upload.type, upload.data);
    }
    f->glBindTexture(GL_TEXTURE_2D, GLuint(prevTexture));

    // The renderbuffer must match the texture's size and be created before the framebuffer that
    // attaches it.
    if (attachment != QOpenGLFramebufferObject::NoAttachment) {
        GLint prevRb = 0;
        f->glGetIntegerv(GL_RENDERBUFFER_BINDING, &prevRb);
        f->glGenRenderbuffers(1, &b->depth);
        f->glBindRenderbuffer(GL_RENDERBUFFER, b->depth);
        f->glRenderbufferStorage(GL_RENDERBUFFER,
                                 attachment == QOpenGLFramebufferObject::CombinedDepthStencil ? GL_DEPTH24_STENCIL8
                                                                                             : GL_DEPTH_COMPONENT24,
                                 size.width(), size.height());
        f->glBindRenderbuffer(GL_RENDERBUFFER, GLuint(prevRb));
    }

    f->glGenFramebuffers(1, &b->fbo);
    GLenum status = 0;
    {
        FramebufferScope scope(f, b->fbo, b->fbo);
        f->glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, b->texture, 0);
        if (b->depth)
            f->glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER,
                                         attachment == QOpenGLFramebufferObject::CombinedDepthStencil
                                             ? GL_DEPTH_STENCIL_ATTACHMENT
                                             : GL_DEPTH_ATTACHMENT,
                                         GL_RENDERBUFFER, b->depth);
        // Checked while the new framebuffer is still bound, because the scope's end puts the
        // caller's back.
        status = f->glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER);
    }
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        qWarning() << "TSFbo::TSFbo() - frame buffer incomplete for format" << Qt::hex << internalFormat
                   << "status" << status;
        // Dropping the only shared_ptr runs ~Buffer(), which gives up the names generated so far.
        return nullptr;
    }
    // Fresh storage has undefined contents, so it is cleared. An upload writes every texel, and
    // the matrix constructor asks for no depth attachment, so nothing is left undefined there.
    if (!upload.data)
        clearBuffer(f, *b);
    return b;
}

} // namespace

TSFbo::TSFbo(int width, int height, GLenum internalFormat, QOpenGLFramebufferObject::Attachment attachment,
             float scale)
    : TSFbo(QSize(width, height), internalFormat, attachment, scale)
{
}

TSFbo::TSFbo(const QSize& size, GLenum internalFormat, QOpenGLFramebufferObject::Attachment attachment,
             float scale)
    : m_buffer(makeBuffer(size, internalFormat, attachment)), m_scale(scale)
{
}

// Uploads a matrix in its own row order, without a flip. An empty matrix, an unsupported depth or
// more than four channels leaves the image empty.
TSFbo::TSFbo(const cv::Mat& image, GLenum internalFormat)
{
    if (image.empty())
        return;
    Upload upload;
    upload.type = glTypeOfDepth(image.depth());
    if (!upload.type || image.channels() > 4) {
        qWarning() << "TSFbo::TSFbo() - unsupported matrix type" << image.type();
        return;
    }
    upload.format = Imagecore::detail::pixelFormat(image.channels(), true);
    upload.data = image.data;
    // The step is in bytes and GL wants pixels. A 100-column view into a 640-column matrix of
    // 3-byte pixels has a step of 1920, giving 1920 / 3 = 640, so GL skips the columns outside the
    // view.
    upload.rowLength = int(image.step[0] / image.elemSize());
    // Declared outside the if because upload.data points into it until makeBuffer() has read the
    // pixels.
    cv::Mat texels;
    if (PackedFloatPixels::uploads(image, internalFormat)) {
        texels = PackedFloatPixels::packed(image);
        upload = {texels.data, GL_RGB, GL_UNSIGNED_INT_10F_11F_11F_REV, texels.cols};
    }
    m_buffer = makeBuffer(QSize(image.cols, image.rows), internalFormat, QOpenGLFramebufferObject::NoAttachment,
                          upload);
}

int TSFbo::width() const { return m_buffer ? m_buffer->size.width() : 0; }
int TSFbo::height() const { return m_buffer ? m_buffer->size.height() : 0; }
QSize TSFbo::size() const { return m_buffer ? m_buffer->size : QSize(); }
GLenum TSFbo::internalFormat() const { return m_buffer ? m_buffer->format : 0; }
GLuint TSFbo::texture() const { return m_buffer ? m_buffer->texture : 0; }
GLuint TSFbo::fbo() const { return m_buffer ? m_buffer->fbo : 0; }
bool TSFbo::hasDepthAttachment() const { return m_buffer && m_buffer->depth != 0; }

// Remembers the caller's framebuffers and viewport, then binds this image for drawing and reading.
// There is one saved set per object, so a second bind() before release() replaces it with the
// image's own binding. The viewport itself stays as it was; use bindViewport() to fit it to the
// image.
void TSFbo::bind()
{
    QOpenGLFunctions_3_3_Core* f = requireFuncs("TSFbo::bind()");
    if (!f || !m_buffer)
        return;
    TGLDriverLock::letIn(); // each pass of a long request lets a frame in
    f->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_prevDrawFbo);
    f->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &m_prevReadFbo);
    f->glGetIntegerv(GL_VIEWPORT, m_prevViewport);
    f->glBindFramebuffer(GL_FRAMEBUFFER, m_buffer->fbo);
}

void TSFbo::bindViewport()
{
    bind();
    // The context and buffer are tested again because bind() returns nothing to tell that it gave
    // up early.
    if (QOpenGLFunctions_3_3_Core* f = GLProg::funcs(); f && m_buffer)
        f->glViewport(0, 0, width(), height());
}

// Undoes the last bind(), including the viewport, even when bind() was called without
// bindViewport().
void TSFbo::release()
{
    QOpenGLFunctions_3_3_Core* f = requireFuncs("TSFbo::release()");
    if (!f || !m_buffer)
        return;
    // A negative value means no saved state, as after an earlier release(). The fallback asks the
    // context for its default framebuffer, which need not be 0, and leaves the viewport alone.
    if (m_prevDrawFbo < 0) {
        f->glBindFramebuffer(GL_FRAMEBUFFER, QOpenGLContext::currentContext()->defaultFramebufferObject());
        return;
    }
    f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(m_prevDrawFbo));
    f->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(m_prevReadFbo));
    f->glViewport(m_prevViewport[0], m_prevViewport[1], m_prevViewport[2], m_prevViewport[3]);
    m_prevDrawFbo = -1;
}

// Makes an independent image with the same uid, scale and name. Only colour is copied: a depth
// attachment is created anew and holds its cleared values, not the source's depth.
TSFbo TSFbo::clone() const
{
    TSFbo copy;
    if (!m_buffer)
        return copy;
    copy.m_buffer = makeBuffer(size(), internalFormat(), m_buffer->attachment);
    copy.m_uid = m_uid;
    copy.m_scale = m_scale;
    copy.m_name = m_name;
    blitFramebuffer(copy, *this, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return copy;
}

// Stretches the whole image over the whole target with linear filtering; the proportions follow
// the target.
void TSFbo::scaleTo(TSFbo& target) const
{
    blitFramebuffer(target, *this, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

// Returns a matrix of the requested type, 0 x 0 for an empty image. It picks one of three routes:
// packed float texels read raw and unpacked here, 8-bit formats widened exactly to 16 bits, and a
// plain glReadPixels for the rest.
cv::Mat TSFbo::dataToMat(int cvType, bool rgbOrder, bool flipRows) const
{
    cv::Mat out(height(), width(), cvType);
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    // The packed route needs RGB order because GL accepts this packed type only together with
    // GL_RGB.
    if (f && m_buffer && rgbOrder && PackedFloatPixels::reads(internalFormat(), cvType)) {
        cv::Mat texels(height(), width(), CV_32SC1);
        {
            FramebufferScope scope(f, 0, fbo());
            PixelStoreScope store(f, true, texels.cols);
            f->glReadBuffer(GL_COLOR_ATTACHMENT0);
            f->glReadPixels(0, 0, width(), height(), GL_RGB, GL_UNSIGNED_INT_10F_11F_11F_REV, texels.data);
        }
        PackedFloatPixels::unpack(f, texels, out);
        if (flipRows)
            cv::flip(out, out, 0);
    } else if (m_buffer && CV_MAT_DEPTH(cvType) == CV_16U && Imagecore::detail::isEightBitNormalized(internalFormat())) {
        // Each level k becomes exactly k x 257, whatever the driver's conversion.
        cv::Mat levels(height(), width(), CV_MAKETYPE(CV_8U, CV_MAT_CN(cvType)));
        // Reads 8-bit levels first, with the order and flip already applied, so only the widening
        // is left.
        fboToMat(fbo(), size(), levels, rgbOrder, flipRows);
        // The factor maps the full range onto the full range: 255 x 257 = 65535, and 128 becomes
        // 32896.
        levels.convertTo(out, CV_16U, 257.0);
    } else if (m_buffer) {
        fboToMat(fbo(), size(), out, rgbOrder, flipRows);
    }
    return out;
}

// An empty image empties the output, so no old pixels remain in it. A matrix that already has a
// type keeps it; an empty one becomes float with as many channels as formatChannels() gives.
void TSFbo::fboToMat(const TSFbo& image, cv::Mat& out, bool rgbOrder, bool flipRows)
{
    if (image.isEmpty()) {
        out.release();
        return;
    }
    if (out.empty())
        out.create(image.height(), image.width(),
                   CV_MAKETYPE(CV_32F, Imagecore::detail::formatChannels(image.internalFormat())));
    fboToMat(image.fbo(), image.size(), out, rgbOrder, flipRows);
}

// Reads colour attachment 0 of a framebuffer. Without a context, or with an empty size or
// unsupported type, the matrix is left untouched.
void TSFbo::fboToMat(GLuint framebuffer, const QSize& size, cv::Mat& out, bool rgbOrder, bool flipRows)
{
    QOpenGLFunctions_3_3_Core* f = requireFuncs("TSFbo::fboToMat()");
    if (!f || size.isEmpty())
        return;
    const int type = out.empty() ? CV_32FC4 : out.type();
    const GLenum glType = glTypeOfDepth(CV_MAT_DEPTH(type));
    if (!glType || CV_MAT_CN(type) > 4) {
        qWarning() << "TSFbo::fboToMat() - unsupported matrix type" << type;
        return;
    }
    // Reallocates only when the size differs, so a matching matrix, even a view into a larger one,
    // is written in place.
    if (out.rows != size.height() || out.cols != size.width())
        out.create(size.height(), size.width(), type);
    {
        FramebufferScope scope(f, 0, framebuffer);
        // For a view, the row length spans the parent's full row, so pixels beside the view are
        // not overwritten.
        PixelStoreScope store(f, true, int(out.step[0] / out.elemSize()));
        f->glReadBuffer(GL_COLOR_ATTACHMENT0);
        f->glReadPixels(0, 0, size.width(), size.height(),
                        Imagecore::detail::pixelFormat(out.channels(), rgbOrder), glType, out.data);
    }
    // GL returns the bottom row first; flipping puts the top row first for callers that want it.
    if (flipRows)
        cv::flip(out, out, 0);
}

// Copies the whole source over the whole destination, scaling when sizes differ: 1920 x 1080 into
// 960 x 540 halves each side. GL accepts depth or stencil bits in the mask only with GL_NEAREST.
void TSFbo::blitFramebuffer(TSFbo* dst, const TSFbo* src, GLbitfield mask, GLenum filter)
{
    if (!dst || !src || dst->isEmpty() || src->isEmpty()) {
        qWarning() << "TSFbo::blitFramebuffer() - empty source or destination";
        return;
    }
    // Compares the shared buffers, not the object addresses, so two TSFbo objects holding the same
    // image are caught as well. GL leaves overlapping copies within one image undefined.
    if (dst->m_buffer == src->m_buffer) {
        qWarning() << "TSFbo::blitFramebuffer() - source and destination are one image";
        return;
    }
    QOpenGLFunctions_3_3_Core* f = requireFuncs("TSFbo::blitFramebuffer()");
    if (!f)
        return;
    FramebufferScope scope(f, dst->fbo(), src->fbo());
    FullWriteState writeAll(f);
    f->glReadBuffer(GL_COLOR_ATTACHMENT0);
    f->glBlitFramebuffer(0, 0, src->width(), src->height(), 0, 0, dst->width(), dst->height(), mask, filter);
}

// Pushes small batches through the driver and waits for them, then lets the C library hand back
// freed heap pages.
void TSFbo::flushReleased()
{
    // Four were enough on llvmpipe, whatever the batches before held.
    constexpr int kBatches = 4;
    QOpenGLFunctions_3_3_Core* f = requireFuncs("TSFbo::flushReleased()");
    // A target of its own gives the batches something to clear without touching the caller's
    // images.
    const TSFbo pixel(1, 1, GL_RGBA8);
    if (!f || pixel.isEmpty())
        return;
    FramebufferScope scope(f, pixel.fbo(), pixel.fbo());
    FullWriteState writeAll(f);
    const GLfloat zero[4] = {0.f, 0.f, 0.f, 0.f};
    // Finishes work already queued before the batches start. The second wait, after the loop,
    // ensures they are done before the heap is trimmed.
    f->glFinish();
    for (int batch = 0; batch < kBatches; ++batch) {
        f->glClearBufferfv(GL_COLOR, 0, zero);
        f->glFlush();
    }
    f->glFinish();
#ifdef __GLIBC__
    // Images below the C library's mapping threshold live in its heap, whose
    // freed pages it keeps otherwise.
    malloc_trim(0);
#endif
}

void TSFbo::blitFramebuffer(TSFbo& dst, const TSFbo& src, GLbitfield mask, GLenum filter)
{
    blitFramebuffer(&dst, &src, mask, filter);
}
