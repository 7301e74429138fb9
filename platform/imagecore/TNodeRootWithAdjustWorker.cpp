/*
 * Renders a whole tree: places the source on a canvas, lets the child nodes work on it in turn,
 * then applies brightness and contrast to the result. setSource() has to come first, as the in
 * argument is not used.
 */
#include "TNodeRootWithAdjustWorker.h"

#include "GLBlendMode.h"
#include "GLImFilter.h"

TNodeRootWithAdjustWorker::TNodeRootWithAdjustWorker(unsigned a, unsigned b)
    : TNodeWorker(a, b)
{
}

TNodeRootWithAdjustWorker::~TNodeRootWithAdjustWorker() = default;

QString TNodeRootWithAdjustWorker::proc(const TSFbo& in, TSFbo& out, QList<const TNodeWorker*>& workers)
{
    Q_UNUSED(in);
    if (out.isEmpty())
        return QStringLiteral("inOut is empty");
    workers.append(this);
    TSFbo canvas(out.size(), GL_RGBA16F, QOpenGLFramebufferObject::NoAttachment, out.scale());
    if (!m_source.isEmpty()) {
        GLBlendMode placement;
        // inputRotate counts whole turns, so 0.25 becomes 90 degrees.
        placement.proc(m_source, paramValue<QPointF>("inputTranslate"), paramValue<float>("inputScale"),
                       360.f * paramValue<float>("inputRotate"), GLBlendMode::None, 1.f, canvas);
    }
    childrenProc(canvas, canvas, workers);
    GLImFilter adjust(QStringLiteral(":/imagecore/glshaders/brightnesscontrast.frag"));
    adjust.setUniformValue("brightness", paramValue<float>("brightness"));
    // The parameter is an offset from neutral: 0 hands 1 to the shader, -1 hands it 0.
    adjust.setUniformValue("contrast", 1.f + paramValue<float>("contrast"));
    TSFbo adjusted = adjust.filter(canvas);
    // filter() returns another buffer, so uid and name are carried over before it replaces out.
    adjusted.setUid(out.uid());
    adjusted.setName(out.name());
    out = adjusted;
    workers.removeOne(this);
    return QString();
}
