import QtQuick 2.5

// The panel of the V2StarBurstSunRaysLong node.
V2StarBurstPresetPanel {
    title: "Star Burst Long Sun Rays"
    common.scaleidalias.defaultValue: 2
    common.scaleidalias.maximumValue: 3
    common.hueidalias.defaultValue: 0.1
    common.saturationidalias.defaultValue: 0.5
    common.softnessidalias.defaultValue: 0.08
    rows: [
        {text: "Ray Number", key: "spikeNum", mark: 14, min: 1, max: 20, step: 1},
        {text: "Ray Length", key: "patternLengthRelativeRatio", mark: 6, min: 0.2, max: 6},
        {text: "Ray Length Rand", key: "srandSeedForPRayL", mark: 1, min: 1, max: 100, step: 1},
        {text: "Ray Tip Width", key: "fanWidth", mark: 1, min: 0, max: 15},
        {text: "Secondary Ray Density", key: "subrayNumPerPrimaryAxis", mark: 5, min: 1, max: 10, step: 1},
        {text: "Secondary Ray Spacing", key: "angleGap_subRays", mark: 1.57, min: 0, max: 15},
        {text: "Bkg. Brightness", key: "polygonbackgroundRelativeBrightness", mark: 0.64, min: 0, max: 1},
        {text: "Bkg. Falloff", key: "kq_polygonBackground", mark: 10, min: 0, max: 175}
    ]
}
