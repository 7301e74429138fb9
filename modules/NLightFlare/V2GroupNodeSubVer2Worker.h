#pragma once

#include "V2LightFlareBaseNodeWorker.h"

// Worker of the sub-group: the group's working size and map (not cleared,
// and not found by the elements' group lookup), then the processed image
// blended onto the target by selection, blend mode, opacity and placement.
class V2GroupNodeSubVer2Worker : public V2LightFlareBaseNodeWorker
{
    Q_OBJECT

public:
    V2GroupNodeSubVer2Worker(unsigned a, unsigned b);

    QString doProc(TSFbo& buffer) override;
    QString postProc(const TSFbo& in, TSFbo& out) override;

    static Map initialize_m_param_group();

    Map groupMap() const { return m_param_group; }
    float workingScale() const { return m_workingScale; }

private:
    float m_workingScale = 1.f;
    Map m_param_group;
};
