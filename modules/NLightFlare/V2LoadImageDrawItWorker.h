#pragma once

#include "V2EleNodeSubVer2Worker.h"

// A picture file drawn as an element: read when "maskimagefilepath"
// changed for the request; without one the element draws nothing.
class V2LoadImageDrawItWorker : public V2EleNodeSubVer2Worker
{
    Q_OBJECT

public:
    V2LoadImageDrawItWorker(unsigned a, unsigned b);

    // Draws with a V2RenderLoadImageDrawIt at 1,000,000 pixels, then plays nice.
    QString renderLinearThisNode(TSFbo& buffer, Map elementMap, Map groupMap) override;

private:
    TSFbo m_loadedImage;
};
