#pragma once

#include "V2RenderToThePxlEleNode.h"

#include <memory>

class TSFbo;

// The spread and the lens texture: "count" sub-elements of one kind (disc,
// polygon, ring, edge rings, glow, north star), their places, sizes, hues
// and brightnesses drawn from seeded sequences, added into one scratch
// image, blurred once and combined into the layer's image. The spread
// strings them on the flare axis, the lens texture over the whole image.
// The node edition draws into the image itself, prepared by the blend option,
// keeps the group's softness for the sub-elements and draws 100 at most.
namespace LFSubElementScatter {

using Map = V2RenderToThePxlEleNode::Map;

enum class Layout { OnRay, OverImage };

// The renderer of a kind, in panel order "Disc", "Polygon", "Ring", "Edge
// Rings", "Glow", "North Star" (null outside 0..5), and the keys it writes into
// the sub-element map after the per-element ones.
std::unique_ptr<V2RenderToThePxlEleNode> kindRenderer(const LFEdition& edition, int kind);
void writeKindKeys(int kind, Map& subElement);

// One sub-element before placement.
struct SubElement
{
    float x = 0.f, y = 0.f; // lens texture: the place as fractions of the image
    float r = 0.f;          // spread: the position on the flare axis
    float scale = 0.f;
    float hue = 0.f;
    float brightness = 0.f;
};
// The seeded list of a layer's sub-elements.
QVector<SubElement> subElements(const LFEdition& edition, const Map& params, Layout layout);

// The whole drawing: "inOut is empty" when inOut holds no image, else "".
QString render(const LFEdition& edition, TSFbo& inOut, Map params, Map group, Layout layout, const QString& kindKey);

} // namespace LFSubElementScatter
