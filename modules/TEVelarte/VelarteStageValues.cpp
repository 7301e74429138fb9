/*
 * Turns image sizes and control values into the numbers that shaders and filters take. The
 * functions keep no state between calls. Order matters only where one takes another's result:
 * workingSize needs the factor from workingFactor, and the texture functions need the scale from
 * textureImageScale.
 */
#include "VelarteStageValues.h"

#include "Imagecore.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace VelarteStageValues {

float preprocessingFactor(const QSize& full)
{
    const int longer = std::max(full.width(), full.height());
    return longer > maxWorkingSide ? float(double(maxWorkingSide) / double(longer)) : 1.f;
}

QSize preprocessingSize(const QSize& full)
{
    const float factor = preprocessingFactor(full);
    return QSize(int(float(full.width()) * factor), int(float(full.height()) * factor));
}

float workingFactor(const QSize& decimated)
{
    const int longer = std::max(decimated.width(), decimated.height());
    return longer > maxWorkingSide ? float(maxWorkingSide) / float(longer) : 1.f;
}

QSize workingSize(const QSize& decimated, float factor)
{
    // Rounding absorbs the float error of the factor: a side of 2049 comes out as 2048, never one
    // pixel short.
    return QSize(int(std::lround(double(decimated.width()) * double(factor))),
                 int(std::lround(double(decimated.height()) * double(factor))));
}

QVector2D imageScale(const QSize& canvas)
{
    const float w = float(canvas.width());
    const float h = float(canvas.height());
    return w > h ? QVector2D(1.f, w / h) : QVector2D(h / w, 1.f);
}

float strokeSizeUniform(float size)
{
    const double s = size;
    // Both branches give 0.1 at 0.5; size 0 gives 0.025 and size 1 gives 0.6, so the result stays
    // positive over that range.
    return float(s >= 0.5 ? s - 0.4 : 0.1 + 0.15 * (s - 0.5));
}

float strokeTransparentUniform(float transparency)
{
    const double t = transparency;
    // Zero at 0.5, with a steeper upper half: 0 gives -0.9 and 1 gives 4.
    return float(t >= 0.5 ? 8.0 * (t - 0.5) : 1.8 * (t - 0.5));
}

int strokesPerBatch(const QSize& image, float strokeSize)
{
    const float n = float(image.width() * image.height()) * strokeSize;
    if (n < 4000000.f)
        return 512;
    if (n > 8000000.f)
        return 16;
    // For example, 3000 x 2000 at size 1 is 6,000,000, halfway, which gives 264.
    return int(512.f - 496.f * (n - 4000000.f) / 4000000.f);
}

int bilateralSpatialSigma(const QSize& working)
{
    return int(float(std::max(working.height() / 32.0, working.width() / 32.0)));
}

float hslCoefficient(float value)
{
    return std::clamp(value, -1.f, 1.f);
}

float hslHueCoefficient(float value)
{
    const float h = hslCoefficient(value);
    // Multiplying by the absolute value keeps the sign: -0.5 becomes -0.25.
    return h * std::fabs(h);
}

float vignettePower(float roundness)
{
    return 6.f * (1.f - roundness) * (1.f - roundness) + 2.f;
}

float vignetteMin(float midpoint, float transition)
{
    // The 0.05 here and in vignetteMax keeps the two edges 0.1 apart even when the transition is
    // 0.
    return 2.f * (1.f - midpoint) - 2.f * transition - 0.05f;
}

float vignetteMax(float midpoint, float transition)
{
    return 2.f * (1.f - midpoint) + 2.f * transition + 0.05f;
}

float smudgeSigma(float smudgeSize)
{
    // The added 1 keeps the sigma at 1 for size 0; size 0.5 gives 5.
    return float(int(9.f * smudgeSize) + 1);
}

float textureImageScale(const QSize& image)
{
    return float(std::max(image.width(), image.height())) / float(maxWorkingSide);
}

float textureStrength(float imageScale, float strength)
{
    return std::sqrt(imageScale) * 0.1f * strength;
}

QSize textureTileSize(const QSize& canvas, float imageScale, float scaleParameter)
{
    // Two steps of the parameter double the tile; 0 leaves the image scale alone.
    const float f = imageScale * std::pow(2.f, 0.5f * scaleParameter);
    return QSize(std::max(1, int(float(canvas.width()) * f)), std::max(1, int(float(canvas.height()) * f)));
}

bool isResourceGuid(const QString& value)
{
    // Anchored, so the whole value must match and a path separator or extra text is refused.
    static const QRegularExpression guid(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    return guid.match(value).hasMatch();
}

QString resourceFile(const QString& guid, const QString& suffix)
{
    if (!isResourceGuid(guid))
        return QString();
    return Imagecore::zmrcFolder() + QLatin1Char('/') + guid + suffix;
}

} // namespace VelarteStageValues
