/*
 * Builds a version 2.0 parameter map from a legacy one in layers: fixed values for settings
 * without a legacy source, plain copies driven by a key table, values with a fallback, and finally
 * names and points that need converting. Each target key is written whether or not the legacy key
 * exists, so the set of keys in the result does not depend on the input. presetV0Keys draws on the
 * same tables, which ties the recognition of a legacy preset to what the conversion reads.
 */
#include "PresetToV20.h"

#include "PresetNameTables.h"
#include "VelarteHslKeys.h"

#include <QColor>
#include <QDebug>
#include <QPointF>

namespace {

// New key <- legacy key, value taken unchanged (an absent key gives an invalid
// variant, which reads as the type's empty value).
const QList<QPair<QString, QString>> s_copiedKeys = {
    {"stroke_brush_size", "stroke.size"},
    {"stroke_paint_volume", "stroke.norm"},
    {"stroke_paint_opacity", "stroke.transparent"},
    {"stroke_length", "stroke.lengthscale"},
    {"stroke_width", "stroke.widthscale"},
    {"stroke_thickness", "stroke.thickness"},
    {"stroke_abstraction", "stroke.abstraction"},
    {"stroke_lightness", "stroke.lightness"},
    {"stroke_contrast", "adjust.contrast"},
    {"stroke_smudgesize", "stroke.smugesize"},
    {"reveal_size", "reveal.size"},
    {"reveal_spread", "reveal.spread"},
    {"bg_canvas_texture_strength", "bg.canvas.texture.strength"},
    {"bg_canvas_texture_scale", "bg.canvas.texture.scale"},
    {"bg_canvas_texture_color", "bg.canvas.texture.color"},
    {"vignette_transition", "vignette.spread"},
};

// Legacy names may carry a file-name extension ("type05.png").
QString legacyName(const QVariantMap& legacy, const QString& key)
{
    // The cut is at the first dot, so "a.b.png" gives "a". An absent key gives an empty name, for
    // which the GUID lookups return an empty string.
    return legacy.value(key).toString().split('.').first();
}

// Legacy centres run from -1 to 1 with y pointing up; version 2.0 uses 0..1
// with y pointing down.
QPointF legacyPoint(const QVariantMap& legacy, const QString& xKey, const QString& yKey)
{
    const float x = legacy.value(xKey).toFloat();
    const float y = legacy.value(yKey).toFloat();
    // For example (0.5, 0.5) becomes (0.75, 0.25), and y = 1 becomes 0. Absent keys read as 0 and
    // give the middle, (0.5, 0.5). Nothing is clamped, so x = 2 gives 1.5.
    return QPointF((x + 1.f) * 0.5f, (y + 1.f) * -0.5f + 1.f);
}

// Legacy keys read other than by a plain copy.
const QStringList s_otherLegacyKeys = {
    "stroke.rotation", "stroke.rotation.jitter", "stroke.color.jitter", "bg.type", "vignette.size",
    "stroke.sets", "bg.canvas.texture", "reveal.center.x", "reveal.center.y", "bg.canvas.texture.xdir",
    "bg.canvas.texture.ydir", "vignette.center.x", "vignette.center.y",
};

// Only the presence of the key counts: a key that holds an invalid value returns that value, not
// the fallback.
QVariant valueOr(const QVariantMap& legacy, const QString& key, const QVariant& fallback)
{
    return legacy.contains(key) ? legacy.value(key) : fallback;
}

} // namespace

QVariantMap presetToV20(const QVariantMap& legacy)
{
    QVariantMap result;

    result["density_level"] = 1;
    result["stroke_balance"] = 0.f;
    result["stroke_highlight"] = 0.f;
    result["stroke_shadow"] = 0.f;
    result["vignette_roundness"] = 1.f;
    result["vignette_amount"] = 1.0;
    result["vignette_color"] = QColor(0, 0, 0, 255);
    result["blendMode"] = 0;
    result["opacity"] = 1.0;

    for (const auto& [newKey, legacyKey] : s_copiedKeys)
        result[newKey] = legacy.value(legacyKey);
    // The two lists are paired by position, so they must keep the same order and the dotted list
    // may not be shorter than the other.
    const QStringList hslKeys = VelarteHslKeys::paramKeys();
    const QStringList legacyHslKeys = VelarteHslKeys::dottedKeys();
    for (int i = 0; i < hslKeys.size(); ++i)
        result[hslKeys[i]] = legacy.value(legacyHslKeys[i]);

    // Unlike the plain copies above, these get a real default, so an absent key still yields a
    // typed value.
    result["stroke_rotation"] = valueOr(legacy, "stroke.rotation", 0.0);
    result["stroke_rotation_jitter"] = valueOr(legacy, "stroke.rotation.jitter", 0.0);
    result["stroke_color_jitter"] = valueOr(legacy, "stroke.color.jitter", 0.0);
    result["bg_type"] = valueOr(legacy, "bg.type", false);

    // Here the legacy size becomes the midpoint, converted to float; an absent key gives 0.
    result["vignette_midpoint"] = legacy.value("vignette.size").toFloat();
    result["stroke_type"] = PresetNameTables::brushGuid(legacyName(legacy, "stroke.sets"));
    result["canvas_type"] = PresetNameTables::canvasGuid(legacyName(legacy, "bg.canvas.texture"));
    result["reveal_center"] = legacyPoint(legacy, "reveal.center.x", "reveal.center.y");
    // The direction goes through the same mapping as the centres, so a legacy direction of (0, 0)
    // is stored as (0.5, 0.5).
    result["bg_canvas_texture_dir"] = legacyPoint(legacy, "bg.canvas.texture.xdir", "bg.canvas.texture.ydir");
    result["vignette_center"] = legacyPoint(legacy, "vignette.center.x", "vignette.center.y");

    qDebug() << "convertor preseetToV20, called: ";
    return result;
}

// The legacy halves of the copy table come first, then the HSL keys, then the keys read one by
// one. A new legacy key read by presetToV20 outside the tables has to be added to
// s_otherLegacyKeys, or a preset holding only that key is not recognised.
QStringList presetV0Keys()
{
    QStringList keys;
    for (const auto& copied : s_copiedKeys)
        keys << copied.second;
    return keys + VelarteHslKeys::dottedKeys() + s_otherLegacyKeys;
}
