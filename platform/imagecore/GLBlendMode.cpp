/*
 * Draws one image onto another with a shader blend mode, after moving, scaling and turning it.
 * placement computes the quad's matrix in the pixels of the base, and proc draws that quad into a
 * fresh image which then replaces dst. Fixed-function blending stays off during the draw because
 * the shader receives both images.
 */
#include "GLBlendMode.h"

#include "GLVertices.h"
#include "TSFbo.h"

#include <QDebug>
#include <QOpenGLFunctions_3_3_Core>
#include <QtMath>

namespace {

// Quad corners (-1..1, y towards image row 0 at -1) to the base's clip space.
QMatrix3x3 placement(const TSFbo& src, const TSFbo& dst, QPointF translate, float scale, float angleDeg)
{
    const double W = dst.width(), H = dst.height();
    // Brings src to the resolution of dst: a src at scale 0.5 on a dst at scale 1 is drawn with
    // twice its pixels.
    const double ratio = src.scale() > 0.f && dst.scale() > 0.f ? double(dst.scale()) / src.scale() : 1.0;
    const double hw = 0.5 * src.width() * ratio * scale;
    const double hh = 0.5 * src.height() * ratio * scale;
    const double cx = 0.5 * W + translate.x() * W;
    // translate is a fraction of the base size with y pointing up, so y = 0.25 moves the centre
    // from 0.5 H to 0.25 H, towards row 0.
    const double cy = 0.5 * H - translate.y() * H;
    // Rows go downwards, so a turn that looks counter-clockwise has these signs.
    const double c = std::cos(qDegreesToRadians(double(angleDeg)));
    const double s = std::sin(qDegreesToRadians(double(angleDeg)));
    // The turn happens in pixels before the division by W and H, so a base that is not square does
    // not skew it. A 100x50 source turned by 90 degrees on a 200x100 base gets m[3] = -1: its
    // width spans the full height.
    const float m[9] = {float(2 * hw * c / W),  float(2 * hh * s / W), float(2 * cx / W - 1),
                        float(-2 * hw * s / H), float(2 * hh * c / H), float(2 * cy / H - 1),
                        0.f,                    0.f,                   1.f};
    return QMatrix3x3(m);
}

} // namespace

void GLBlendMode::proc(const TSFbo& src, QPointF translate, float scale, float angleDeg, int blendMode,
                       float opacity, TSFbo& dst)
{
    if (blendMode < 0 || blendMode > None) {
        qWarning() << "GLBlendMode::proc() - unknown blend mode" << blendMode;
        return;
    }
    if (src.isEmpty() || dst.isEmpty()) {
        qWarning() << "GLBlendMode::proc() - empty source or destination";
        return;
    }
    QOpenGLFunctions_3_3_Core* f = funcs();
    if (!f || !isValid())
        return;

    // The shader samples dst, and reading a texture while drawing into it is undefined, hence the
    // second image.
    TSFbo result(dst.size(), dst.internalFormat(), QOpenGLFramebufferObject::NoAttachment, dst.scale());
    if (result.isEmpty())
        return;
    result.setUid(dst.uid());
    result.setName(dst.name());
    // The copy supplies the base pixels that the quad does not cover.
    if (blendMode != None)
        TSFbo::blitFramebuffer(result, dst, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    m_transform = placement(src, dst, translate, scale, angleDeg);
    const GLboolean blending = f->glIsEnabled(GL_BLEND);
    f->glDisable(GL_BLEND);
    setTexture2D(QStringLiteral("inputTexture0"), src.texture(), 0, GL_CLAMP_TO_EDGE, GL_LINEAR);
    setTexture2D(QStringLiteral("inputTexture1"), dst.texture(), 1, GL_CLAMP_TO_EDGE, GL_NEAREST);
    // setTexture2D leaves the program bound, which the uniform calls below depend on.
    QOpenGLShaderProgram* p = program();
    p->setUniformValue("transform", m_transform);
    p->setUniformValue("blendMode", blendMode);
    p->setUniformValue("opacity", opacity);
    result.bindViewport();
    GLVertices::stdRect().draw();
    result.release();
    p->release();
    f->glActiveTexture(GL_TEXTURE0);
    if (blending)
        f->glEnable(GL_BLEND);
    dst = result;
}
