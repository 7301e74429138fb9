#include "CutOutView.h"

#include "GLProg.h"

#include <QDebug>

TSFbo CutOutView::overCheckerboard(const TSFbo& colour, const TSFbo& alphaSource)
{
    if (colour.isEmpty() || alphaSource.isEmpty())
        return TSFbo();
    GLProg prog(QStringLiteral(":/imagecore/glshaders/checkerboard.frag"),
                QStringLiteral(":/imagecore/glshaders/default.vert"));
    if (!prog.isValid()) {
        qWarning() << "CutOutView::overCheckerboard() - ERROR:" << prog.errorLog();
        return TSFbo();
    }
    TSFbo out(colour.size(), GL_RGBA16F, QOpenGLFramebufferObject::NoAttachment, colour.scale());
    out.setUid(colour.uid());
    out.setName(colour.name());
    prog.setTexture2D(QStringLiteral("inputTexture0"), colour.texture(), 0, GL_CLAMP_TO_EDGE, GL_NEAREST);
    prog.setTexture2D(QStringLiteral("inputTexture1"), alphaSource.texture(), 1, GL_CLAMP_TO_EDGE, GL_LINEAR);
    GLProg::disableGlBlending();
    prog.drawFullFbo(out);
    return out;
}
