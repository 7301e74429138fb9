// The blur passes of both editions: a separable Gaussian (each library's
// gaussian1d.frag) over the whole image or inside an element quad. The layer
// edition draws into the given image; the node edition never does: its passes
// draw into new images and the caller's handle takes the last one.
#include "LFEdition.h"

#include "DefaultBlendScope.h"
#include "GLImFilter.h"
#include "GLProg.h"
#include "GLVertices.h"
#include "TSFbo.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QVector4D>

namespace {

// The corners run bottom left, bottom right, top left, top right. The blurs compare a quad with
// this list exactly, so the same corners in another order count as an ordinary element quad.
const QVector<QVector2D> kWholeImage{{-1.f, -1.f}, {1.f, -1.f}, {-1.f, 1.f}, {1.f, 1.f}};

// ---- the layer edition

// Reads outside the image see opaque black.
void setBlurSource(GLProg& prog, const TSFbo& source)
{
    prog.setTexture2D(QStringLiteral("inputTexture0"), source.texture(), 0, GL_CLAMP_TO_BORDER, GL_LINEAR);
    const GLfloat border[4] = {0.f, 0.f, 0.f, 1.f};
    // The border colour goes to whichever texture is bound, so this call has to come after
    // setTexture2D and counts on it leaving the source bound.
    GLProg::funcs()->glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
}

// Clears the bound target.
void clearOpaqueBlack()
{
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    f->glClearColor(0.f, 0.f, 0.f, 1.f);
    f->glClear(GL_COLOR_BUFFER_BIT);
}

// The bound blur program across into a scratch image, then down back into
// image; clearTargets clears each target first (a quad leaves the rest).
void blurBothWays(GLProg& prog, TSFbo& image, bool clearTargets)
{
    // The caller binds prog and sets its other uniforms first; the program comes back released.
    // Each pass reads one image and writes the other, so no draw samples the texture it renders
    // to.
    QOpenGLShaderProgram* p = prog.program();
    TSFbo scratch(image.size(), image.internalFormat());
    scratch.bind();
    scratch.bindViewport();
    if (clearTargets)
        clearOpaqueBlack();
    // The step is one texel along x, so an image 2000 wide gives 0.0005.
    p->setUniformValue("offsetOnePixel", QVector2D(1.f / image.width(), 0.f));
    setBlurSource(prog, image);
    GLVertices::stdRect().draw();
    scratch.release();

    // From here image is the target. Its old pixels have already gone into scratch, so clearing it
    // loses nothing the second pass needs.
    image.bind();
    image.bindViewport();
    if (clearTargets)
        clearOpaqueBlack();
    p->setUniformValue("offsetOnePixel", QVector2D(0.f, 1.f / image.height()));
    setBlurSource(prog, scratch);
    GLVertices::stdRect().draw();
    image.release();
    p->release();
}

void layerGlobalBlur(const LFEdition& edition, TSFbo& image, float sigma)
{
    // Blending has to be off, or the passes would mix with what the targets held. It stays off on
    // return, also when sigma is 0 and the image is left as it is.
    GLProg::disableGlBlending();
    if (sigma == 0.f)
        return;
    GLProg prog(edition.shaderPath("gaussian1d.frag"), QStringLiteral(":/imagecore/glshaders/default.vert"));
    QOpenGLShaderProgram* p = prog.program();
    p->bind();
    p->setUniformValue("sigma", sigma);
    // No clearing is needed, since the rectangle covers the whole target and overwrites it.
    blurBothWays(prog, image, false);
    GLProg::disableGlBlending();
}

void layerLocalBlur(const LFEdition& edition, TSFbo& image, const QVector<QVector2D>& quad, float sigma)
{
    GLProg::disableGlBlending();
    if (sigma == 0.f)
        return;
    if (quad == kWholeImage) {
        layerGlobalBlur(edition, image, sigma);
        GLProg::disableGlBlending();
        return;
    }
    GLProg prog(edition.shaderPath("gaussian1d.frag"), edition.shaderPath("lightflareelemen4ptsarea.vert"));
    QOpenGLShaderProgram* p = prog.program();
    p->bind();
    p->setUniformValueArray("xyInBaseImage_vec2list", quad.constData(), quad.size());
    p->setUniformValue("sigma", sigma);
    // With clearing, the vertical taps that leave quad read black from the scratch image, and
    // image itself ends up opaque black outside quad.
    blurBothWays(prog, image, true);
    GLProg::disableGlBlending();
}

// ---- the node edition

void nodeGlobalBlur(const LFEdition& edition, TSFbo& image, float sigma);

const QVector4D kOpaqueBlack(0.f, 0.f, 0.f, 1.f);
const QString kDefaultVert = QStringLiteral(":/imagecore/glshaders/default.vert");

// Taps outside the texture read opaque black.
void setBlackBorder(GLuint texture)
{
    // The border colour is stored in the texture object and outlives the unbinding, but the active
    // unit is left without a texture.
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    const GLfloat border[4] = {0.f, 0.f, 0.f, 1.f};
    f->glBindTexture(GL_TEXTURE_2D, texture);
    f->glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    f->glBindTexture(GL_TEXTURE_2D, 0);
}

QVector2D horizontalStep(const TSFbo& image)
{
    return QVector2D(1.f / float(image.width()), 0.f);
}

QVector2D verticalStep(const TSFbo& image)
{
    return QVector2D(0.f, 1.f / float(image.height()));
}

// New opaque-black images of image's size, format and scale.
TSFbo opaqueBlackLike(const LFEdition& edition, const TSFbo& image)
{
    // The fill covers the whole image, which the quad passes need because they write inside their
    // quad only and leave the rest of the target as it was.
    GLImFilter fill(edition.shaderPath("glinitializetexture4chshader.frag"), kDefaultVert);
    fill.setUniformValue(QStringLiteral("initializationValueVec4"), kOpaqueBlack);
    return fill.render(image.size(), image.internalFormat(), image.scale());
}

// One draw of prog into target, confined to quad; source on unit 0.
void drawInQuad(GLProg& prog, const QVector<QVector2D>& quad, const TSFbo* source, GLenum wrap, TSFbo& target)
{
    // Sets no uniforms but the quad and the texture; the others must already be in prog, where
    // they survive bind and release. target is not cleared and keeps its pixels outside quad. A
    // null source skips the texture and leaves wrap without effect.
    QOpenGLShaderProgram* p = prog.program();
    target.bind();
    target.bindViewport();
    p->bind();
    p->setUniformValueArray("xyInBaseImage_vec2list", quad.constData(), quad.size());
    if (source) {
        // The border comes before setTexture2D, because setBlackBorder ends by unbinding and could
        // take the source off its unit again.
        if (wrap == GL_CLAMP_TO_BORDER)
            setBlackBorder(source->texture());
        prog.setTexture2D(QStringLiteral("inputTexture0"), source->texture(), 0, wrap, GL_LINEAR);
    }
    GLVertices::stdRect().draw();
    p->release();
    target.release();
}

void copyInQuad(const LFEdition& edition, const TSFbo& source, const QVector<QVector2D>& quad, TSFbo& target)
{
    GLProg copy(QStringLiteral(":/imagecore/glshaders/copy.frag"), edition.shaderPath("lightflareelemen4ptsarea.vert"));
    drawInQuad(copy, quad, &source, GL_MIRRORED_REPEAT, target);
}

void gaussianInQuad(GLProg& gauss, const TSFbo& source, QVector2D step, const QVector<QVector2D>& quad,
                    TSFbo& target)
{
    gauss.program()->bind();
    gauss.program()->setUniformValue("offsetOnePixel", step);
    drawInQuad(gauss, quad, &source, GL_CLAMP_TO_BORDER, target);
}

GLProg quadGaussian(const LFEdition& edition, float sigma)
{
    // sigma is set once here and stays in the program for both passes; only the step, the source
    // and the target change between them.
    GLProg gauss(edition.shaderPath("gaussian1d.frag"), edition.shaderPath("lightflareelemen4ptsarea.vert"));
    gauss.program()->bind();
    gauss.program()->setUniformValue("sigma", sigma);
    gauss.program()->release();
    return gauss;
}

// Opaque black inside quad only.
void opaqueBlackInQuad(const LFEdition& edition, const QVector<QVector2D>& quad, TSFbo& target)
{
    GLProg fill(edition.shaderPath("glinitializetexture4chshader.frag"),
                edition.shaderPath("lightflareelemen4ptsarea.vert"));
    fill.program()->bind();
    fill.program()->setUniformValue("initializationValueVec4", kOpaqueBlack);
    drawInQuad(fill, quad, nullptr, GL_CLAMP_TO_BORDER, target);
}

// Blending off; sigma 0 leaves the image, the whole-image quad takes the
// whole-image blur. True when nothing is left for the quad passes.
bool doneWithoutQuad(const LFEdition& edition, TSFbo& image, const QVector<QVector2D>& quad, float sigma)
{
    DefaultBlendScope::restore();
    if (sigma == 0.f)
        return true;
    // The test looks at quad alone, so in the two-quad blur a whole-image quad leaves quad2
    // without effect.
    if (quad != kWholeImage)
        return false;
    nodeGlobalBlur(edition, image, sigma);
    return true;
}

void nodeGlobalBlur(const LFEdition& edition, TSFbo& image, float sigma)
{
    DefaultBlendScope blend;
    DefaultBlendScope::restore();
    if (sigma == 0.f)
        return;
    GLImFilter gauss(edition.shaderPath("gaussian1d.frag"), kDefaultVert);
    gauss.setUniformValue(QStringLiteral("sigma"), sigma);
    gauss.setUniformValue(QStringLiteral("offsetOnePixel"), horizontalStep(image));
    setBlackBorder(image.texture());
    gauss.setTexture(QStringLiteral("inputTexture0"), image, QStringLiteral("2D"), GL_LINEAR, GL_CLAMP_TO_BORDER);
    const TSFbo horizontal = gauss.render(image.size(), image.internalFormat(), image.scale());

    gauss.setUniformValue(QStringLiteral("offsetOnePixel"), verticalStep(image));
    setBlackBorder(horizontal.texture());
    gauss.setTexture(QStringLiteral("inputTexture0"), horizontal, QStringLiteral("2D"), GL_LINEAR,
                     GL_CLAMP_TO_BORDER);
    // image is still the input up to here, so its size, format and scale serve both passes; the
    // assignment then swaps in the result.
    image = gauss.render(image.size(), image.internalFormat(), image.scale());
}

// Works on a copy of the quad set in black, so the blur fades to black at the quad's edge and
// takes in none of the surrounding image. The result is opaque black outside quad.
void nodeLocalBlur(const LFEdition& edition, TSFbo& image, const QVector<QVector2D>& quad, float sigma)
{
    DefaultBlendScope blend;
    if (doneWithoutQuad(edition, image, quad, sigma))
        return;
    TSFbo horizontal = opaqueBlackLike(edition, image);
    TSFbo copied = opaqueBlackLike(edition, image);
    copyInQuad(edition, image, quad, copied);
    image = copied;

    GLProg gauss = quadGaussian(edition, sigma);
    gaussianInQuad(gauss, copied, horizontalStep(image), quad, horizontal);
    // image still holds the unblurred copy, so the down pass gets a new black target.
    image = opaqueBlackLike(edition, copied);
    gaussianInQuad(gauss, horizontal, verticalStep(image), quad, image);
}

// Unlike the blur with one quad, this one blackens its new images inside quad2 only. Taps that
// leave quad read that black as long as they stay inside quad2, so the margin of quad2 around quad
// has to cover the blur's reach.
void nodeLocalBlur(const LFEdition& edition, TSFbo& image, const QVector<QVector2D>& quad,
                   const QVector<QVector2D>& quad2, float sigma)
{
    DefaultBlendScope blend;
    if (doneWithoutQuad(edition, image, quad, sigma))
        return;
    TSFbo horizontal(image.size(), image.internalFormat());
    TSFbo blurred(image.size(), image.internalFormat());
    opaqueBlackInQuad(edition, quad2, horizontal);
    opaqueBlackInQuad(edition, quad2, blurred);

    // The copy must follow the fill, which would otherwise wipe it where the quads overlap.
    copyInQuad(edition, image, quad, blurred);
    image = blurred;
    GLProg gauss = quadGaussian(edition, sigma);
    gaussianInQuad(gauss, blurred, horizontalStep(image), quad, horizontal);
    // Writes over the unblurred copy in image; both were drawn with the same quad, so the copy is
    // replaced in full.
    gaussianInQuad(gauss, horizontal, verticalStep(image), quad, image);
}

// Mode 1's decoding of the quad from sRGB-encoded to linear into a new image.
void s2linear(const LFEdition& edition, TSFbo& image, const QVector<QVector2D>& quad)
{
    GLProg::disableGlBlending();
    // Only quad is drawn, so nothing image held outside it is carried into the new image. A
    // separate target is needed because the shader samples image while it writes.
    TSFbo converted(image.size(), image.internalFormat());
    GLProg prog(QStringLiteral(":/imagecore/glshaders/rgbs2linear.frag"),
                edition.shaderPath("lightflareelemen4ptsarea.vert"));
    converted.bind();
    converted.bindViewport();
    prog.program()->bind();
    prog.program()->setUniformValueArray("xyInBaseImage_vec2list", quad.constData(), quad.size());
    prog.setTexture2D(QStringLiteral("inputTexture0"), image.texture(), 0, GL_MIRRORED_REPEAT, GL_LINEAR);
    GLVertices::stdRect().draw();
    prog.program()->release();
    converted.release();
    image = converted;
    GLProg::disableGlBlending();
}

} // namespace

void LFEdition::globalGaussianBlur(TSFbo& image, float sigma) const
{
    if (m_nodeSteps)
        nodeGlobalBlur(*this, image, sigma);
    else
        layerGlobalBlur(*this, image, sigma);
}

void LFEdition::localGaussianBlur(TSFbo& image, const QVector<QVector2D>& quad, float sigma) const
{
    if (m_nodeSteps)
        nodeLocalBlur(*this, image, quad, sigma);
    else
        layerLocalBlur(*this, image, quad, sigma);
}

void LFEdition::localGaussianBlur(TSFbo& image, const QVector<QVector2D>& quad, const QVector<QVector2D>& quad2,
                                  float sigma) const
{
    // The layer edition's second quad takes no part.
    if (m_nodeSteps)
        nodeLocalBlur(*this, image, quad, quad2, sigma);
    else
        layerLocalBlur(*this, image, quad, sigma);
}

void LFEdition::localGaussianBlurAnds2linear(TSFbo& image, const QVector<QVector2D>& quad, float sigma) const
{
    // The blur averages the encoded values and the decoding follows. The order shows in the
    // result: encoded 0 and 1 average to 0.5, which decodes to about 0.21, while decoding first
    // would give an average of 0.5. With sigma 0 the blur changes nothing and the decoding still
    // runs.
    localGaussianBlur(image, quad, sigma);
    s2linear(*this, image, quad);
}

void LFEdition::localGaussianBlurAnds2linear(TSFbo& image, const QVector<QVector2D>& quad,
                                             const QVector<QVector2D>& quad2, float sigma) const
{
    localGaussianBlur(image, quad, quad2, sigma);
    s2linear(*this, image, quad);
}
