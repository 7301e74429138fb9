/*
 * Computes the sizes, radii, strengths and cache keys that the worker's stages use, as free
 * functions with no state between calls. workingSize() comes first, scaleFactor() is taken from
 * its result, and several radius functions multiply by that factor so that an effect covers a
 * similar share of the image at different resolutions, until a cap applies.
 */
#include "LumoraStageValues.h"

#include "TUid.h"

#include <algorithm>
#include <cmath>

namespace LumoraStageValues {

QStringList hslParamKeys()
{
    QStringList keys;
// Expands the parameter table into one prefix test per row, so the keys come out in table order.
#define LUMORA_PARAM(Type, key, initial)                                  \
    if (QLatin1String(#key).startsWith(QLatin1String("hsl_")))           \
        keys << QStringLiteral(#key);
#include "LumoraParams.def"
#undef LUMORA_PARAM
    return keys;
}

QString dottedKey(const QString& paramKey)
{
    return QString(paramKey).replace(QLatin1Char('_'), QLatin1Char('.'));
}

float finite(float value)
{
    return std::isfinite(value) ? value : 0.f;
}

bool halved(const QSize& input, bool lowResolution)
{
    const float limit = lowResolution ? 2048.f : 4096.f;
    return float(std::max(input.width(), input.height())) > limit;
}

QSize workingSize(const QSize& input, bool lowResolution)
{
    if (!halved(input, lowResolution))
        return input;
    // Rounding halves up keeps a side of 1 at 1 instead of 0.
    return QSize(int(std::floor(input.width() * 0.5 + 0.5)), int(std::floor(input.height() * 0.5 + 0.5)));
}

float scaleFactor(const QSize& working)
{
    return float(double(std::min(working.width(), working.height())) * (1.0 / 1024.0));
}

uint stageKey(const QStringList& keys, const QVariantMap& params, uint uid, const QSize& size)
{
    return TUid::hash(keys, params, TUid::hash(uid, size));
}

float bilateralRadius(float scale, float baseRadius)
{
    return float(double(scale) * (double(baseRadius) + 0.1) * 32.0);
}

int bilateralSpatialSize(float radius, const QSize& working)
{
    const float longest = float(std::max(working.width(), working.height()));
    // The inner maximum keeps the upper bound at 1 or more, since std::clamp needs low <= high.
    return int(std::clamp(radius, 1.f, std::max(longest, 1.f)));
}

float detailStrength(float amount)
{
    // Amounts -0.5, 0, 0.5 and 1 give 0.5, 1, 0.5 and 1/3, so the strength peaks at amount 0.
    return amount < 0.f ? 1.f + amount : 1.f / (2.f * amount + 1.f);
}

float blurRadius(float width, float scale)
{
    return std::min(width * scale * 24.f + 1.f, maxBlurRadius);
}

float saturationFactor(float saturation)
{
    return saturation >= 0.f ? float(saturation * 3.0 + 1.0) : saturation + 1.f;
}

float flowRadius(float strength, float scale)
{
    return std::min(120.f, 40.f * strength * scale + 1.f);
}

float smudgePreBlur(const QSize& size)
{
    return float(double(std::max(size.width(), size.height())) / 2048.0 + 1.0);
}

float tensorSigma(float amount)
{
    return std::min(float(amount * 75.0 + 1.0), maxTensorSigma);
}

float shapedHue(float hue)
{
    return float((hue > 0.f ? 1.0 : -1.0) * double(hue) * double(hue));
}

float vignettePower(float roundness)
{
    return 6.f * (1.f - roundness) * (1.f - roundness) + 2.f;
}

float vignetteMin(float midpoint, float transition)
{
    // Midpoint 0.5 and transition 0.2 give 0.55 here and 1.45 in vignetteMax(); the 0.05 keeps the
    // two apart when transition is 0.
    const float m = float(2.0 * (1.0 - double(midpoint)));
    return float(double(m - 2.f * transition) - 0.05);
}

float vignetteMax(float midpoint, float transition)
{
    const float m = float(2.0 * (1.0 - double(midpoint)));
    return float(double(m + 2.f * transition) + 0.05);
}

} // namespace LumoraStageValues
