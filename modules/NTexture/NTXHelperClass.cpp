#include "NTXHelperClass.h"

#include "ParamRules.h"
#include "TResource.h"

#include <QPointF>

namespace {

// The old value as T; 0, false or (0, 0) when missing or not convertible.
template <typename T>
QVariant oldAs(const QVariantMap& old, const char* key)
{
    return QVariant::fromValue(ParamRules::fromVariant<T>(old.value(QLatin1String(key))));
}

// The text after the last "/" up to the last "." (to the end when no "."
// follows the last "/").
QString baseName(const QString& fileName)
{
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const int length = dot - slash - 1;
    return length < 0 ? fileName.mid(slash + 1) : fileName.mid(slash + 1, length);
}

} // namespace

void NTXHelperClass::convertPresetV1toV2_forNodeCommonGUIs(const QVariantMap& old, QVariantMap& result) const
{
    result.insert(QStringLiteral("scale"), 1.f);
    result.insert(QStringLiteral("translate"), QPointF(0, 0));
    result.insert(QStringLiteral("rotate"), 0.f);
    result.insert(QStringLiteral("blendMode"), oldAs<int>(old, "blend.mode"));
    result.insert(QStringLiteral("opacity"), oldAs<float>(old, "blend.strength"));
    result.insert(QStringLiteral("selType"), 0);
    result.insert(QStringLiteral("selInvert"), oldAs<bool>(old, "sel.invert"));
    result.insert(QStringLiteral("selMin"), oldAs<float>(old, "sel.min"));
    result.insert(QStringLiteral("selValueCOLOR"), 0.2f);
    result.insert(QStringLiteral("selRangeCOLOR"), 0.4f);
    result.insert(QStringLiteral("selValueLUM"), 0.2f);
    result.insert(QStringLiteral("selRangeLUM"), 0.4f);
    result.insert(QStringLiteral("selPosition"), oldAs<QPointF>(old, "sel.point"));
    result.insert(QStringLiteral("selSize"), oldAs<float>(old, "sel.size"));
    result.insert(QStringLiteral("selTransition"), oldAs<float>(old, "sel.transition"));
    result.insert(QStringLiteral("selAspect"), oldAs<float>(old, "sel.aspect"));
    result.insert(QStringLiteral("selRotate"), oldAs<float>(old, "sel.rotate"));
    // The first generation kept the colour awareness on a 0..0.97 scale.
    const float colorAware = ParamRules::fromVariant<float>(old.value(QStringLiteral("sel.colorAware")));
    result.insert(QStringLiteral("selColorAware"), double(colorAware) / 0.97);
}

void NTXHelperClass::convertPresetV1toV2_forNodeLoadTexture(const QVariantMap& old, QVariantMap& result) const
{
    const QString fileName = ParamRules::fromVariant<QString>(old.value(QStringLiteral("fileName")));
    result.insert(QStringLiteral("textureGuid"),
                  QVariant::fromValue(TResource(baseName(fileName), QStringLiteral("TextureEffectV1"))));
    // A preset without "scale" keeps the common conversion's 1.0 (an empty
    // scale would read as 0 and divide the placement by it).
    if (old.contains(QStringLiteral("scale")))
        result.insert(QStringLiteral("scale"), old.value(QStringLiteral("scale")));
    for (const char* key : {"offset", "rotation", "flipmode", "keepAspectRatio"})
        result.insert(QLatin1String(key), old.value(QLatin1String(key)));
    result.insert(QStringLiteral("texture_sets"), old.value(QStringLiteral("texture.sets")));
    result.insert(QStringLiteral("texture_inverse"), old.value(QStringLiteral("texture.inverse")));
}
