import QtQuick 2.5

// The normal sun rays.
LFStarBurstPanel {
    title: "Star Burst Normal Sun Rays"
    common.scaleidalias.defaultValue: 1
    common.hueidalias.defaultValue: 0.1
    common.saturationidalias.defaultValue: 0.3
    common.softnessidalias.defaultValue: 0.08
    sliders: [
        ["Ray Number", "spikeNum", 1, 20, 14, 1],
        ["Ray Length", "patternLengthRelativeRatio", 0.2, 6, 3.3],
        ["Ray Length Rand", "srandSeedForPRayL", 1, 100, 1, 1],
        ["Ray Tip Width", "fanWidth", 0, 15, 1],
        ["Secondary Ray Density", "subrayNumPerPrimaryAxis", 1, 10, 3, 1],
        ["Secondary Ray Spacing", "angleGap_subRays", 0, 15, 6],
        ["levelB_b_k", "levelB_b_k", 1, 10, 1.2],
        ["levelC_b_k", "levelC_b_k", 1, 10, 1.2],
        ["Bkg. Brightness", "polygonbackgroundRelativeBrightness", 0, 1, 0.64],
        ["Bkg. Falloff", "kq_polygonBackground", 0, 175, 10]
    ]
}
