/*
 * Provides the drawing steps that the pyramids share. One shader reduces an image to about half
 * its size; the other merges a fine and a coarse image in the way a Combine mode selects. The
 * merging steps differ in the mode they pass and in the size and format they give an empty output,
 * and they end in combine, which checks the images before it draws.
 */
#include "GLPyramidBase.h"

#include "TSFbo.h"

#include <QDebug>
#include <QOpenGLFunctions_3_3_Core>
#include <QVector2D>
#include <cmath>

namespace {

const QString kDefaultVert = QStringLiteral(":/imagecore/glshaders/default.vert");

// Pyramid steps replace pixels; the caller's blending is off for their draws.
class NoBlending
{
public:
    NoBlending() : m_f(GLProg::funcs())
    {
        // The assignment inside the condition remembers the old state, so the destructor turns on
        // only blending that was on before. With null functions both ends do nothing.
        if (m_f && (m_enabled = m_f->glIsEnabled(GL_BLEND)))
            m_f->glDisable(GL_BLEND);
    }
    ~NoBlending()
    {
        if (m_f && m_enabled)
            m_f->glEnable(GL_BLEND);
    }

private:
    QOpenGLFunctions_3_3_Core* m_f;
    GLboolean m_enabled = GL_FALSE;
};

// An image that is already allocated keeps its size and format; the arguments count only for an
// empty one.
void makeIfEmpty(TSFbo& image, const QSize& size, GLenum format, float scale)
{
    if (image.isEmpty())
        image = TSFbo(size, format, QOpenGLFramebufferObject::NoAttachment, scale);
}

} // namespace

GLPyramidBase::GLPyramidBase()
    : m_reduce(QStringLiteral(":/imagecore/glshaders/pyrreduce.frag"), kDefaultVert)
    , m_combine(QStringLiteral(":/imagecore/glshaders/pyrcombine.frag"), kDefaultVert)
{
}

GLPyramidBase::~GLPyramidBase() = default;

QSize GLPyramidBase::reducedSize(const QSize& size)
{
    // Half the side, rounded, plus one: 100 gives 50 + 1 = 51, and 101 gives 51 + 1 = 52.
    return QSize(int(std::floor(size.width() * 0.5 + 0.5)) + 1, int(std::floor(size.height() * 0.5 + 0.5)) + 1);
}

void GLPyramidBase::reduce(const TSFbo& src, TSFbo& half)
{
    if (src.isEmpty()) {
        qWarning() << "GLPyramidBase::reduce() - empty source";
        return;
    }
    // The scale is exactly halved, although the extra pixel makes the sides slightly more than
    // half.
    makeIfEmpty(half, reducedSize(src.size()), src.internalFormat(), src.scale() * 0.5f);
    NoBlending noBlending;
    m_reduce.setTexture2D(QStringLiteral("inputTexture0"), src.texture(), 0, GL_MIRRORED_REPEAT, GL_LINEAR);
    m_reduce.program()->setUniformValue("fineSize", QVector2D(src.width(), src.height()));
    m_reduce.drawFullFbo(half);
}

void GLPyramidBase::laplacianYOnly(const TSFbo& src, const TSFbo& half, TSFbo& detail)
{
    // A 16-bit float channel can hold negative values, which a normalized unsigned format would
    // clip.
    makeIfEmpty(detail, src.size(), GL_R16F, src.scale());
    combine(Combine::DetailY, src, half, detail);
}

void GLPyramidBase::reconstructYOnly(const TSFbo& detail, const TSFbo& half, TSFbo& full)
{
    // The size comes from the detail image but the format from the coarse one, because detail may
    // have a single channel, as laplacianYOnly allocates it.
    makeIfEmpty(full, detail.size(), half.internalFormat(), detail.scale());
    combine(Combine::AddDetailY, detail, half, full);
}

void GLPyramidBase::expandYGuided(const TSFbo& fineY, const TSFbo& half, TSFbo& full)
{
    makeIfEmpty(full, fineY.size(), half.internalFormat(), fineY.scale());
    combine(Combine::ReplaceY, fineY, half, full);
}

void GLPyramidBase::reconstruct(const TSFbo& detail, const TSFbo& halfY, TSFbo& out)
{
    makeIfEmpty(out, detail.size(), GL_R16F, detail.scale());
    combine(Combine::AddDetailR, detail, halfY, out);
}

void GLPyramidBase::expandRGBwithFullY(const TSFbo& fullY, const TSFbo& halfRGB, TSFbo& target)
{
    expandYGuided(fullY, halfRGB, target);
}

void GLPyramidBase::laplacian(const TSFbo& fine, const TSFbo& coarse, TSFbo& detail)
{
    makeIfEmpty(detail, fine.size(), fine.internalFormat(), fine.scale());
    combine(Combine::Detail, fine, coarse, detail);
}

void GLPyramidBase::collapse(const TSFbo& detail, const TSFbo& coarse, TSFbo& fine)
{
    makeIfEmpty(fine, detail.size(), detail.internalFormat(), detail.scale());
    combine(Combine::AddDetail, detail, coarse, fine);
}

void GLPyramidBase::combine(Combine mode, const TSFbo& fine, const TSFbo& coarse, TSFbo& out)
{
    if (fine.isEmpty() || coarse.isEmpty() || out.isEmpty()) {
        qWarning() << "GLPyramidBase::combine() - empty image";
        return;
    }
    // The result has the resolution of the fine image, so an output allocated earlier at another
    // size is refused rather than stretched.
    if (out.size() != fine.size()) {
        qWarning() << "GLPyramidBase::combine() - output size" << out.size() << "differs from" << fine.size();
        return;
    }
    // Sampling a texture while drawing into it is undefined in OpenGL.
    if (out == fine || out == coarse) {
        qWarning() << "GLPyramidBase::combine() - output is also an input";
        return;
    }
    NoBlending noBlending;
    m_combine.setTexture2D(QStringLiteral("inputTexture0"), fine.texture(), 0, GL_CLAMP_TO_EDGE, GL_LINEAR);
    // The coarse image is mirrored at its borders, the same wrap mode that reduce uses for its
    // source.
    m_combine.setTexture2D(QStringLiteral("inputTexture1"), coarse.texture(), 1, GL_MIRRORED_REPEAT, GL_LINEAR);
    QOpenGLShaderProgram* p = m_combine.program();
    p->setUniformValue("coarseSize", QVector2D(coarse.width(), coarse.height()));
    // The shader receives the enum's number, so the order of Combine and the shader's mode numbers
    // must change together.
    p->setUniformValue("mode", int(mode));
    m_combine.drawFullFbo(out);
    // Unit 1 was used for the coarse image; unit 0 is selected again for code that binds textures
    // without choosing a unit.
    if (QOpenGLFunctions_3_3_Core* f = GLProg::funcs())
        f->glActiveTexture(GL_TEXTURE0);
}
