#pragma once

#include "V2EleNodeSubVer2Worker.h"

// Light through a mask: the occluder is read when "maskimagefilepath"
// changed for the request; without one the element draws nothing.
class V2LightMaskWorker : public V2EleNodeSubVer2Worker
{
    Q_OBJECT

public:
    V2LightMaskWorker(unsigned a, unsigned b);

    // Draws with a V2RenderLightMask at 1,000,000 pixels, then plays nice.
    QString renderLinearThisNode(TSFbo& buffer, Map elementMap, Map groupMap) override;

private:
    TSFbo m_occlusionIn;
};
