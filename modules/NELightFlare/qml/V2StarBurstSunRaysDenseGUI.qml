import QtQuick 2.5

// The dense sun rays.
LFStarBurstPanel {
    title: "Star Burst Dense Sun Rays"
    common.scaleidalias.defaultValue: 1.5
    common.softnessidalias.defaultValue: 0.08
    sliders: [
        ["Ray Length", "a", 0, 0.5, 0.05],
        ["Ray Length Rand", "srandSeedForPRayL", 1, 100, 1, 1],
        ["Ray Base Width", "b", 0.01, 3, 0.12],
        ["Ray Tip Width", "fanWidth", 0, 15, 5],
        ["Secondary Ray Density", "subrayNumPerPrimaryAxis", 1, 10, 4, 1],
        ["Secondary Ray Spacing", "angleGap_subRays", 0, 15, 2],
        ["Falloff Linear", "kl", 0.01, 10, 4],
        ["Falloff Quad", "kq", 0, 175, 27.7],
        ["levelB_b_k", "levelB_b_k", 1, 10, 1.2],
        ["levelC_b_k", "levelC_b_k", 1, 10, 1.2],
        ["Bkg. Brightness", "polygonbackgroundRelativeBrightness", 0, 1, 0.64],
        ["Bkg. Falloff", "kq_polygonBackground", 0, 175, 10]
    ]
}
