#pragma once

#include "TNodeWorker.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Worker base of the second-generation flare nodes: the group map an element
// draws by, and the steps the group and element workers share (the working
// size of a group, the selection, the placed blend).
class V2LightFlareBaseNodeWorker : public TNodeWorker
{
    Q_OBJECT

public:
    using Map = QMap<QString, QVariant>;

    V2LightFlareBaseNodeWorker(unsigned a, unsigned b);

    // Leaves the buffer untouched.
    QString doProc(TSFbo& buffer) override;

    // A copy of the parent group worker's map; the defaults under anything
    // else (or nothing). The buffer is not read.
    Map get_param_group_from_GroupRelativeToOnePxl(TSFbo& buffer) const;

protected:
    // An element's pass: its own image starts as a copy of the image it is
    // drawn onto, so that siblings drawn before it stay.
    QString procOverTarget(const TSFbo& in, TSFbo& out, QList<const TNodeWorker*>& workers);

    // "selType" 0: selected becomes source; 1 to 4: source limited by that
    // selection into selected (which holds the image below); other values
    // leave selected as it is.
    void applySelection(const TSFbo& source, TSFbo& selected);
    // LightFlare::blendOntoTarget of source with "translate", "scale" and
    // "rotate" (turns).
    void blendPlaced(const TSFbo& source, TSFbo& target, int blendMode, float opacity) const;

    // A group's working size: each request takes sqrt(1e7 / area) above
    // 10,000,000 pixels, else 1, and the buffer is reduced to it; then the
    // group map is filled from the group parameters and the buffer. The
    // logs name the worker class.
    void reduceAndFillGroupMap(TSFbo& buffer, float& workingScale, Map& groupMap);
    // The processed group buffer at the target's size.
    static TSFbo atTargetSize(const TSFbo& in, const TSFbo& out, float workingScale);
};
