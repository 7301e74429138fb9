import QtQuick 2.5

// The long sun rays; only this look widens the scale slider.
LFStarBurstPanel {
    title: "Star Burst Long Sun Rays"
    common.scaleidalias.defaultValue: 2
    common.scaleidalias.maximumValue: 3
    common.hueidalias.defaultValue: 0.1
    common.saturationidalias.defaultValue: 0.5
    common.softnessidalias.defaultValue: 0.08
    sliders: [
        ["Ray Number", "spikeNum", 1, 20, 14, 1],
        ["Ray Length", "patternLengthRelativeRatio", 0.2, 6, 6],
        ["Ray Length Rand", "srandSeedForPRayL", 1, 100, 1, 1],
        ["Ray Tip Width", "fanWidth", 0, 15, 1],
        ["Secondary Ray Density", "subrayNumPerPrimaryAxis", 1, 10, 5, 1],
        ["Secondary Ray Spacing", "angleGap_subRays", 0, 15, 1.57],
        ["levelB_b_k", "levelB_b_k", 1, 10, 1.2],
        ["levelC_b_k", "levelC_b_k", 1, 10, 1.2],
        ["Bkg. Brightness", "polygonbackgroundRelativeBrightness", 0, 1, 0.64],
        ["Bkg. Falloff", "kq_polygonBackground", 0, 175, 40]
    ]
}
