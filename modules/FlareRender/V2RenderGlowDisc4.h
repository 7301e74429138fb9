#pragma once

#include "V2RenderToThePxlEleNode.h"

#include <array>

// The general disc painter: a radial lightness profile of six radii, seven
// values, five exponents and an attenuating outer segment, tinted or in
// rainbow rings, optionally clipped and faded by two circles.
class V2RenderGlowDisc4 : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    using V2RenderToThePxlEleNode::renderElementW4PtsRenderingArea;

    // Mode 1: display values, then blur and linearise the quad; mode 2:
    // linear values, no blur. "no drawing" when every radius is 0.
    QString renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode) override;

    // The drawing step of renderers that are glow discs of a fixed profile:
    // profile replaces the map's entries; the disc's quad goes to quadRecord.
    // Always "".
    // The radial profile of the disc and the polygon: radius 0 and "r1" to
    // "r6" clamped to 0..1 and sorted, "v0" to "v6" in key order, the five
    // exponents; begin is the index of the last zero radius (6: no drawing).
    struct RadialProfile
    {
        std::array<float, 7> r{};
        std::array<float, 7> v{};
        std::array<float, 5> p{};
        int begin = 0;
    };
    static RadialProfile readProfile(const Map& map);
    // The profile's uniforms and the last segment's "kl_lastSegment",
    // "kq_lastSegment" and reach (a multiple of the outermost radius; the
    // polygon's programs have no reach).
    static void setProfile(QOpenGLShaderProgram* p, const RadialProfile& profile, const Map& fullElementMap,
                           float lastSegmentReach = 1.5f);

    static QString drawProfile(const LFEdition& edition, TSFbo& image, Map fullElementMap, int mode, const Map& profile,
                               QVector<QVector2D>& quadRecord);
};
