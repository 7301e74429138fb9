import QtQuick 2.5

// The snow glow.
LFStarBurstPanel {
    title: "Star Burst Snow Glow"
    common.scaleidalias.defaultValue: 0.25
    common.softnessidalias.defaultValue: 0.08
    sliders: [
        ["Ray Length", "patternLengthRelativeRatio", 0.2, 6, 3],
        ["Ray Length Rand", "srandSeedForPRayL", 1, 100, 1, 1],
        ["Ray Tip Width", "fanWidth", 0, 15, 1],
        ["Secondary Ray Density", "subrayNumPerPrimaryAxis", 1, 10, 6, 1],
        ["Secondary Ray Spacing", "angleGap_subRays", 0, 15, 5.5],
        ["levelB_b_k", "levelB_b_k", 1, 10, 1.2],
        ["levelC_b_k", "levelC_b_k", 1, 10, 1.2],
        ["Bkg. Brightness", "polygonbackgroundRelativeBrightness", 0, 1, 1],
        ["Bkg. Falloff", "kq_polygonBackground", 0, 175, 20]
    ]
}
