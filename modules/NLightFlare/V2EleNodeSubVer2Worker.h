#pragma once

#include "V2LightFlareBaseNodeWorker.h"

// Worker of the elements that add themselves into the group's buffer: the
// element's image starts as a copy of that buffer, renderLinearThisNode
// draws into it, and postProc makes it the group's buffer through the
// node's selection.
class V2EleNodeSubVer2Worker : public V2LightFlareBaseNodeWorker
{
    Q_OBJECT

public:
    V2EleNodeSubVer2Worker(unsigned a, unsigned b);

    QString proc(const TSFbo& in, TSFbo& out, QList<const TNodeWorker*>& workers) override;
    // The parameters through the hook, the group map, renderLinearThisNode
    // (its text dropped); always "".
    QString doProc(TSFbo& buffer) override;
    // Nothing below opacity 0.005 or for an empty image; else out becomes
    // the drawing through the selection. Always "".
    QString postProc(const TSFbo& in, TSFbo& out) override;

    // Draws nothing.
    virtual QString renderLinearThisNode(TSFbo& buffer, Map elementMap, Map groupMap);
    // Leaves the map as it is.
    virtual void modify_in_params_partialForElement_BFCalFull(Map& elementMap);

protected:
    // The picture of the mask and image elements: read into kept when the
    // request's "maskimagefilepath" changed (a failed read keeps kept).
    void reloadUserImage(TSFbo& kept);
};
