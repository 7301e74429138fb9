/*
 * Draws many small flare elements of one kind as a single layer. render reads the kind and picks
 * one of two ways: on a scratch image that is combined into inOut, or in inOut itself. Both go
 * through drawSubElements, which takes the seeded list from subElements, completes one parameter
 * map per entry and hands it to the kind's renderer. The full map of the last sub-element comes
 * back, because the blur that follows takes its scale from it. Blending is global GL state: it is
 * set to add before the drawing and switched off at the end.
 */
#include "LFSubElementScatter.h"

#include "GLImFilter.h"
#include "LFSeededRandom.h"
#include "LightFlare.h"
#include "TSFbo.h"
#include "V2RenderGlowDisc4.h"
#include "V2RenderGlowDiscFading.h"
#include "V2RenderGlowEdgeRing.h"
#include "V2RenderNorthStar.h"
#include "V2RenderPolygon.h"

#include <climits>
#include <cmath>

using LightFlare::mapFloat;

namespace LFSubElementScatter {

namespace {

constexpr int kEdgeRings = 3;

// Draws on a scratch image of the target's; the base's clear is protected.
class Canvas : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::clearOpaqueBlack;
};

// Shared by kinds 0 and 1. The softness of 0 in here replaces the one set per sub-element, because
// these keys are inserted afterwards.
const Map& discKeys()
{
    static const Map keys{{"r1", 0.5},  {"r2", 0.5},         {"r3", 0.5},         {"r4", 0.5},
                          {"r5", 0.5},  {"r6", 0.75},        {"v0", 0.3},         {"v1", 0.5},
                          {"v2", 0.5},  {"v3", 0.5},         {"v4", 0.5},         {"v5", 0.5},
                          {"v6", 0.0},  {"powerVal01", 3.12}, {"powerVal12", 1.0}, {"powerVal23", 1.0},
                          {"powerVal34", 1.0}, {"powerVal45", 1.0}, {"kl_lastSegment", 3.6},
                          {"kq_lastSegment", 43.28}, {"rainbowfrequency", 0.0}, {"gaussianSigmaRelative", 0.0}};
    return keys;
}

// Holds the same keys as discKeys with other values, so kind 2 gets its look from the renderer of
// kind 0; of v0 to v6 only v5 is not 0.
const Map& ringKeys()
{
    static const Map keys{{"kl_lastSegment", 3.6}, {"kq_lastSegment", 50.18}, {"rainbowfrequency", 0.0},
                          {"gaussianSigmaRelative", 0.0}, {"r1", 0.0}, {"r2", 0.0}, {"r3", 0.0}, {"r4", 0.0},
                          {"r5", 0.5}, {"r6", 0.95}, {"v0", 0.0}, {"v1", 0.0}, {"v2", 0.0}, {"v3", 0.0},
                          {"v4", 0.0}, {"v5", 0.5}, {"v6", 0.0}, {"powerVal01", 1.0}, {"powerVal12", 1.0},
                          {"powerVal23", 1.0}, {"powerVal34", 1.0}, {"powerVal45", 5.0}};
    return keys;
}

void insertAll(Map& into, const Map& keys)
{
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        into.insert(it.key(), it.value());
}

// Multiplies what the map holds, so scaleToSprite must be set afresh before each call, as
// drawSubElements does; otherwise the factor would build up from one sub-element to the next. For
// kind 4 a scale of 0.15 becomes 0.2.
void rescale(Map& subElement, double factor)
{
    subElement.insert("scaleToSprite", subElement.value("scaleToSprite").toDouble() * factor);
}

// The node edition draws 100 sub-elements at most.
int countOf(const LFEdition& edition, float count)
{
    if (!(count > 0.f))
        return 0;
    const double maxCount = edition.nodeSteps() ? 100.0 : double(INT_MAX);
    // Rounds up, so 2.3 draws 3, and takes the minimum in double before the cast so that a huge
    // count cannot overflow int.
    return int(std::min(std::ceil(double(count)), maxCount));
}

// Blend option 1 adds the colour, 2 keeps the larger; others draw nothing.
void combine(const TSFbo& drawn, TSFbo& inOut, int option)
{
    if (option != 1 && option != 2)
        return;
    V2RenderToThePxlEleNode::setBlendOptionWithinOut(option);
    GLImFilter copy(QStringLiteral(":/imagecore/glshaders/copy.frag"), QStringLiteral(":/imagecore/glshaders/default.vert"));
    copy.proc(drawn, inOut);
    GLProg::disableGlBlending();
}

} // namespace

std::unique_ptr<V2RenderToThePxlEleNode> kindRenderer(const LFEdition& edition, int kind)
{
    // Kinds 0 and 2 share a renderer and differ only in the keys from writeKindKeys.
    switch (kind) {
    case 0:
    case 2:
        return std::make_unique<V2RenderGlowDisc4>(edition);
    case 1:
        return std::make_unique<V2RenderPolygon>(edition);
    case kEdgeRings:
        return std::make_unique<V2RenderGlowEdgeRing>(edition);
    case 4:
        return std::make_unique<V2RenderGlowDiscFading>(edition);
    case 5:
        return std::make_unique<V2RenderNorthStar>(edition);
    default:
        return nullptr;
    }
}

void writeKindKeys(int kind, Map& subElement)
{
    switch (kind) {
    case 1:
        subElement.insert("smoothmax_k", 0.1);
        insertAll(subElement, discKeys());
        break;
    case 0:
        insertAll(subElement, discKeys());
        break;
    case 2:
        insertAll(subElement, ringKeys());
        break;
    case kEdgeRings:
        insertAll(subElement, {{"ringWidth", 0.04}, {"ringNum", 4.0}});
        break;
    case 4:
        rescale(subElement, 0.2 / 0.15);
        insertAll(subElement, {{"rCenter", 0.25}, {"kl_lastSegment", 3.0}, {"kq_lastSegment", 4.0}});
        break;
    case 5:
        rescale(subElement, 0.25 / 0.15);
        subElement.insert("spikeNum", 4.0);
        break;
    default:
        break;
    }
}

// Runs three independent sequences, so changing the hue seed leaves places and sizes alone. Within
// a layout each entry takes a fixed number of draws, so a larger count keeps the earlier
// sub-elements and appends new ones.
QVector<SubElement> subElements(const LFEdition& edition, const Map& params, Layout layout)
{
    const int n = countOf(edition, mapFloat(params, "count"));
    const float averageScale = mapFloat(params, "averageScale");
    const double closest = mapFloat(params, "r_closetElement");
    QVector<SubElement> list(n);

    LFSeededRandom places(mapFloat(params, "srandSeedForR"), true);
    for (SubElement& e : list) {
        if (layout == Layout::OnRay) {
            // r runs from -2 x closest to -2: with closest 0.2 and a draw of 0.5 it is -2 x (0.2 +
            // 0.8 x 0.5) = -1.2.
            e.r = -2.f * float(closest + (1.0 - closest) * double(places.u()));
        } else {
            e.x = places.u();
            e.y = places.u();
        }
        // Spreads the size over 0.5 to 1.5 times the average: a draw at a quarter of the range
        // gives (0.5 - 1) x 0.5 + 1 = 0.75. It must stay behind the place draws, as the order of
        // draws decides the layout.
        const double f = (2.0 * double(places.draw()) * std::ldexp(1.0, -31) - 1.0) * 0.5 + 1.0;
        e.scale = averageScale * float(f);
    }
    LFSeededRandom hues(mapFloat(params, "srandSeedForHue"), true);
    for (SubElement& e : list)
        e.hue = hues.u();
    const double brightness = mapFloat(params, "brightness");
    // The seed is fixed, so the brightness pattern does not depend on the parameters; values run
    // from the set brightness up to 1.2 times it: 0.5 with a draw of 0.5 gives 0.55.
    LFSeededRandom brightnesses(1.f, true);
    for (SubElement& e : list)
        e.brightness = float(brightness + 0.2 * brightness * double(brightnesses.u()));
    return list;
}

namespace {

// Draws the sub-elements into target (blending as set); the last full map
// (empty with none). keepGroupSoftness: the group's softness stays in the
// group map the sub-elements are placed with.
Map drawSubElements(const LFEdition& edition, TSFbo& target, const Map& params, Map group, Layout layout, int kind,
                    bool keepGroupSoftness)
{
    const std::unique_ptr<V2RenderToThePxlEleNode> renderer = kindRenderer(edition, kind);
    // An unknown kind draws nothing; the empty map then reads as scale 0, and blurSubElements
    // computes a blur of 0.
    if (!renderer)
        return Map();
    const float sigmaElement = mapFloat(params, "gaussianSigmaRelative");
    // The layer edition applies the group's softness in the one blur at the end, so it is taken
    // out of the placement here.
    if (!keepGroupSoftness)
        group.insert("gaussianSigmaRelative", 0.f);
    const float w = float(target.width());
    const float h = float(target.height());
    Map subElement = params;
    subElement.insert("comboboxcurrentindex", layout == Layout::OnRay ? 0 : 2);
    Map last;
    for (const SubElement& e : subElements(edition, params, layout)) {
        subElement.insert("scaleToSprite", e.scale);
        subElement.insert("brightnessToSprite", e.brightness);
        subElement.insert("r", layout == Layout::OnRay ? e.r : 0.f);
        // Reaches the renderer only for kinds 3 to 5, since the keys written below put it back to
        // 0 for kinds 0 to 2.
        subElement.insert("gaussianSigmaRelative", layout == Layout::OnRay ? sigmaElement : 0.f);
        subElement.insert("hue", e.hue);
        subElement.insert("blendOptionWithinOut", 1);
        if (layout == Layout::OverImage) {
            subElement.insert("x_offset", 0.f);
            subElement.insert("y_offset", 0.f);
        }
        writeKindKeys(kind, subElement);
        if (layout == Layout::OverImage) {
            group.insert("x_01_lightSource", e.x);
            group.insert("y_01_lightSource", e.y);
        }
        last = V2RenderToThePxlEleNode::get_params_fullForElement(edition, group, subElement, w, h);
        renderer->renderElementW4PtsRenderingArea(target, last, 2);
    }
    return last;
}

// The one blur of all sub-elements: it follows the last sub-element's scale;
// edge rings are always softened.
void blurSubElements(const LFEdition& edition, TSFbo& image, const Map& last, int kind, float sigma)
{
    // With sigma 0.5, a last scale of 0.2 and a 1920 x 1080 image, diagonal is 0.2 x 2202.9 =
    // 440.6 and blur 0.25 x 440.6 x 0.1 = 11.0; edge rings add 440.6 x 0.009 = 4.0.
    const float diagonal = mapFloat(last, "scale")
                           * LightFlare::determineImageReferenceLength(float(image.width()), float(image.height()));
    float blur = float(double(sigma * sigma * diagonal) * 0.1);
    if (kind == kEdgeRings)
        blur += float(double(diagonal * 0.09f) * 0.1);
    edition.globalGaussianBlur(image, blur);
}

int blendOptionOf(const Map& params)
{
    return params.contains("blendOptionWithinOut") ? params.value("blendOptionWithinOut").toInt() : 1;
}

float softnessOf(const Map& params, const Map& group)
{
    // Element and group softness are added before the squaring: 0.1 and 0.2 act as 0.3, giving
    // 0.09.
    return mapFloat(params, "gaussianSigmaRelative") + mapFloat(group, "gaussianSigmaRelative");
}

// The layer edition: the sub-elements on a scratch image, combined into
// inOut by the blend option.
QString renderOnScratch(const LFEdition& edition, TSFbo& inOut, const Map& params, const Map& group, Layout layout,
                        int kind)
{
    // The scratch image keeps the blur off the picture already in inOut.
    TSFbo drawn(inOut.size(), inOut.internalFormat());
    Canvas::clearOpaqueBlack(drawn);
    V2RenderToThePxlEleNode::setBlendOptionWithinOut(1);
    const Map last = drawSubElements(edition, drawn, params, group, layout, kind, false);
    blurSubElements(edition, drawn, last, kind, softnessOf(params, group));
    combine(drawn, inOut, blendOptionOf(params));
    GLProg::disableGlBlending();
    return QString();
}

// The node edition: inOut itself is prepared by the option (1 keeps the
// input and draws on opaque black, 0 discards the input, others and
// "inOutBlackTF" draw on it as it comes); a kept input is added back after
// the blur, and without one nothing is drawn at the close.
QString renderInPlace(const LFEdition& edition, TSFbo& inOut, const Map& params, const Map& group, Layout layout,
                      int kind)
{
    const int option = blendOptionOf(params);
    TSFbo kept;
    if (!params.value("inOutBlackTF").toBool() && (option == 0 || option == 1)) {
        if (option == 1)
            kept = inOut;
        inOut = TSFbo(inOut.size(), inOut.internalFormat(), QOpenGLFramebufferObject::NoAttachment, inOut.scale());
        GLProg::disableGlBlending();
        Canvas::clearOpaqueBlack(inOut);
    }
    V2RenderToThePxlEleNode::setBlendOptionWithinOut(1);
    const Map last = drawSubElements(edition, inOut, params, group, layout, kind, true);
    blurSubElements(edition, inOut, last, kind, softnessOf(params, group));
    // Added after the blur so that the input stays sharp.
    if (!kept.isEmpty())
        combine(kept, inOut, 1);
    GLProg::disableGlBlending();
    return QString();
}

} // namespace

QString render(const LFEdition& edition, TSFbo& inOut, Map params, Map group, Layout layout, const QString& kindKey)
{
    if (inOut.isEmpty())
        return QStringLiteral("inOut is empty");
    const int kind = LightFlare::mapInt(params, kindKey);
    if (edition.nodeSteps())
        return renderInPlace(edition, inOut, params, group, layout, kind);
    return renderOnScratch(edition, inOut, params, group, layout, kind);
}

} // namespace LFSubElementScatter
