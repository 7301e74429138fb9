#pragma once

#include <QSize>
#include <QStringList>
#include <QVariantMap>

// The numbers the luminous-edge pipeline derives from image sizes and
// parameter values before it hands them to its passes: one function per rule,
// so each rule is read (and tested) in one place. Parameter values come from
// presets and are never clamped where they are stored; finite() is where a
// non-finite value turns into 0, and the caps keep the shaders' loops bounded.
namespace LumoraStageValues {

// The 27 colour keys of the parameter table ("hsl_hue_all" … "hsl_lum_magenta")
// and their dotted form in the worker's stage parameters ("hsl.hue.all").
QStringList hslParamKeys();
QString dottedKey(const QString& paramKey);

// 0 for NaN and the infinities, else the value.
float finite(float value);

// 4096 (2048 in low-resolution mode) is the longest side worked at; a longer
// input is halved (4097 gives 2049: halves round up).
bool halved(const QSize& input, bool lowResolution);
QSize workingSize(const QSize& input, bool lowResolution);
// min(width, height) / 1024: every radius and width scales with it.
float scaleFactor(const QSize& working);

// Stage content key: the listed values of params, seeded with the full id of
// uid and size.
uint stageKey(const QStringList& keys, const QVariantMap& params, uint uid, const QSize& size);

// Base stage: spatial radius s x (radius + 0.1) x 32 and the bilateral grid's
// spatial size, that radius truncated, at least 1 and at most the longer side.
float bilateralRadius(float scale, float baseRadius);
int bilateralSpatialSize(float radius, const QSize& working);
// bilateralSharpen: 1 + amount below 0, else 1 / (2 amount + 1).
float detailStrength(float amount);

// Sharpen stages: the Gaussian radius width x s x 24 + 1, at most
// maxBlurRadius (what width 1 reaches at the largest working size).
constexpr float maxBlurRadius = 97.f;
float blurRadius(float width, float scale);
// 3 x + 1 from 0 up, x + 1 below.
float saturationFactor(float saturation);

// Flow stage: the line kernel radius min(120, 40 x strength x s + 1).
float flowRadius(float strength, float scale);

// Smudge stage: pre-blur max(w, h) / 2048 + 1; tensor smoothing 75 x amount + 1,
// at most maxTensorSigma (amount 1 x s at the largest working size).
constexpr float maxTensorSigma = 301.f;
float smudgePreBlur(const QSize& size);
float tensorSigma(float amount);

// Colour finishing: a hue shift h shaped to sign(h) h².
float shapedHue(float hue);
float vignettePower(float roundness);
float vignetteMin(float midpoint, float transition);
float vignetteMax(float midpoint, float transition);

} // namespace LumoraStageValues
