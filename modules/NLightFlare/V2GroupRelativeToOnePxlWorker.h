#pragma once

#include "V2LightFlareBaseNodeWorker.h"

// Worker of the flare group. doProc brings the group's image to the working
// size (at most 10,000,000 pixels), fills the group map that the children
// draw by and clears the image to opaque black; postProc brings the
// children's light back to the target's size and adds it in linear light to
// the image below (blend mode 10; the node's transform places the light),
// or blends it by mode, opacity and selection.
class V2GroupRelativeToOnePxlWorker : public V2LightFlareBaseNodeWorker
{
    Q_OBJECT

public:
    V2GroupRelativeToOnePxlWorker(unsigned a, unsigned b);

    QString doProc(TSFbo& buffer) override;
    QString postProc(const TSFbo& in, TSFbo& out) override;

    // The 13 defaults of a group map.
    static Map initialize_m_param_group();

    Map groupMap() const { return m_param_group; }
    float workingScale() const { return m_workingScale; }

private:
    // The flare at the node's translate, scale and rotate on opaque black;
    // the flare itself at rest.
    TSFbo placedFlare(const TSFbo& flare) const;

    float m_workingScale = 1.f;
    Map m_param_group;
};
