/*
 * Builds the new parameter map from an empty one in groups: constants, colour keys, float keys,
 * copied keys, then flags, fixed values and the centre. The two tables drive most of the renaming,
 * and each new key is written once, so the order of the groups does not affect the result. The
 * input is only read, and legacy keys that nothing here asks for are dropped.
 */
#include "PresetToV20.h"

#include "LumoraStageValues.h"

#include <QColor>
#include <QDebug>
#include <QPointF>

namespace {

// New key <- legacy key, value taken unchanged (an absent key gives an empty
// variant).
const QList<QPair<QString, QString>> s_copiedKeys = {
    {"sthreshold", "threshold"},       {"sthreshold1", "threshold1"},   {"sradius", "radius"},
    {"sradius1", "radius1"},           {"scolorization", "colorization"}, {"sscarify", "scarify"},
    {"sscarify1", "scarify1"},         {"sdiffusion", "diffusion"},     {"sdiffusion1", "diffusion1"},
    {"slinewidth", "linewidth"},       {"slinewidth1", "linewidth1"},   {"sbrightness", "brightness"},
    {"sbrightness1", "brightness1"},   {"scontrast", "contrast"},       {"scontrast1", "contrast1"},
    {"ssaturation", "saturation"},     {"smudgesize", "smudgesize"},    {"postsharpness", "postsharpness"},
    {"postsharpsize", "postlinewidth"}, {"vignette_transition", "vignette.spread"},
};

// New key <- legacy key, read as a float (0 when absent or not a number).
const QList<QPair<QString, QString>> s_floatKeys = {
    {"sbaseradius", "baseradius"}, {"sbasesharpness", "basesharpness"}, {"ssharpness", "sharpness"},
    {"ssharpness1", "sharpness1"}, {"vignette_midpoint", "vignette.size"},
};

// The legacy centre runs from -1 to 1 with y pointing up; version 2.0 uses
// 0..1 with y pointing down.
QPointF legacyCenter(const QVariantMap& legacy)
{
    // Examples: (0, 0) gives (0.5, 0.5), (1, 1) gives (1, 0) and (-1, -1) gives (0, 1). A missing
    // coordinate reads as 0, which is the middle.
    const float x = legacy.value("vignette.center.x").toFloat();
    const float y = legacy.value("vignette.center.y").toFloat();
    return QPointF((x + 1.f) * 0.5f, (y + 1.f) * -0.5f + 1.f);
}

} // namespace

QVariantMap presetToV20(const QVariantMap& legacy)
{
    QVariantMap result;

    result["vignette_roundness"] = 1.f;
    result["vignette_amount"] = 1.0;
    result["vignette_color"] = QColor(0, 0, 0, 255);
    // For example, hsl_hue_red takes the value stored under hsl.hue.red.
    for (const QString& key : LumoraStageValues::hslParamKeys())
        result[key] = legacy.value(LumoraStageValues::dottedKey(key));
    for (const auto& [newKey, legacyKey] : s_floatKeys)
        result[newKey] = legacy.value(legacyKey).toFloat();
    for (const auto& [newKey, legacyKey] : s_copiedKeys)
        result[newKey] = legacy.value(legacyKey);
    result["lumora_type"] = legacy.value("inverse").toBool();
    result["lumora_type1"] = legacy.value("inverse1").toBool();
    // Neither of these two keys has a row in the tables above, so the second stage gets fixed
    // values.
    result["scolorization1"] = 0.16f;
    result["ssaturation1"] = 0.0;
    result["vignette_center"] = legacyCenter(legacy);
    result["blendMode"] = 0;
    result["opacity"] = 1.0;

    qDebug() << "convertor preseetToV20, called: ";
    return result;
}
