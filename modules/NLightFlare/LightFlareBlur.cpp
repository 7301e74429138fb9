// The node library's blur passes: a separable Gaussian with true weights
// (gaussian1d.frag) over the whole image or inside an element quad. The
// given image is never drawn into: the passes draw into new images and the
// caller's handle takes the last one.
#include "LightFlare.h"

#include "DefaultBlendScope.h"
#include "GLImFilter.h"
#include "GLProg.h"
#include "GLVertices.h"
#include "TSFbo.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QVector4D>

namespace LightFlare {

namespace {

// Corners in normalised device coordinates. doneWithoutQuad compares exactly and in this order, so
// the same corners listed differently take the quad path.
const QVector<QVector2D> kWholeImage{{-1.f, -1.f}, {1.f, -1.f}, {-1.f, 1.f}, {1.f, 1.f}};
const QVector4D kOpaqueBlack(0.f, 0.f, 0.f, 1.f);
const QString kDefaultVert = QStringLiteral(":/imagecore/glshaders/default.vert");

// Taps outside the texture read opaque black.
void setBlackBorder(GLuint texture)
{
    // The border colour is stored with the texture and has an effect only under
    // GL_CLAMP_TO_BORDER. The call ends with no texture bound on the active unit, so it has to
    // come before the source is bound for drawing.
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    const GLfloat border[4] = {0.f, 0.f, 0.f, 1.f};
    f->glBindTexture(GL_TEXTURE_2D, texture);
    f->glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    f->glBindTexture(GL_TEXTURE_2D, 0);
}

QVector2D horizontalStep(const TSFbo& image)
{
    // One texel in texture units: a width of 200 gives 0.005.
    return QVector2D(1.f / float(image.width()), 0.f);
}

QVector2D verticalStep(const TSFbo& image)
{
    return QVector2D(0.f, 1.f / float(image.height()));
}

// New opaque-black images of image's size, format and scale.
TSFbo opaqueBlackLike(const TSFbo& image)
{
    // Drawn over the whole image, so nothing undefined remains where a later quad pass does not
    // reach.
    GLImFilter fill(shaderPath("glinitializetexture4chshader.frag"), kDefaultVert);
    fill.setUniformValue(QStringLiteral("initializationValueVec4"), kOpaqueBlack);
    return fill.render(image.size(), image.internalFormat(), image.scale());
}

// One draw of prog into target, confined to quad; source on unit 0.
void drawInQuad(GLProg& prog, const QVector<QVector2D>& quad, const TSFbo* source, GLenum wrap, TSFbo& target)
{
    // Uniforms set by the caller beforehand survive, because a program keeps its values across
    // bind and release. source must not be target's own texture, as sampling the image being drawn
    // is undefined.
    QOpenGLShaderProgram* p = prog.program();
    target.bind();
    target.bindViewport();
    p->bind();
    p->setUniformValueArray("xyInBaseImage_vec2list", quad.constData(), quad.size());
    // A fill has no source and skips the texture setup, its wrap argument included.
    if (source) {
        if (wrap == GL_CLAMP_TO_BORDER)
            setBlackBorder(source->texture());
        prog.setTexture2D(QStringLiteral("inputTexture0"), source->texture(), 0, wrap, GL_LINEAR);
    }
    GLVertices::stdRect().draw();
    p->release();
    target.release();
}

void copyInQuad(const TSFbo& source, const QVector<QVector2D>& quad, TSFbo& target)
{
    // Mirrored repeat never reads the border colour, so the source's border is left alone here.
    GLProg copy(QStringLiteral(":/imagecore/glshaders/copy.frag"), shaderPath("lightflareelemen4ptsarea.vert"));
    drawInQuad(copy, quad, &source, GL_MIRRORED_REPEAT, target);
}

void gaussianInQuad(GLProg& gauss, const TSFbo& source, QVector2D step, const QVector<QVector2D>& quad,
                    TSFbo& target)
{
    // setUniformValue acts on the bound program, hence the bind before it; drawInQuad then binds
    // again for the draw.
    gauss.program()->bind();
    gauss.program()->setUniformValue("offsetOnePixel", step);
    drawInQuad(gauss, quad, &source, GL_CLAMP_TO_BORDER, target);
}

GLProg quadGaussian(float sigma)
{
    // sigma is set once and serves both the horizontal and the vertical pass; only the step
    // changes between them.
    GLProg gauss(shaderPath("gaussian1d.frag"), shaderPath("lightflareelemen4ptsarea.vert"));
    gauss.program()->bind();
    gauss.program()->setUniformValue("sigma", sigma);
    gauss.program()->release();
    return gauss;
}

// Opaque black inside quad only.
void opaqueBlackInQuad(const QVector<QVector2D>& quad, TSFbo& target)
{
    GLProg fill(shaderPath("glinitializetexture4chshader.frag"), shaderPath("lightflareelemen4ptsarea.vert"));
    fill.program()->bind();
    fill.program()->setUniformValue("initializationValueVec4", kOpaqueBlack);
    drawInQuad(fill, quad, nullptr, GL_CLAMP_TO_BORDER, target);
}

// Blending off; sigma 0 leaves the image, the whole-image quad takes the
// whole-image blur. True when nothing is left for the quad passes.
bool doneWithoutQuad(TSFbo& image, const QVector<QVector2D>& quad, float sigma)
{
    // Restored even when sigma is 0, so both early exits and the quad passes start from the same
    // blend state.
    DefaultBlendScope::restore();
    if (sigma == 0.f)
        return true;
    // For the full quad the two draws of globalGaussianBlur do, without the extra copy and fills.
    if (quad != kWholeImage)
        return false;
    globalGaussianBlur(image, sigma);
    return true;
}

} // namespace

void globalGaussianBlur(TSFbo& image, float sigma)
{
    // Set up here as well, since callers can reach this function without going through the quad
    // versions.
    DefaultBlendScope blend;
    DefaultBlendScope::restore();
    if (sigma == 0.f)
        return;
    GLImFilter gauss(shaderPath("gaussian1d.frag"), kDefaultVert);
    gauss.setUniformValue(QStringLiteral("sigma"), sigma);
    gauss.setUniformValue(QStringLiteral("offsetOnePixel"), horizontalStep(image));
    // Comes before setTexture because it unbinds the texture. Without the black border, taps
    // beyond the edge would read whatever border colour the texture holds.
    setBlackBorder(image.texture());
    gauss.setTexture(QStringLiteral("inputTexture0"), image, QStringLiteral("2D"), GL_LINEAR, GL_CLAMP_TO_BORDER);
    // A 2D Gaussian is the product of two 1D ones, so a row pass and a column pass replace the
    // full square of taps: for 9 taps each way, 18 reads instead of 81.
    const TSFbo horizontal = gauss.render(image.size(), image.internalFormat(), image.scale());

    // The intermediate image has the same size as image, so the step taken from image fits it.
    gauss.setUniformValue(QStringLiteral("offsetOnePixel"), verticalStep(image));
    setBlackBorder(horizontal.texture());
    gauss.setTexture(QStringLiteral("inputTexture0"), horizontal, QStringLiteral("2D"), GL_LINEAR,
                     GL_CLAMP_TO_BORDER);
    // The handle is replaced only now, after both passes; image still supplied the size and format
    // up to here.
    image = gauss.render(image.size(), image.internalFormat(), image.scale());
}

void localGaussianBlur(TSFbo& image, const QVector<QVector2D>& quad, float sigma)
{
    DefaultBlendScope blend;
    if (doneWithoutQuad(image, quad, sigma))
        return;
    // Both start wholly black, so everything outside quad ends up black in the result.
    // Surroundings of the element are dropped, not kept unblurred.
    TSFbo horizontal = opaqueBlackLike(image);
    TSFbo copied = opaqueBlackLike(image);
    // Cutting the image down to quad first keeps light from outside it from bleeding in through
    // the blur's taps.
    copyInQuad(image, quad, copied);
    image = copied;

    GLProg gauss = quadGaussian(sigma);
    gaussianInQuad(gauss, copied, horizontalStep(image), quad, horizontal);
    // A further black image takes the column pass, so it is not drawn over the sharp copy.
    image = opaqueBlackLike(copied);
    gaussianInQuad(gauss, horizontal, verticalStep(image), quad, image);
}

void localGaussianBlur(TSFbo& image, const QVector<QVector2D>& quad, const QVector<QVector2D>& quad2, float sigma)
{
    DefaultBlendScope blend;
    if (doneWithoutQuad(image, quad, sigma))
        return;
    // Cheaper setup than the version with one quad: black is drawn over quad2 only, not the whole
    // image. Nothing here writes outside the two quads, so quad2 has to cover the area around quad
    // that the blur taps or a later reader will touch.
    TSFbo horizontal(image.size(), image.internalFormat());
    TSFbo blurred(image.size(), image.internalFormat());
    opaqueBlackInQuad(quad2, horizontal);
    opaqueBlackInQuad(quad2, blurred);

    // Has to follow the black fill of the same buffer, which would otherwise wipe the copy.
    copyInQuad(image, quad, blurred);
    image = blurred;
    GLProg gauss = quadGaussian(sigma);
    gaussianInQuad(gauss, blurred, horizontalStep(image), quad, horizontal);
    // Reads only the row-blurred image, so the sharp copy made above is no longer needed and its
    // place inside quad can take the result.
    gaussianInQuad(gauss, horizontal, verticalStep(image), quad, image);
}

} // namespace LightFlare
