/*
 * Prepares a flare group's buffer for its children and afterwards composites their light onto the
 * image below. doProc picks the working scale, fills the group map and hands on a black buffer;
 * postProc undoes that scale, then either combines light and image in a shader or blends by mode.
 * m_workingScale and m_param_group carry results between these steps, so doProc has to run before
 * the children and before postProc in a pass.
 */
#include "V2GroupRelativeToOnePxlWorker.h"

#include "DefaultBlendScope.h"
#include "GLImFilter.h"
#include "GLProg.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "LightFlareLayerBlend.h"
#include "TGLDriverLock.h"
#include "TNode.h"

#include <QDebug>
#include <QOpenGLFunctions_3_3_Core>
#include <QVector4D>

namespace {

const QString kDefaultVert = QStringLiteral(":/imagecore/glshaders/default.vert");

TSFbo opaqueBlack(const QSize& size, GLenum format, float scale)
{
    GLImFilter fill(LFEdition::nodes().shaderPath("glinitializetexture4chshader.frag"), kDefaultVert);
    fill.setUniformValue(QStringLiteral("initializationValueVec4"), QVector4D(0.f, 0.f, 0.f, 1.f));
    return fill.render(size, format, scale);
}

} // namespace

V2GroupRelativeToOnePxlWorker::V2GroupRelativeToOnePxlWorker(unsigned a, unsigned b)
    : V2LightFlareBaseNodeWorker(a, b)
    , m_param_group(initialize_m_param_group())
{
}

V2GroupRelativeToOnePxlWorker::Map V2GroupRelativeToOnePxlWorker::initialize_m_param_group()
{
    // The constructor starts the map with these values, and they stand until doProc fills it.
    // Elements without a flare group as parent draw by them too.
    return {{QStringLiteral("x_01_lightSource"), 0.5f},  {QStringLiteral("y_01_lightSource"), 0.5f},
            {QStringLiteral("scale"), 1.f},              {QStringLiteral("brightness"), 1.f},
            {QStringLiteral("aspect"), 0.f},             {QStringLiteral("orientation"), 0.f},
            {QStringLiteral("gaussianSigmaRelative"), 0.f}, {QStringLiteral("hue"), 0.f},
            {QStringLiteral("saturation"), 0.f},         {QStringLiteral("centerX_sprite"), 100.f},
            {QStringLiteral("centerY_sprite"), 100.f},   {QStringLiteral("imgWidth_sprite"), 1000.f},
            {QStringLiteral("imgHeight_sprite"), 1000.f}};
}

QString V2GroupRelativeToOnePxlWorker::doProc(TSFbo& buffer)
{
    qDebug() << "V2GroupRelativeToOnePxlWorker::doProc, blendMode: " << paramValue<float>(QStringLiteral("blendMode"));
    if (buffer.isEmpty())
        return QStringLiteral("inOut is empty");
    DefaultBlendScope blend;
    reduceAndFillGroupMap(buffer, m_workingScale, m_param_group);
    DefaultBlendScope::restore();
    // The size, format and scale must be read after the reduction, which may have replaced buffer
    // with a smaller image.
    buffer = opaqueBlack(buffer.size(), buffer.internalFormat(), buffer.scale());
    return QString();
}

QString V2GroupRelativeToOnePxlWorker::postProc(const TSFbo& in, TSFbo& out)
{
    DefaultBlendScope blend;
    const TSFbo flare = atTargetSize(in, out, m_workingScale);
    const float opacity = paramValue<float>(QStringLiteral("opacity"));
    // Below 0.005 the group counts as invisible and out keeps its pixels.
    if (opacity < 0.005f || flare.isEmpty() || out.isEmpty())
        return QString();
    const int blendMode = paramValue<int>(QStringLiteral("blendMode"));
    if (blendMode == TNode::LinearDodge) {
        GLImFilter add(LFEdition::nodes().shaderPath("linear_srgb_to_srgb.frag"), kDefaultVert);
        add.setUniformValue(QStringLiteral("brightness0"), LightFlare::mapFloat(params(), QStringLiteral("brightness")));
        add.setUniformValue(QStringLiteral("brightness1"), 1.f);
        // The filter's output already combines flare and target, and placedFlare has already
        // applied the node's transform. It therefore goes onto out unplaced, in Normal mode at
        // full opacity; placing it again would shift the image below as well.
        LightFlare::blendOntoTarget(add.filter(placedFlare(flare), out), QPointF(), 1.f, 0.f, TNode::Normal, 1.f, out);
    } else {
        // The selection starts from the image below, and the transform follows only in
        // blendPlaced.
        TSFbo selected = out;
        applySelection(flare, selected);
        blendPlaced(selected, out, blendMode, opacity);
    }
    GLProg::funcs()->glFinish();
    TGLDriverLock::giveWay();
    return QString();
}

TSFbo V2GroupRelativeToOnePxlWorker::placedFlare(const TSFbo& flare) const
{
    const QPointF translate = paramValue<QPointF>(QStringLiteral("translate"));
    const float scale = paramValue<float>(QStringLiteral("scale"));
    const float rotate = paramValue<float>(QStringLiteral("rotate"));
    // The comparisons are exact, so even a scale of 1.001 takes the extra image and draw.
    if (translate.isNull() && scale == 1.f && rotate == 0.f)
        return flare;
    TSFbo placed = opaqueBlack(flare.size(), flare.internalFormat(), flare.scale());
    blendPlaced(flare, placed, TNode::Normal, 1.f);
    return placed;
}
