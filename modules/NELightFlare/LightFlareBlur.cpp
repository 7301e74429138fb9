// The layer library's blur passes: a separable Gaussian (gaussian1d.frag)
// over the whole image or inside an element quad.
#include "LightFlare.h"

#include "GLProg.h"
#include "GLVertices.h"
#include "TSFbo.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>

namespace LightFlare {

namespace {

// The corners of the full picture in normalised coordinates. The comparison below goes element by
// element, so the same corners in another order do not match.
const QVector<QVector2D> kWholeImage{{-1.f, -1.f}, {1.f, -1.f}, {-1.f, 1.f}, {1.f, 1.f}};

// Reads outside the image see opaque black.
void setBlurSource(GLProg& prog, const TSFbo& source)
{
    prog.setTexture2D(QStringLiteral("inputTexture0"), source.texture(), 0, GL_CLAMP_TO_BORDER, GL_LINEAR);
    const GLfloat border[4] = {0.f, 0.f, 0.f, 1.f};
    // Sets the border on the texture that is bound at this moment, so it has to follow
    // setTexture2D.
    GLProg::funcs()->glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
}

// Clears the bound target.
void clearOpaqueBlack()
{
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    f->glClearColor(0.f, 0.f, 0.f, 1.f);
    f->glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

// Blurs in place with two passes of one shader: rows from image into scratch, then columns from
// scratch back into image. A sigma of 0 leaves the image alone. Blending is off on return in
// either case.
void globalGaussianBlur(TSFbo& image, float sigma)
{
    GLProg::disableGlBlending();
    if (sigma == 0.f)
        return;
    // A texture cannot be read while it is being drawn into, hence the second image of equal size
    // and format.
    TSFbo scratch(image.size(), image.internalFormat());
    GLProg prog(shaderPath("gaussian1d.frag"), QStringLiteral(":/imagecore/glshaders/default.vert"));
    QOpenGLShaderProgram* p = prog.program();
    scratch.bind();
    scratch.bindViewport();
    p->bind();
    p->setUniformValue("sigma", sigma);
    // The step between samples in texture coordinates: one column, so 0.002 for a width of 500.
    p->setUniformValue("offsetOnePixel", QVector2D(1.f / image.width(), 0.f));
    setBlurSource(prog, image);
    GLVertices::stdRect().draw();
    scratch.release();

    image.bind();
    image.bindViewport();
    // Only the direction changes; sigma keeps its value because the same program is still bound.
    p->setUniformValue("offsetOnePixel", QVector2D(0.f, 1.f / image.height()));
    setBlurSource(prog, scratch);
    GLVertices::stdRect().draw();
    image.release();
    p->release();
    GLProg::disableGlBlending();
}

// The same two passes, but drawn through the quad's four corners. Everything outside the quad ends
// up opaque black, so the image should hold nothing there that is still needed.
void localGaussianBlur(TSFbo& image, const QVector<QVector2D>& quad, float sigma)
{
    GLProg::disableGlBlending();
    if (sigma == 0.f)
        return;
    // The full picture needs no quad shader and no clearing.
    if (quad == kWholeImage) {
        globalGaussianBlur(image, sigma);
        GLProg::disableGlBlending();
        return;
    }
    TSFbo scratch(image.size(), image.internalFormat());
    scratch.bind();
    scratch.bindViewport();
    // The pass covers just the quad, and the rest of a new texture has undefined content that the
    // second pass could pick up at the edges.
    clearOpaqueBlack();
    GLProg prog(shaderPath("gaussian1d.frag"), shaderPath("lightflareelemen4ptsarea.vert"));
    QOpenGLShaderProgram* p = prog.program();
    p->bind();
    p->setUniformValue("offsetOnePixel", QVector2D(1.f / image.width(), 0.f));
    p->setUniformValueArray("xyInBaseImage_vec2list", quad.constData(), quad.size());
    p->setUniformValue("sigma", sigma);
    setBlurSource(prog, image);
    GLVertices::stdRect().draw();
    scratch.release();

    image.bind();
    image.bindViewport();
    // Possible here because the first pass has already moved the picture into scratch; clearing
    // earlier would erase the source.
    clearOpaqueBlack();
    p->setUniformValue("offsetOnePixel", QVector2D(0.f, 1.f / image.height()));
    setBlurSource(prog, scratch);
    GLVertices::stdRect().draw();
    image.release();
    p->release();
    GLProg::disableGlBlending();
}

void localGaussianBlur(TSFbo& image, const QVector<QVector2D>& quad, const QVector<QVector2D>& quad2, float sigma)
{
    Q_UNUSED(quad2);
    localGaussianBlur(image, quad, sigma);
}

} // namespace LightFlare
