/*
 * Supplies the pass sequence, the group map and the compositing helpers that flare workers build
 * on. A group calls reduceAndFillGroupMap before its children draw, and its elements fetch the
 * resulting map through their parent; atTargetSize later reverses the reduction and needs the same
 * working scale. An element's pass runs through procOverTarget, which works on a copy and passes
 * the target only to the last step. Steps report failure as a non-empty string.
 */
#include "V2LightFlareBaseNodeWorker.h"

#include "LightFlareLayerBlend.h"
#include "TNode.h"
#include "V2GroupRelativeToOnePxlWorker.h"

#include <QDebug>
#include <QPointF>

#include <cmath>

namespace {

const float kMaxWorkingPixels = 10000000.f;

} // namespace

V2LightFlareBaseNodeWorker::V2LightFlareBaseNodeWorker(unsigned a, unsigned b)
    : TNodeWorker(a, b)
{
}

QString V2LightFlareBaseNodeWorker::doProc(TSFbo& buffer)
{
    Q_UNUSED(buffer);
    return QString();
}

V2LightFlareBaseNodeWorker::Map V2LightFlareBaseNodeWorker::get_param_group_from_GroupRelativeToOnePxl(TSFbo& buffer) const
{
    Q_UNUSED(buffer);
    // A parent of another worker class, the sub-group's included, fails the cast and leads to the
    // defaults, as does a missing parent. A group's map holds the values of its latest doProc, so
    // the group has to run first.
    if (auto* group = qobject_cast<V2GroupRelativeToOnePxlWorker*>(parent()))
        return group->groupMap();
    return V2GroupRelativeToOnePxlWorker::initialize_m_param_group();
}

QString V2LightFlareBaseNodeWorker::procOverTarget(const TSFbo& in, TSFbo& out, QList<const TNodeWorker*>& workers)
{
    workers.append(this);
    // Drawing goes to the copy, so if doProc or a child fails, postProc is skipped and out keeps
    // its pixels.
    TSFbo buffer = out.clone();
    QString error = doProc(buffer);
    if (error.isEmpty())
        error = childrenProc(in, buffer, workers);
    if (error.isEmpty())
        error = postProc(buffer, out);
    // This runs after a failure too, so the entry added above does not outlive the pass.
    workers.removeOne(this);
    return error;
}

void V2LightFlareBaseNodeWorker::applySelection(const TSFbo& source, TSFbo& selected)
{
    // Callers fill selected with the image below first, because the limited selections build on it
    // and an unknown value hands it back unchanged.
    switch (paramValue<int>(QStringLiteral("selType"))) {
    case TNode::NONE:
        selected = source;
        break;
    case TNode::COLOR:
        colorSelection(source, selected);
        break;
    case TNode::LUM:
        lumSelection(source, selected);
        break;
    case TNode::SPOT:
        spotSelection(source, selected);
        break;
    case TNode::GRADIENT:
        gradientSelection(source, selected);
        break;
    default:
        break;
    }
}

void V2LightFlareBaseNodeWorker::blendPlaced(const TSFbo& source, TSFbo& target, int blendMode, float opacity) const
{
    LightFlare::blendOntoTarget(source, paramValue<QPointF>(QStringLiteral("translate")),
                                paramValue<float>(QStringLiteral("scale")), paramValue<float>(QStringLiteral("rotate")),
                                blendMode, opacity, target);
}

void V2LightFlareBaseNodeWorker::reduceAndFillGroupMap(TSFbo& buffer, float& workingScale, Map& groupMap)
{
    const QPointF center = paramValue<QPointF>(QStringLiteral("center"));
    const float cx = float(center.x());
    const float cy = float(center.y());
    // For 8000 x 5000 pixels a is 4 and the scale sqrt(1/4) = 0.5, giving a 4000 x 2500 buffer;
    // int() drops fractions. Exactly 10,000,000 pixels gives a = 1 and no reduction.
    const float a = float(buffer.width()) * float(buffer.height()) / kMaxWorkingPixels;
    workingScale = a > 1.f ? std::sqrt(1.f / a) : 1.f;
    if (workingScale != 1.f) {
        TSFbo reduced(int(float(buffer.width()) * workingScale), int(float(buffer.height()) * workingScale),
                      buffer.internalFormat(), QOpenGLFramebufferObject::NoAttachment, buffer.scale() * workingScale);
        buffer.scaleTo(reduced);
        buffer = reduced;
    }
    qDebug().noquote() << QLatin1String(metaObject()->className()) + QLatin1String("::doProc, inOut size: ")
                       << buffer.size();

    // Read after the reduction, so the sprite values are in working pixels: a center of (0.5, 0.5)
    // in a 4000 x 2500 buffer becomes 2000 and 1250.
    const float w = float(buffer.width());
    const float h = float(buffer.height());
    // The keys written below are the same 13 that initialize_m_param_group sets, so no value of an
    // earlier request survives.
    const auto put = [&](const char* key, float value) { groupMap.insert(QLatin1String(key), value); };
    const auto copy = [&](const char* key, const char* param) { put(key, paramValue<float>(QLatin1String(param))); };
    put("x_01_lightSource", cx);
    put("y_01_lightSource", cy);
    copy("scale", "spriteScale");
    copy("brightness", "brightness");
    copy("aspect", "aspectRatioGrouping");
    copy("orientation", "orientationGrouping");
    copy("gaussianSigmaRelative", "gaussianSigmaRelativeGrouping");
    copy("hue", "hue");
    copy("saturation", "saturation");
    put("centerX_sprite", cx * w);
    put("centerY_sprite", cy * h);
    put("imgWidth_sprite", w);
    put("imgHeight_sprite", h);
}

TSFbo V2LightFlareBaseNodeWorker::atTargetSize(const TSFbo& in, const TSFbo& out, float workingScale)
{
    // An empty image passes through as it is, so callers still have to check for it.
    if (workingScale == 1.f || in.isEmpty() || out.isEmpty())
        return in;
    TSFbo flare(out.size(), out.internalFormat(), QOpenGLFramebufferObject::NoAttachment, out.scale());
    in.scaleTo(flare);
    return flare;
}
