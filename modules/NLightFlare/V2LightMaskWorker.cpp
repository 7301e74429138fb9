/*
 * Draws an element's light with an occluder image that stays in m_occlusionIn between calls.
 */
#include "V2LightMaskWorker.h"

#include "V2RenderLightMask.h"

V2LightMaskWorker::V2LightMaskWorker(unsigned a, unsigned b)
    : V2EleNodeSubVer2Worker(a, b)
{
}

QString V2LightMaskWorker::renderLinearThisNode(TSFbo& buffer, Map elementMap, Map groupMap)
{
    reloadUserImage(m_occlusionIn);
    // Returning early leaves buffer as it was received, and the empty string reports no error.
    if (m_occlusionIn.isEmpty())
        return QString();
    V2RenderLightMask renderer(LFEdition::nodes());
    renderer.m_occlusionIn = m_occlusionIn;
    renderer.renderElementFast(buffer, elementMap, groupMap, 1000000.f);
    playNice();
    return QString();
}
