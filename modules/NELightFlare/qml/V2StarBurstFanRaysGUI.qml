import QtQuick 2.5

// The fan sun rays.
LFStarBurstPanel {
    title: "Star Burst Fan Sun Rays"
    common.scaleidalias.defaultValue: 1
    common.hueidalias.defaultValue: 0.1
    common.saturationidalias.defaultValue: 0.5
    common.softnessidalias.defaultValue: 0.08
    sliders: [
        ["Ray Number", "spikeNum", 1, 20, 6, 1],
        ["Ray Length", "patternLengthRelativeRatio", 0.2, 6, 3.3],
        ["Ray Length Rand", "srandSeedForPRayL", 1, 100, 1, 1],
        ["Ray Tip Width", "fanWidth", 0, 15, 1],
        ["Secondary Ray Density", "subrayNumPerPrimaryAxis", 1, 10, 10, 1],
        ["Secondary Ray Spacing", "angleGap_subRays", 0, 15, 3],
        ["Falloff Linear", "kl", 0.01, 10, 4],
        ["Falloff Quad", "kq", 0, 175, 27.7],
        ["Bkg. Brightness", "polygonbackgroundRelativeBrightness", 0, 1, 0.64],
        ["Background Light Attenuation Linear", "kl_polygonBackground", 2, 10, 4],
        ["Bkg. Falloff", "kq_polygonBackground", 0, 175, 10]
    ]
}
