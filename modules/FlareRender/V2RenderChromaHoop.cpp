/*
 * Lays out a fan of jittered segments on the CPU and draws them in four passes over the same quad.
 * layout() turns the map's values into angles and radii: placeEdges() fills centres and widths,
 * then placeRadii() adds one inner and one outer radius per centre, so the four vectors stay
 * equally long. The render method uploads one slice of those vectors per pass. The first pass
 * blends by the map's option and the later ones add to it; a blur may follow, depending on mode.
 */
#include "V2RenderChromaHoop.h"

#include "GLProg.h"
#include "GLVertices.h"
#include "LFSeededRandom.h"
#include "LightFlare.h"
#include "TSFbo.h"

#include <QOpenGLShaderProgram>

#include <algorithm>
#include <cmath>

using LightFlare::mapFloat;

namespace {

// The 1.570795 in layout() is exactly half of this rounded value, so the two must change together.
constexpr double kPi = 3.14159;

// Segment edges from -H towards +H, each a nominal step plus up to a fifth
// of it; the centres and widths of the segments between them.
void placeEdges(V2RenderChromaHoop::Segments& s, float halfArc)
{
    // The nominal number of segments: halfArc 0.5 and omega 0.1 give 10. A zero, negative or
    // non-finite omega gives 0 and so no segments.
    const float countF = std::isfinite(s.omega) && s.omega > 0.f ? (halfArc + halfArc) / s.omega : 0.f;
    if (!(countF > 0.f))
        return;
    const int capacity = V2RenderChromaHoop::kGroups * V2RenderChromaHoop::kGroupSize;
    LFSeededRandom random(1.f, true);
    float prev = -halfArc;
    // The capacity of 4 x 91 = 364 also keeps each group within 91, because groupStart() splits
    // the count evenly.
    for (int k = 0; float(k) < countF && k < capacity; ++k) {
        // Measured from -halfArc and not from prev, so jitter does not build up. With halfArc 0.5
        // and omega 0.1 the first edge lies between -0.4 and -0.38.
        const float e = s.omega * float(k + 1) - halfArc + random.u() * s.omega / 5.f;
        // Stops at the fan's end without a shortened segment. In the same example the tenth edge
        // is nominally 0.5, so noticeable jitter drops it and nine segments remain.
        if (e > halfArc)
            break;
        s.centre.push_back(float(double(prev) + double(e - prev) * 0.5));
        s.width.push_back(e - prev);
        prev = e;
    }
}

// Inner radius on the circle of diameter r1 through the origin, outer on the
// ellipse of length d2 and width b through it, each with radial jitter.
void placeRadii(V2RenderChromaHoop::Segments& s, float r1, float d2, float b)
{
    if (s.centre.empty())
        return;
    // A fresh generator makes the radii repeatable. Each segment draws for its inner radius first
    // and its outer one second; an extra draw would shift all later values.
    LFSeededRandom random(1.f, true);
    const float jitter = (d2 - r1) / 20.f;
    for (float c : s.centre) {
        const double theta = std::fabs(c);
        // A circle of diameter r1 through the origin has radius r1 x cos(theta): 0.8 at 60 degrees
        // gives 0.4, before jitter.
        const float inner = std::max(0.f, random.u() * jitter + r1 * float(std::cos(theta)));
        s.inner.push_back(inner);
        s.innerMin = std::min(s.innerMin, inner);
        const float tanTheta = float(std::tan(theta));
        // phi is the ellipse parameter whose point lies on the ray at theta: y / x = tan(phi) x b
        // / d2 = tan(theta). A halfArc of 0 would make b 0, but then there are no segments and
        // this is not reached.
        const float phi = float(std::atan(double(tanTheta * d2 / b)));
        const float cosPhi = float(std::cos(double(phi)));
        const float x = d2 * cosPhi * cosPhi;
        const float bracket = float(double(d2) * std::cos(double(phi)) * std::sin(double(phi)));
        const float y = bracket * b / d2;
        // Keeps the outer radius from falling below the inner one, so a segment never has negative
        // length.
        const float outer = std::max(inner, random.u() * jitter + std::sqrt(x * x + y * y));
        s.outer.push_back(outer);
        s.outerMax = std::max(s.outerMax, outer);
    }
}

} // namespace

V2RenderChromaHoop::Segments V2RenderChromaHoop::layout(const Map& fullElementMap)
{
    const float d1 = mapFloat(fullElementMap, QStringLiteral("circle_d1"));
    const float d2 = mapFloat(fullElementMap, QStringLiteral("circle_d2"));
    // circle_d1 is a fraction of circle_d2. The cap leaves a gap of at least 2 percent for
    // positive d2: fraction 1 with d2 1 gives 0.98.
    const float r1 = std::min(d1 * d2, 0.98f * d2);
    // The value is halved before the conversion to radians, so 90 spans -45 to +45 degrees.
    const float halfArc = float(mapFloat(fullElementMap, QStringLiteral("fanHalfAngle")) * 0.5 / 180.0 * kPi);
    // The ellipse widens with the fan: a value of 180 gives halfArc 1.570795 and b = d2, a circle.
    const float b = halfArc / 1.570795f * d2;
    Segments s;
    // Maps 0 to 10 degrees and 1 to 0.5 degrees, so larger values mean narrower segments. Above
    // about 1.05 the angle is no longer positive and the hoop is empty.
    s.omega = float((mapFloat(fullElementMap, QStringLiteral("singleSpikeAngle")) * -9.5 + 10.0) / 180.0 * kPi);
    placeEdges(s, halfArc);
    placeRadii(s, r1, d2, b);
    return s;
}

QString V2RenderChromaHoop::renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode)
{
    const int blendOption = LightFlare::mapInt(fullElementMap, QStringLiteral("blendOptionWithinOut"));
    GLProg prog(QStringLiteral(":/imagecore/glshaders/copy.frag"), QStringLiteral(":/imagecore/glshaders/default.vert"));
    if (mode == 1 || mode == 2)
        prog = GLProg(edition().shaderPath(mode == 2 ? "lensflarechromahooplinear.frag" : "lensflarechromahoop.frag"),
                      edition().shaderPath("lightflareelementdraw.vert"));
    QOpenGLShaderProgram* p = prog.program();
    p->bind();
    const QVector<QVector2D> quad = LightFlare::mapQuad(fullElementMap, QStringLiteral("points4_QList_afterTransform"));
    const QVector<QVector2D> quad2
        = LightFlare::mapQuad(fullElementMap, QStringLiteral("points4_QList_2TimeArea_afterTransform"));
    points4_mp11_QVector_afterTransform = quad;
    image.bind();
    image.bindViewport();

    const Segments s = layout(fullElementMap);
    float tint[3];
    LightFlare::HSLtoRGB(&tint[0], &tint[1], &tint[2], 360.f * mapFloat(fullElementMap, QStringLiteral("hue")),
                         mapFloat(fullElementMap, QStringLiteral("saturation")), 0.5f);
    setBlendOptionWithinOut(blendOption);
    p->setUniformValue("singleSpikeAngle", s.omega);
    p->setUniformValue("circle_d1Start", s.innerMin);
    p->setUniformValue("circle_d2End", s.outerMax);
    p->setUniformValue("HighBrightness", mapFloat(fullElementMap, QStringLiteral("brightnessIn01")));
    p->setUniformValue("rainbowfrequency", mapFloat(fullElementMap, QStringLiteral("rainbowfrequency")));
    p->setUniformValue("rainbowSaturation", mapFloat(fullElementMap, QStringLiteral("saturation")));
    p->setUniformValue("elementTintColorVec3", QVector3D(tint[0], tint[1], tint[2]));
    p->setUniformValueArray("xyInBaseImage_vec2list", quad.constData(), quad.size());
    for (int g = 0; g < kGroups; ++g) {
        const int first = s.groupStart(g);
        // Ten segments split into groups of 2, 3, 2 and 3; three segments leave the first group
        // empty.
        const int n = s.groupCount(g);
        p->setUniformValue("axisNum", n);
        // An empty group has no first or last segment to index, so it sends just its count of 0.
        if (n > 0) {
            const int last = first + n - 1;
            p->setUniformValue("startAngle", float(double(s.centre[first]) - double(s.width[first]) / 2.0));
            p->setUniformValue("endAngle", float(double(s.centre[last]) + double(s.width[last]) / 2.0));
            p->setUniformValueArray("axisArray", s.centre.data() + first, n, 1);
            p->setUniformValueArray("axisAngleArray", s.width.data() + first, n, 1);
            p->setUniformValueArray("circle_d1Array", s.inner.data() + first, n, 1);
            p->setUniformValueArray("circle_d2Array", s.outer.data() + first, n, 1);
        }
        GLVertices::stdRect().draw();
        setBlendOptionWithinOut(1);
    }
    p->release();
    image.release();

    if (mode == 1) {
        blurAndLinearize(edition(), image, fullElementMap);
    } else if (mode == 3) {
        const float g = mapFloat(fullElementMap, QStringLiteral("gaussianSigmaRelative"));
        // The setting is squared: 0.5 with scale 1 and a reference length of 1000 gives 0.25 x
        // 1000 x 0.1 = 25.
        const float sigma = float(double(g * g * mapFloat(fullElementMap, QStringLiteral("scale"))
                                         * LightFlare::determineImageReferenceLength(float(image.width()),
                                                                                     float(image.height())))
                                  * 0.1);
        edition().localGaussianBlur(image, quad, quad2, sigma);
    }
    GLProg::disableGlBlending();
    return QString();
}
