/*
 * Blends a drawn flare over its target, first giving the layer the target's scale; a turns value
 * of 0.25 becomes 90 degrees.
 */
#include "LightFlareLayerBlend.h"

#include "GLBlendMode.h"
#include "TSFbo.h"

namespace LightFlare {

void blendOntoTarget(const TSFbo& image, QPointF translate, float scale, float turns, int blendMode, float opacity,
                     TSFbo& target)
{
    TSFbo layer = image;
    layer.setScale(target.scale());
    GLBlendMode().proc(layer, translate, scale, turns * 360.f, blendMode, opacity, target);
}

} // namespace LightFlare
