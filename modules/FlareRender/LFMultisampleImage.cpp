/*
 * Gives antialiased drawing by rendering into a multisampled texture and then reducing it to one
 * value per pixel in an ordinary frame buffer. A caller binds the image, draws, then resolves; the
 * resolve either lets the driver blit or runs a shader over the samples. Which of the two Auto
 * takes is found by one real trial blit, remembered on the current context. Both ways leave the
 * target bound as the draw frame buffer.
 */
#include "LFMultisampleImage.h"

#include "GLProg.h"
#include "GLVertices.h"
#include "LFEdition.h"
#include "TSFbo.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QVariant>

LFMultisampleImage::LFMultisampleImage(QSize size, int samples, GLenum internalFormat)
    : m_size(size)
    , m_format(internalFormat)
{
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    f->glGenTextures(1, &m_texture);
    f->glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, m_texture);
    f->glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, internalFormat, size.width(), size.height(),
                               GL_TRUE);
    // The driver may round the asked count up, so the real one is read back; averageInto hands it
    // to the shader as sampleCount.
    f->glGetTexLevelParameteriv(GL_TEXTURE_2D_MULTISAMPLE, 0, GL_TEXTURE_SAMPLES, &m_samples);
    f->glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    f->glGenFramebuffers(1, &m_fbo);
    f->glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    f->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, m_texture, 0);
    f->glClearColor(0.f, 0.f, 0.f, 1.f);
    f->glClear(GL_COLOR_BUFFER_BIT);
}

LFMultisampleImage::~LFMultisampleImage()
{
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    f->glDeleteFramebuffers(1, &m_fbo);
    f->glDeleteTextures(1, &m_texture);
}

void LFMultisampleImage::bindViewport()
{
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    f->glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    f->glViewport(0, 0, m_size.width(), m_size.height());
}

void LFMultisampleImage::resolveInto(const LFEdition& edition, TSFbo& target, Resolve how)
{
    if (how == Resolve::Blit || (how == Resolve::Auto && blitResolves(target.internalFormat())))
        blitInto(target);
    else
        averageInto(edition, target);
}

// The answer is stored as a dynamic property of the context, one per target format:
// GL_R11F_G11F_B10F (35898) is kept under lfMultisampleBlit35898. A later call returns before any
// GL work.
bool LFMultisampleImage::blitResolves(GLenum targetFormat)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    const QByteArray key = "lfMultisampleBlit" + QByteArray::number(targetFormat);
    const QVariant known = context->property(key.constData());
    if (known.isValid())
        return known.toBool();
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    GLint drawFbo = 0;
    GLint readFbo = 0;
    f->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFbo);
    f->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFbo);
    bool works = false;
    {
        // Errors left over from earlier calls are drained first, otherwise the check after the
        // blit would blame them on the probe.
        while (f->glGetError() != GL_NO_ERROR) {
        }
        LFMultisampleImage probe(QSize(2, 2), 2, GL_R11F_G11F_B10F);
        TSFbo target(2, 2, targetFormat);
        probe.blitInto(target);
        works = f->glGetError() == GL_NO_ERROR;
    }
    // Restored only after the block has destroyed probe and target, since deleting a bound frame
    // buffer resets that binding to 0.
    f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawFbo));
    f->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(readFbo));
    context->setProperty(key.constData(), works);
    return works;
}

void LFMultisampleImage::blitInto(TSFbo& target)
{
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    f->glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
    f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.fbo());
    // Source and destination rectangles are equal because GL refuses to scale while resolving
    // samples.
    f->glBlitFramebuffer(0, 0, m_size.width(), m_size.height(), 0, 0, m_size.width(), m_size.height(),
                         GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void LFMultisampleImage::averageInto(const LFEdition& edition, TSFbo& target)
{
    GLProg prog(edition.shaderPath("lightflaremultisampleresolve.frag"),
                QStringLiteral(":/imagecore/glshaders/default.vert"));
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    // With blending on, the average would mix with the target's old content instead of replacing
    // it.
    GLProg::disableGlBlending();
    f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.fbo());
    f->glViewport(0, 0, target.width(), target.height());
    QOpenGLShaderProgram* p = prog.program();
    p->bind();
    f->glActiveTexture(GL_TEXTURE0);
    f->glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, m_texture);
    p->setUniformValue("inputTexture0", 0);
    p->setUniformValue("sampleCount", m_samples);
    GLVertices::stdRect().draw();
    f->glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    p->release();
}
