#pragma once

#include "TNodeWorker.h"

#include <QVariantMap>

// Worker base of the first-generation flare nodes: the group sprite map of
// the worker's group (or a neutral one), the aspect conversions, and the
// placed blend that groups and elements composite with.
class GLightFlareBaseNodeWorker : public TNodeWorker
{
    Q_OBJECT

public:
    GLightFlareBaseNodeWorker(unsigned a, unsigned b);

    // A copy of the parent group worker's sprite map; else a map with the
    // light source in the middle of inOut and a neutral group (type 3).
    QVariantMap get_param_sprite_fromParentNode(const TSFbo& inOut) const;

    // Aspect slider -1..1 <-> ratio 1/100..100.
    static float cal_aspectCorrectMeaning_fromGUIMeaning(float g);
    static float cal_aspectGUIMeaning_fromCorrectMeaning(float a);

protected:
    // LightFlare::blendOntoTarget of source with "translate", "scale" and
    // "rotate" (turns).
    void blendPlaced(const TSFbo& source, TSFbo& target, int blendMode, float opacity) const;
    // The same, with source first limited by the selection of "selType".
    void blendThroughSelection(const TSFbo& source, TSFbo& target, int blendMode, float opacity);
};
