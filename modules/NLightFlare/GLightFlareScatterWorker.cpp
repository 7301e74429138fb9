#include "GLightFlareScatterWorker.h"

#include "DefaultBlendScope.h"
#include "GGlowDisc4Worker.h"
#include "GGlowEdgeRingWorker.h"
#include "GGlowRingWorker.h"
#include "GGroupOnRayWorker.h"
#include "GLImFilter.h"
#include "GPolygonEle2Worker.h"
#include "GLProg.h"
#include "GLightFlareEleNodeWorker.h"
#include "LFSeededRandom.h"
#include "LightFlare.h"
#include "LightFlareElementPass.h"
#include "TGLDriverLock.h"

#include <QDebug>
#include <QOpenGLFunctions_3_3_Core>

#include <climits>
#include <cmath>

using LightFlare::mapFloat;

namespace {

// The darker-centre profile: 0.3 at the centre rising to 0.5 at half the
// radius, then the fast tail cut off at 0.75.
GLightFlareScatterWorker::Map discProfile()
{
    return {{"r1", 0.5},         {"r2", 0.5},         {"r3", 0.5},         {"r4", 0.5},
            {"r5", 0.5},         {"r6", 0.75},        {"v0", 0.3},         {"v1", 0.5},
            {"v2", 0.5},         {"v3", 0.5},         {"v4", 0.5},         {"v5", 0.5},
            {"v6", 0.0},         {"powerVal01", 3.12}, {"powerVal12", 1.0}, {"powerVal23", 1.0},
            {"powerVal34", 1.0}, {"powerVal45", 1.0}, {"kl_lastSegment", 3.6}, {"kq_lastSegment", 43.28},
            {"rainbowfrequency", 0.0}};
}

GLightFlareScatterWorker::Map polygonProfile()
{
    GLightFlareScatterWorker::Map profile = discProfile();
    profile.insert("sideNum", 6.0);
    profile.insert("smoothmax_k", 0.1);
    return profile;
}

const GLightFlareScatterWorker::Kind kKinds[] = {
    {GGlowDisc4Worker::render, discProfile(), 0.f},
    {GPolygonEle2Worker::render, polygonProfile(), 0.f},
    {GGlowRingWorker::render, {{"kl_lastSegment", 3.6}, {"kq_lastSegment", 50.18}, {"rainbowfrequency", 0.0}}, 0.f},
    {GGlowEdgeRingWorker::render, {{"ringWidth", 0.04}, {"ringNum", 4.0}}, 0.3f},
};

// u x 0.2 - 0.1 + 1 in double precision, rounded, times the mean in single.
float sizeOf(float u, float averageScale)
{
    return float(double(u) * 0.2 - 0.1 + 1.0) * averageScale;
}

TSFbo opaqueBlack(const TSFbo& like)
{
    return GLightFlareEleNodeWorker::freshElementBuffer(like);
}

} // namespace

GLightFlareScatterWorker::GLightFlareScatterWorker(unsigned a, unsigned b)
    : GLightFlareBaseNodeWorker(a, b)
{
}

const GLightFlareScatterWorker::Kind* GLightFlareScatterWorker::kind(int index)
{
    constexpr int kinds = int(sizeof(kKinds) / sizeof(kKinds[0]));
    return index >= 0 && index < kinds ? &kKinds[index] : nullptr;
}

GLightFlareScatterWorker::Kind GLightFlareScatterWorker::keepingSoftness(int index)
{
    Kind k = *kind(index);
    k.softness = -1.f;
    return k;
}

int GLightFlareScatterWorker::elementCount(float count)
{
    // One element when count > 0, then more while count exceeds those made.
    if (!(count > 0.f))
        return 0;
    const double n = std::ceil(double(count));
    return n < double(INT_MAX) ? int(n) : INT_MAX;
}

QVector<GLightFlareScatterWorker::Element> GLightFlareScatterWorker::scatter(const Map& params, Form form, int n,
                                                                             float w, float h)
{
    const float averageScale = mapFloat(params, "averageScale");
    const double closest = mapFloat(params, "r_closetElement");
    const double brightness = mapFloat(params, "brightness");
    QVector<Element> list(n);

    LFSeededRandom places(mapFloat(params, "srandSeedForR"), false);
    for (Element& e : list) {
        if (form == Form::OnRay) {
            e.r = float(double(places.u()) * (1.0 - closest) + closest);
        } else {
            e.x = places.u() * w;
            e.y = places.u() * h;
        }
        e.scale = sizeOf(places.u(), averageScale);
    }
    LFSeededRandom hues(mapFloat(params, "srandSeedForHue"), false);
    for (Element& e : list)
        e.hue = hues.u();
    LFSeededRandom brightnesses(1.f, false);
    for (Element& e : list)
        e.brightness = float(double(brightnesses.u()) * (0.2 * brightness) + brightness);
    return list;
}

int GLightFlareScatterWorker::cappedCount(float count)
{
    const int n = elementCount(count);
    if (n <= kMaxCount)
        return n;
    if (!m_capLogged)
        qWarning() << "count" << count << "is held to" << kMaxCount << "elements";
    m_capLogged = true;
    return kMaxCount;
}

GLightFlareScatterWorker::Map GLightFlareScatterWorker::elementMap(const Map& params, const Element& e, Form form,
                                                                   float w, float h, const Kind& kind) const
{
    Map map{{"scaleToSprite", e.scale}, {"brightnessToSprite", e.brightness}};
    if (form == Form::OnRay) {
        map.insert("r", e.r);
    } else {
        map.insert("elementLocation", QPointF(e.x / w, e.y / h));
        map.insert("r", 0.f);
        map.insert("x_offset", 0.f);
        map.insert("y_offset", 0.f);
    }
    for (const char* key : {"orientationToSprite", "aspectRatio", "gaussianSigmaRelative"})
        map.insert(key, mapFloat(params, key));
    map.insert("hue", e.hue);
    map.insert("saturation", mapFloat(params, "saturation"));
    for (auto it = kind.profile.cbegin(); it != kind.profile.cend(); ++it)
        map.insert(it.key(), it.value());
    if (kind.softness >= 0.f)
        map.insert("gaussianSigmaRelative", kind.softness);
    return map;
}

QString GLightFlareScatterWorker::scatterProc(TSFbo& inOut, const Style& style, const Kind* kind)
{
    if (inOut.isEmpty())
        return QStringLiteral("inOut is empty");
    const DefaultBlendScope blend;
    if (style.needsRayGroup && !qobject_cast<GGroupOnRayWorker*>(parent())) {
        inOut = opaqueBlack(inOut);
        return QString();
    }
    const Map sprite = get_param_sprite_fromParentNode(inOut);
    const Map params = this->params();
    const float w = float(inOut.width());
    const float h = float(inOut.height());
    const int n = kind ? cappedCount(mapFloat(params, "count")) : 0;

    TSFbo sum = opaqueBlack(inOut);
    TSFbo scratch(inOut.size(), style.scratchFormat ? style.scratchFormat : inOut.internalFormat());
    for (const Element& e : scatter(params, style.form, n, w, h)) {
        Map elementSprite = sprite;
        if (style.form == Form::OverImage) {
            elementSprite.insert("centerX_sprite", e.x);
            elementSprite.insert("centerY_sprite", e.y);
        }
        kind->render(scratch, GLightFlareEleNodeWorker::withPlacement(
                                  elementSprite, elementMap(params, e, style.form, w, h, *kind)));
        LightFlare::addLightOnto(scratch, sum);
        if (style.finishEachElement) {
            GLProg::funcs()->glFinish();
            TGLDriverLock::giveWay();
        }
    }
    inOut = sum;
    if (!style.finishEachElement) {
        GLProg::funcs()->glFinish();
        TGLDriverLock::giveWay();
    }
    return QString();
}
