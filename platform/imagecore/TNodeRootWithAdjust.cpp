/*
 * Root of a node tree on the GUI side: it declares the placement of the source image and the
 * brightness and contrast of the whole result as parameters, which its worker reads by the same
 * names. The setters store a value and emit their signal when setParamValue() reports a change.
 * Presets pass through without the image address, so applying one keeps the current picture.
 */
#include "TNodeRootWithAdjust.h"

#include "TNodeRootWithAdjustWorker.h"

TNodeRootWithAdjust::TNodeRootWithAdjust(TImproc* parent, unsigned id)
    : TNode(parent, id)
{
    // The defaults are neutral: no shift, no turn, scale 1, and 0 for both adjustments.
    defineParam<QUrl>(QStringLiteral("imageUrl"), QUrl(), true);
    defineParam<QPointF>(QStringLiteral("inputTranslate"), QPointF(0, 0), true);
    defineParam<float>(QStringLiteral("inputRotate"), 0.f, true);
    defineParam<float>(QStringLiteral("inputScale"), 1.f, true);
    defineParam<float>(QStringLiteral("brightness"), 0.f, true);
    defineParam<float>(QStringLiteral("contrast"), 0.f, true);
    // TNodeRenderState picks the worker by this name, which differs from the C++ class name.
    finalizeTNodeClass(QStringLiteral("TNodeRoot"));
}

TNodeRootWithAdjust::~TNodeRootWithAdjust() = default;

TImprocWorker* TNodeRootWithAdjust::createImproc()
{
    return new TNodeRootWithAdjustWorker(0, 0);
}

namespace {

QVariantMap withoutSource(QVariantMap preset)
{
    preset.remove(QStringLiteral("imageUrl"));
    return preset;
}

} // namespace

void TNodeRootWithAdjust::setPreset(const QVariantMap& preset, bool flag)
{
    TNode::setPreset(withoutSource(preset), flag);
}

QVariantMap TNodeRootWithAdjust::computePreset(const QVariantMap& preset, bool apply)
{
    return TNode::computePreset(withoutSource(preset), apply);
}

void TNodeRootWithAdjust::setImageUrl(const QUrl& url)
{
    if (TImproc::setParamValue<QUrl>(QStringLiteral("imageUrl"), url))
        emit imageUrlChanged();
}

void TNodeRootWithAdjust::setInputTranslate(QPointF value)
{
    if (TImproc::setParamValue<QPointF>(QStringLiteral("inputTranslate"), value))
        emit inputTranslateChanged();
}

void TNodeRootWithAdjust::setInputRotate(qreal value)
{
    // Converted because the parameter is declared as float and the worker reads it as float.
    if (TImproc::setParamValue(QStringLiteral("inputRotate"), float(value)))
        emit inputRotateChanged();
}

void TNodeRootWithAdjust::setInputScale(qreal value)
{
    if (TImproc::setParamValue(QStringLiteral("inputScale"), float(value)))
        emit inputScaleChanged();
}

void TNodeRootWithAdjust::setBrightness(qreal value)
{
    if (TImproc::setParamValue(QStringLiteral("brightness"), float(value)))
        emit brightnessChanged();
}

void TNodeRootWithAdjust::setContrast(qreal value)
{
    if (TImproc::setParamValue(QStringLiteral("contrast"), float(value)))
        emit contrastChanged();
}
