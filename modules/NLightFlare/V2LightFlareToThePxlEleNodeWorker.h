#pragma once

#include "V2LightFlareBaseNodeWorker.h"

// Worker of the pixel-anchored elements: they draw on opaque black (on the
// group's buffer as it is for blend mode 0) and composite themselves: blend
// mode 10 adds the light, limited by the selection, once; the other modes
// go through the blend program with opacity and placement.
class V2LightFlareToThePxlEleNodeWorker : public V2LightFlareBaseNodeWorker
{
    Q_OBJECT

public:
    V2LightFlareToThePxlEleNodeWorker(unsigned a, unsigned b);

    QString proc(const TSFbo& in, TSFbo& out, QList<const TNodeWorker*>& workers) override;
    QString doProc(TSFbo& buffer) override;
    QString postProc(const TSFbo& in, TSFbo& out) override;

    virtual QString renderLinearThisNode(TSFbo& buffer, Map elementMap, Map groupMap);
    virtual void modify_in_params_partialForElement_BFCalFull(Map& elementMap);

private:
    // out plus light: colours added, alpha the larger; a new image.
    static TSFbo addLight(const TSFbo& light, const TSFbo& out);
};
