#pragma once

#include <QSize>
#include <QString>
#include <QVector2D>

// The numbers the painterly pipeline derives from image sizes and parameter
// values before it hands them to its passes: one function per rule, so each
// rule is read (and tested) in one place.
namespace VelarteStageValues {

// Longest side the preprocessing and the low-resolution working image keep.
constexpr int maxWorkingSide = 2048;

// 1, or 2048 / L (double division, stored as float) when the longer side L
// exceeds 2048; the size is each side times the factor in float, truncated.
float preprocessingFactor(const QSize& full);
QSize preprocessingSize(const QSize& full);

// Low-resolution mode: 2048 / L' (float division) when the decimated input's
// longer side L' exceeds 2048, else 1; the size is each side times the factor
// in double, rounded half away from zero.
float workingFactor(const QSize& decimated);
QSize workingSize(const QSize& decimated, float factor);

// (1, w / h) for a wide image, else (h / w, 1).
QVector2D imageScale(const QSize& canvas);
// Broken lines meeting at 0.5 (double precision, stored as float).
float strokeSizeUniform(float size);
float strokeTransparentUniform(float transparency);
// 512 below an area x size of 4,000,000, 16 above 8,000,000, linear between.
int strokesPerBatch(const QSize& image, float strokeSize);

// Spatial sigma of the bilateral filter: the longer side / 32, truncated.
int bilateralSpatialSigma(const QSize& working);
// Clamped to [-1, 1]; a hue value is then squared keeping its sign.
float hslHueCoefficient(float value);
float hslCoefficient(float value);
float vignettePower(float roundness);
float vignetteMin(float midpoint, float transition);
float vignetteMax(float midpoint, float transition);

// trunc(9 s) + 1.
float smudgeSigma(float smudgeSize);
// Longer side / 2048.
float textureImageScale(const QSize& image);
float textureStrength(float imageScale, float strength);
// The canvas tile in painting pixels, at least 1 x 1 (a missing canvas has
// no size, and the shader divides by it).
QSize textureTileSize(const QSize& canvas, float imageScale, float scaleParameter);

// Resource names come from presets: only the lowercase GUID form
// (8-4-4-4-12 lowercase hex digits) names a file.
bool isResourceGuid(const QString& value);
// Imagecore::zmrcFolder() + "/" + guid + suffix, or empty when guid is not a
// resource GUID.
QString resourceFile(const QString& guid, const QString& suffix);

} // namespace VelarteStageValues
