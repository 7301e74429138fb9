/*
 * Splits a fan of coloured spikes into jittered angular segments and draws them additively, one
 * shader pass per group of segments. doProc turns away an empty buffer, adds the placement to the
 * parameters and calls render, which hands drawHoop to the shared element pass. drawHoop calls
 * layout on the map it is given, and layout runs placeAxes before placeRadii, because the radii
 * are derived from the axis angles. The resulting Segments hold parallel arrays, in which one
 * index means the same spike, and setPass uploads one slice of them at a time.
 */
#include "GChromaHoopWorker.h"

#include "GLProg.h"
#include "GLVertices.h"
#include "LFSeededRandom.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "LightFlareElementPass.h"
#include "TSFbo.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>

#include <algorithm>
#include <cmath>

using LightFlare::mapFloat;
using Segments = V2RenderChromaHoop::Segments;

namespace {

constexpr float kDrawingAreaLimit = 1000000.f;

float radians(double degrees)
{
    return float(degrees / 180.0 * double(LightFlare::kPi));
}

// Appends matching entries to centre and width, or leaves both empty when there is nothing to
// measure.
void placeAxes(Segments& s, float halfArc)
{
    // The passes hold this many spikes in total, so a tiny spike angle or a huge arc cannot make
    // the loop run on without bound.
    const float capacity = float(V2RenderChromaHoop::kGroups * V2RenderChromaHoop::kGroupSize);
    // Checked before the division, which would otherwise divide by zero or carry a NaN into the
    // loop bound.
    const bool measurable = std::isfinite(s.omega) && s.omega > 0.f && std::isfinite(halfArc);
    const float spikes = measurable ? std::min((halfArc + halfArc) / s.omega, capacity) : 0.f;
    if (!(spikes > 0.f))
        return;
    LFSeededRandom random(1.f, false);
    float prev = -halfArc;
    for (int i = 0; float(i) < spikes; ++i) {
        // Each boundary is counted from the start of the arc and not from prev, so jitter never
        // adds up and a width stays between 0.8 and 1.2 of omega. With a half arc of 45 degrees,
        // omega 10 and a draw of 0.5, the first boundary is 10 - 45 + 1 = -34, giving centre -39.5
        // and width 11.
        const float next = s.omega * float(i + 1) - halfArc + random.u() * s.omega / 5.f;
        // A spike that would cross the end of the arc is dropped whole, not shortened.
        if (next > halfArc)
            break;
        s.centre.push_back(float(double(prev) + double(next - prev) * 0.5));
        s.width.push_back(next - prev);
        prev = next;
    }
}

void placeRadii(Segments& s, float innerDiameter, float outerDiameter)
{
    LFSeededRandom random(1.f, false);
    const float jitter = (outerDiameter - innerDiameter) / 20.f;
    for (float centre : s.centre) {
        // A circle of diameter d through the apex has radius d * cos(angle) at that angle: 0.8 at
        // 60 degrees gives 0.4.
        const double c = std::cos(double(centre));
        // The inner draw comes before the outer one; swapping them would change the picture for
        // the same seed.
        const float inner = float(double(innerDiameter) * c) + random.u() * jitter;
        const float outer = float(double(outerDiameter) * c) + random.u() * jitter;
        s.inner.push_back(inner);
        s.outer.push_back(outer);
        s.innerMin = std::min(s.innerMin, inner);
        s.outerMax = std::max(s.outerMax, outer);
    }
}

// Colour added, alpha kept by maximum, from the first pass on.
void blendAdding()
{
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    f->glEnable(GL_BLEND);
    f->glBlendEquationSeparate(GL_FUNC_ADD, GL_MAX);
    // GL_MAX ignores the blend factors, so only the colour pair counts here.
    f->glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ZERO);
}

// Needs n of at least 1, since last is the index of the slice's final spike. Centre minus or plus
// half a width gives back the boundaries that placeAxes laid down.
void setPass(QOpenGLShaderProgram* p, const Segments& s, int first, int n)
{
    const int last = first + n - 1;
    p->setUniformValue("axisNum", n);
    p->setUniformValue("startAngle", float(double(s.centre[first]) - double(s.width[first]) / 2.0));
    p->setUniformValue("endAngle", float(double(s.centre[last]) + double(s.width[last]) / 2.0));
    p->setUniformValueArray("axisArray", s.centre.data() + first, n, 1);
    p->setUniformValueArray("axisAngleArray", s.width.data() + first, n, 1);
    p->setUniformValueArray("circle_d1Array", s.inner.data() + first, n, 1);
    p->setUniformValueArray("circle_d2Array", s.outer.data() + first, n, 1);
}

QString drawHoop(TSFbo& target, const QMap<QString, QVariant>& map, const QVector<QVector2D>& quad)
{
    const Segments s = GChromaHoopWorker::layout(map);
    GLProg prog(LFEdition::nodes().shaderPath("lensflarechromahoop.frag"),
                LFEdition::nodes().shaderPath("lightflareelementdraw.vert"));
    QOpenGLShaderProgram* p = prog.program();
    target.bind();
    target.bindViewport();
    p->bind();
    LightFlare::setElementUniforms(p, map, quad);
    // These three describe the whole fan and are set once, so that every pass works with the same
    // overall limits.
    p->setUniformValue("singleSpikeAngle", s.omega);
    p->setUniformValue("circle_d1Start", s.innerMin);
    p->setUniformValue("circle_d2End", s.outerMax);
    blendAdding();
    for (int g = 0; g < V2RenderChromaHoop::kGroups; ++g) {
        if (s.groupCount(g) == 0)
            continue;
        setPass(p, s, s.groupStart(g), s.groupCount(g));
        GLVertices::stdRect().draw();
    }
    p->release();
    target.release();
    return QString();
}

} // namespace

GChromaHoopWorker::GChromaHoopWorker(unsigned a, unsigned b)
    : GLightFlareEleNodeWorker(a, b)
{
}

QString GChromaHoopWorker::doProc(TSFbo& inOut)
{
    // Returns before the placement is worked out and without the playNice call.
    if (inOut.isEmpty())
        return QStringLiteral("inOut is empty");
    const QString result = render(inOut, placedParams(inOut));
    playNice();
    return result;
}

QString GChromaHoopWorker::render(TSFbo& inOut, QMap<QString, QVariant> map)
{
    return LightFlare::drawElementPass(inOut, map, {kDrawingAreaLimit, true}, drawHoop);
}

Segments GChromaHoopWorker::layout(const QMap<QString, QVariant>& map)
{
    const float outer = mapFloat(map, QStringLiteral("circle_d2"));
    // "circle_d1" is a fraction of the outer diameter, capped at 0.98 so that a band remains. With
    // "circle_d2" 0.8, a fraction of 0.5 gives 0.4, while 1 gives 0.784.
    const float inner = std::min(0.98f * outer, mapFloat(map, QStringLiteral("circle_d1")) * outer);
    Segments s;
    // The slider runs against the angle: 0 gives spikes of 10 degrees and 1 gives 0.5. Beyond
    // about 1.05 the angle turns negative and placeAxes adds no spikes.
    s.omega = radians(double(mapFloat(map, QStringLiteral("singleSpikeAngle"))) * -9.5 + 10.0);
    placeAxes(s, radians(double(mapFloat(map, QStringLiteral("fanHalfAngle"))) * 0.5));
    placeRadii(s, inner, outer);
    return s;
}
