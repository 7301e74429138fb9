import QtQuick 2.5

// The symmetric sun rays.
LFStarBurstPanel {
    title: "Star Burst Symmetric Sun Rays"
    common.softnessidalias.defaultValue: 0.04
    sliders: [
        ["Ray Number", "spikeNum", 1, 20, 6, 1],
        ["Ray Length", "a", 0, 0.5, 0.08],
        ["Ray Base Width", "b", 0.1, 3, 0.14],
        ["Ray Tip Width", "fanWidth", 0, 15, 1],
        ["Falloff Linear", "kl", 0.01, 10, 4],
        ["Falloff Quad", "kq", 0, 175, 27.7],
        ["levelB_b_k", "levelB_b_k", 1, 10, 1.2],
        ["levelC_b_k", "levelC_b_k", 1, 10, 1.2],
        ["Bkg. Brightness", "polygonbackgroundRelativeBrightness", 0, 1, 0.79],
        ["Bkg. Falloff", "kq_polygonBackground", 0, 175, 10]
    ]
}
