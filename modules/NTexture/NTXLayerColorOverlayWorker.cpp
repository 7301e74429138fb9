/*
 * Clears a new framebuffer to one colour and puts it in place of the input, whose size, format,
 * scale and name it keeps.
 */
#include "NTXLayerColorOverlayWorker.h"

#include "GLProg.h"

#include <QColor>
#include <QOpenGLFunctions_3_3_Core>

QString NTXLayerColorOverlayWorker::doProc(TSFbo& io)
{
    // An invalid colour (missing or unconvertible) reads 0, 0, 0.
    const QColor color = paramValue<QColor>(QStringLiteral("color"));
    TSFbo out(io.size(), io.internalFormat(), QOpenGLFramebufferObject::NoAttachment, io.scale());
    out.setName(io.name());
    QOpenGLFunctions_3_3_Core* gl = GLProg::funcs();
    out.bind();
    // The clear acts on the bound framebuffer, so out must be bound first.
    gl->glClearColor(float(color.redF()), float(color.greenF()), float(color.blueF()), 1.f);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    out.release();
    io = out;
    return QString();
}
