#include "TVelarteWorker.h"

#include "GLCache.h"
#include "VelarteHslKeys.h"

#include <QColor>
#include <QPointF>

const QString TVelarteWorker::preprocessingCacheKey = QStringLiteral("TVelarteWorker::Preprocessing");
const QString TVelarteWorker::basicAdjustmentCacheKey = QStringLiteral("TVelarteWorker::BasicAdjustment");
const QString TVelarteWorker::paintingCacheKey = QStringLiteral("TVelarteWorker::Painting");

namespace {

// Float parameters copied as read: parameter key -> snapshot key.
const QList<QPair<QString, QString>> s_floatEntries = {
    {"stroke_lightness", "stroke.lightness"},
    {"stroke_contrast", "stroke.contrast"},
    {"stroke_shadow", "stroke.shadow"},
    {"stroke_highlight", "stroke.highlight"},
    {"vignette_amount", "vignette.amount"},
    {"vignette_roundness", "vignette.roundness"},
    {"vignette_midpoint", "vignette.midpoint"},
    {"vignette_transition", "vignette.transition"},
    {"stroke_abstraction", "stroke.abstraction"},
    {"stroke_paint_volume", "stroke.norm"},
    {"stroke_paint_opacity", "stroke.transparent"},
    {"stroke_brush_size", "stroke.size"},
    {"stroke_length", "stroke.length.scale"},
    {"stroke_width", "stroke.width.scale"},
    {"stroke_rotation", "stroke.rotation"},
    {"stroke_rotation_jitter", "stroke.rotation.jitter"},
    {"stroke_color_jitter", "stroke.color.jitter"},
    {"reveal_size", "reveal.size"},
    {"reveal_spread", "reveal.spread"},
    {"stroke_smudgesize", "stroke.smugesize"},
    {"bg_canvas_texture_strength", "bg.canvas.texture.strength"},
    {"bg_canvas_texture_scale", "bg.canvas.texture.scale"},
};

QStringList adjustmentKeyList()
{
    return QStringList{"stroke.lightness", "stroke.contrast", "stroke.shadow", "stroke.highlight"}
           + VelarteHslKeys::dottedKeys()
           + QStringList{"vignette.center", "vignette.amount", "vignette.roundness", "vignette.midpoint",
                         "vignette.transition", "vignette.color"};
}

const QStringList s_paintingKeys = {
    "stroke.sets", "density.level", "stroke.abstraction", "stroke.norm", "stroke.transparent",
    "stroke.lightness", "stroke.size", "stroke.length.scale", "stroke.width.scale", "stroke.rotation",
    "stroke.rotation.jitter", "stroke.color.jitter", "stroke.balance", "reveal.size", "reveal.spread",
    "reveal.center.x", "reveal.center.y", "bg.canvas.texture.color", "bg.type", "bg.canvas.texture.xdir",
    "bg.canvas.texture.ydir",
};

} // namespace

TVelarteWorker::TVelarteWorker(const QString& name, unsigned a, unsigned b) : TEffectMaskWorker(name, a, b) {}

TVelarteWorker::~TVelarteWorker()
{
    GLCache::release(preprocessingCacheKey);
    GLCache::release(basicAdjustmentCacheKey);
    GLCache::release(paintingCacheKey);
}

void TVelarteWorker::loadParams()
{
    densityLevel = paramValue<int>("density_level");

    QMap<QString, QVariant> snapshot;
    snapshot["density.level"] = paramValue<float>("density_level");
    for (const auto& [param, entry] : s_floatEntries)
        snapshot[entry] = paramValue<float>(param);
    const QStringList hslParams = VelarteHslKeys::paramKeys();
    const QStringList hslEntries = VelarteHslKeys::dottedKeys();
    for (int i = 0; i < hslParams.size(); ++i)
        snapshot[hslEntries[i]] = paramValue<float>(hslParams[i]);

    snapshot["vignette.center"] = paramValue<QPointF>("vignette_center");
    snapshot["vignette.color"] = paramValue<QColor>("vignette_color");
    snapshot["stroke.sets"] = paramValue<QString>("stroke_type");
    snapshot["canvas_type"] = paramValue<QString>("canvas_type");
    snapshot["bg.canvas.texture.color"] = paramValue<QColor>("bg_canvas_texture_color");
    snapshot["stroke.balance"] = (1.f - paramValue<float>("stroke_balance")) * 0.5f;
    snapshot["bg.type"] = paramValue<bool>("bg_type") ? 1.f : 0.f;

    const QPointF revealCenter = paramValue<QPointF>("reveal_center");
    snapshot["reveal.center.x"] = revealCenter.x();
    snapshot["reveal.center.y"] = revealCenter.y();
    const QPointF lightDirection = paramValue<QPointF>("bg_canvas_texture_dir");
    snapshot["bg.canvas.texture.xdir"] = lightDirection.x();
    snapshot["bg.canvas.texture.ydir"] = lightDirection.y();

    paramSnapshot = snapshot;
    brushKeys = QStringList{"density.level"};
    adjustmentKeys = adjustmentKeyList();
    paintingKeys = s_paintingKeys;
}

TEBaseWorker* createTVelarteWorker(const QString& name, unsigned a, unsigned b)
{
    return new TVelarteWorker(name, a, b);
}
