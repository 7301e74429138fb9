/*
 * Runs a single flare element from its parameters to its composite on the target. doProc prepares
 * the buffer and calls two virtual hooks, one to adjust the parameters and one to draw; postProc
 * then merges the drawn image. Both read blendMode and depend on each other: the additive path
 * needs the black background that doProc lays down, while Normal mode draws over the copy of the
 * target made by procOverTarget.
 */
#include "V2LightFlareToThePxlEleNodeWorker.h"

#include "DefaultBlendScope.h"
#include "GLImFilter.h"
#include "GLProg.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "TNode.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QVector4D>

V2LightFlareToThePxlEleNodeWorker::V2LightFlareToThePxlEleNodeWorker(unsigned a, unsigned b)
    : V2LightFlareBaseNodeWorker(a, b)
{
}

QString V2LightFlareToThePxlEleNodeWorker::proc(const TSFbo& in, TSFbo& out, QList<const TNodeWorker*>& workers)
{
    return procOverTarget(in, out, workers);
}

QString V2LightFlareToThePxlEleNodeWorker::doProc(TSFbo& buffer)
{
    DefaultBlendScope blend;
    // The hook changes this copy, so its adjustments reach the renderer but not the worker's
    // stored parameters.
    Map elementMap = params();
    modify_in_params_partialForElement_BFCalFull(elementMap);
    const Map groupMap = get_param_group_from_GroupRelativeToOnePxl(buffer);
    // Without the black fill, the copied target would still be in the buffer and the additive path
    // would add the picture to itself.
    if (paramValue<int>(QStringLiteral("blendMode")) != TNode::Normal && !buffer.isEmpty()) {
        DefaultBlendScope::restore();
        GLImFilter fill(LFEdition::nodes().shaderPath("glinitializetexture4chshader.frag"),
                        QStringLiteral(":/imagecore/glshaders/default.vert"));
        fill.setUniformValue(QStringLiteral("initializationValueVec4"), QVector4D(0.f, 0.f, 0.f, 1.f));
        buffer = fill.render(buffer.size(), buffer.internalFormat(), buffer.scale());
    }
    renderLinearThisNode(buffer, elementMap, groupMap);
    return QString();
}

QString V2LightFlareToThePxlEleNodeWorker::postProc(const TSFbo& in, TSFbo& out)
{
    const float opacity = paramValue<float>(QStringLiteral("opacity"));
    // In the additive path opacity acts only as this threshold; the other modes also pass it to
    // the blend.
    if (opacity < 0.005f || in.isEmpty() || out.isEmpty())
        return QString();
    DefaultBlendScope blend;
    const int blendMode = paramValue<int>(QStringLiteral("blendMode"));
    TSFbo selected = out;
    if (blendMode == TNode::LinearDodge) {
        // Limiting the sum to the selection adds the light inside it once.
        applySelection(addLight(in, out), selected);
        out = selected;
        return QString();
    }
    applySelection(in, selected);
    blendPlaced(selected, out, blendMode, opacity);
    return QString();
}

TSFbo V2LightFlareToThePxlEleNodeWorker::addLight(const TSFbo& light, const TSFbo& out)
{
    TSFbo sum = out.clone();
    GLImFilter copy(QStringLiteral(":/imagecore/glshaders/copy.frag"),
                    QStringLiteral(":/imagecore/glshaders/default.vert"));
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    f->glEnable(GL_BLEND);
    // Colours add with both factors one: 0.3 below and 0.5 of light give 0.8, and black changes
    // nothing. GL_MAX ignores the factors, so alpha 1 and 0.6 give 1.
    f->glBlendEquationSeparate(GL_FUNC_ADD, GL_MAX);
    f->glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ZERO);
    copy.proc(light, sum);
    // The additive state must end here, or later draws would add as well.
    DefaultBlendScope::restore();
    return sum;
}

QString V2LightFlareToThePxlEleNodeWorker::renderLinearThisNode(TSFbo& buffer, Map elementMap, Map groupMap)
{
    // The base element draws nothing; subclasses override this to render into buffer.
    Q_UNUSED(buffer);
    Q_UNUSED(elementMap);
    Q_UNUSED(groupMap);
    return QString();
}

void V2LightFlareToThePxlEleNodeWorker::modify_in_params_partialForElement_BFCalFull(Map& elementMap)
{
    Q_UNUSED(elementMap);
}
