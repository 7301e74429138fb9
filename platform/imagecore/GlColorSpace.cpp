/*
 * Draws the source through the rgb2y shader into dst, giving an empty dst the source's size and
 * scale and a single half-float channel; an empty source leaves dst unchanged.
 */
#include "GlColorSpace.h"

#include "GLProg.h"
#include "TSFbo.h"

#include <QDebug>

void GlColorSpace::RGB2Y(const TSFbo& src, TSFbo& dst)
{
    if (src.isEmpty()) {
        qWarning() << "GlColorSpace::RGB2Y() - empty source";
        return;
    }
    if (dst.isEmpty())
        dst = TSFbo(src.size(), GL_R16F, QOpenGLFramebufferObject::NoAttachment, src.scale());
    GLProg prog(QStringLiteral(":/imagecore/glshaders/rgb2y.frag"), QStringLiteral(":/imagecore/glshaders/default.vert"));
    prog.setTexture2D(QStringLiteral("inputTexture0"), src.texture(), 0, GL_CLAMP_TO_EDGE, GL_LINEAR);
    prog.drawFullFbo(dst);
}
