import QtQuick 2.5

// The panel of the V2StarBurstSnowGlow node.
V2StarBurstPresetPanel {
    title: "Star Burst Snow Glow"
    common.scaleidalias.defaultValue: 0.25
    common.softnessidalias.defaultValue: 0.08
    rows: [
        {text: "Ray Length", key: "patternLengthRelativeRatio", mark: 3, min: 0.2, max: 6},
        {text: "Ray Length Rand", key: "srandSeedForPRayL", mark: 1, min: 1, max: 100, step: 1},
        {text: "Ray Tip Width", key: "fanWidth", mark: 1, min: 0, max: 15},
        {text: "Secondary Ray Density", key: "subrayNumPerPrimaryAxis", mark: 6, min: 1, max: 10, step: 1},
        {text: "Secondary Ray Spacing", key: "angleGap_subRays", mark: 5.5, min: 0, max: 15},
        {text: "kl", key: "kl", mark: 10, min: 0.01, max: 10},
        {text: "kq", key: "kq", mark: 0, min: 0, max: 175},
        {text: "Bkg. Brightness", key: "polygonbackgroundRelativeBrightness", mark: 1, min: 0, max: 1},
        {text: "Bkg. Falloff", key: "kq_polygonBackground", mark: 20, min: 0, max: 175}
    ]
}
