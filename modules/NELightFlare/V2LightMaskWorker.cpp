/*
 * Refreshes the mask before each draw and stops early while none is held, so the renderer gets a
 * mask that is not empty.
 */
#include "V2LightMaskWorker.h"

#include "V2RenderLightMask.h"

QString V2LightMaskWorker::doProc(TSFbo& image)
{
    reloadUserImage(m_occlusionIn);
    if (m_occlusionIn.isEmpty())
        return QString();
    return V2EleNodeSubVer2Worker::doProc(image);
}

QString V2LightMaskWorker::renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                                QMap<QString, QVariant> groupMap)
{
    // Built here by name because the mask must be set before renderWith draws.
    V2RenderLightMask renderer(LFEdition::layers());
    renderer.m_occlusionIn = m_occlusionIn;
    return renderWith(renderer, image, elementMap, groupMap, 1000000.f);
}
