/*
 * Draws a user's picture as a flare element, keeping the loaded image in m_loadedImage between
 * calls.
 */
#include "V2LoadImageDrawItWorker.h"

#include "V2RenderLoadImageDrawIt.h"

V2LoadImageDrawItWorker::V2LoadImageDrawItWorker(unsigned a, unsigned b)
    : V2EleNodeSubVer2Worker(a, b)
{
}

QString V2LoadImageDrawItWorker::renderLinearThisNode(TSFbo& buffer, Map elementMap, Map groupMap)
{
    reloadUserImage(m_loadedImage);
    // With no picture the buffer stays as it was received, and this is not reported as an error.
    if (m_loadedImage.isEmpty())
        return QString();
    V2RenderLoadImageDrawIt renderer(LFEdition::nodes());
    renderer.m_imageTexture = m_loadedImage;
    renderer.renderElementFast(buffer, elementMap, groupMap, 1000000.f);
    playNice();
    return QString();
}
