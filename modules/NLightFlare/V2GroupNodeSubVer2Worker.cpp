/*
 * Prepares a group's buffer and parameter map, then blends the finished flare onto the target.
 * doProc has to run first, because it hands m_workingScale to postProc.
 */
#include "V2GroupNodeSubVer2Worker.h"

#include "DefaultBlendScope.h"
#include "V2GroupRelativeToOnePxlWorker.h"

#include <QDebug>

V2GroupNodeSubVer2Worker::V2GroupNodeSubVer2Worker(unsigned a, unsigned b)
    : V2LightFlareBaseNodeWorker(a, b)
    , m_param_group(initialize_m_param_group())
{
}

V2GroupNodeSubVer2Worker::Map V2GroupNodeSubVer2Worker::initialize_m_param_group()
{
    return V2GroupRelativeToOnePxlWorker::initialize_m_param_group();
}

QString V2GroupNodeSubVer2Worker::doProc(TSFbo& buffer)
{
    qDebug() << "V2GroupNodeSubVer2Worker::doProc, blendMode: " << paramValue<float>(QStringLiteral("blendMode"));
    if (buffer.isEmpty())
        return QStringLiteral("inOut is empty");
    DefaultBlendScope blend;
    reduceAndFillGroupMap(buffer, m_workingScale, m_param_group);
    return QString();
}

QString V2GroupNodeSubVer2Worker::postProc(const TSFbo& in, TSFbo& out)
{
    DefaultBlendScope blend;
    // Brings the flare from the working scale back to the target's size before selection and
    // blending.
    const TSFbo flare = atTargetSize(in, out, m_workingScale);
    const float opacity = paramValue<float>(QStringLiteral("opacity"));
    if (opacity < 0.005f || flare.isEmpty() || out.isEmpty())
        return QString();
    // The selection starts from the target's image and receives the flare; out itself changes only
    // in the blend below, where opacity applies.
    TSFbo selected = out;
    applySelection(flare, selected);
    blendPlaced(selected, out, paramValue<int>(QStringLiteral("blendMode")), opacity);
    return QString();
}
