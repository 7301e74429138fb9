#pragma once

#include <QPointF>

class TSFbo;

namespace LightFlare {

// A flare node's image blended onto the image it was drawn for (GLBlendMode),
// moved by translate, scaled by scale and turned by turns (whole turns). The
// image covers the target pixel for pixel whatever scale its drawing left on
// it: the drawing steps make buffers of their own, and a preview's reduced
// target must not shrink the flare towards the middle.
void blendOntoTarget(const TSFbo& image, QPointF translate, float scale, float turns, int blendMode, float opacity,
                     TSFbo& target);

} // namespace LightFlare
