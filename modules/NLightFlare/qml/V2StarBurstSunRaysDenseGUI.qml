import QtQuick 2.5

// The panel of the V2StarBurstSunRaysDense node.
V2StarBurstPresetPanel {
    title: "Star Burst Dense Sun Rays"
    common.scaleidalias.defaultValue: 1.5
    common.softnessidalias.defaultValue: 0.08
    rows: [
        {text: "Ray Length", key: "a", mark: 0.05, min: 0, max: 0.5},
        {text: "Ray Length Rand", key: "srandSeedForPRayL", mark: 1, min: 1, max: 100, step: 1},
        {text: "Ray Base Width", key: "b", mark: 0.12, min: 0.01, max: 3},
        {text: "Ray Tip Width", key: "fanWidth", mark: 5, min: 0, max: 15},
        {text: "Secondary Ray Density", key: "subrayNumPerPrimaryAxis", mark: 4, min: 1, max: 10, step: 1},
        {text: "Secondary Ray Spacing", key: "angleGap_subRays", mark: 2, min: 0, max: 15},
        {text: "Falloff Linear", key: "kl", mark: 4, min: 0.01, max: 10},
        {text: "Falloff Quad", key: "kq", mark: 27.7, min: 0, max: 175},
        {text: "Bkg. Brightness", key: "polygonbackgroundRelativeBrightness", mark: 0.64, min: 0, max: 1},
        {text: "Bkg. Falloff", key: "kq_polygonBackground", mark: 10, min: 0, max: 175}
    ]
}
