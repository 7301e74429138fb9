import QtQuick 2.5

// The panel of the V2StarBurstSunRaysSymmetric node.
V2StarBurstPresetPanel {
    title: "Star Burst Symmetric Sun Rays"
    common.softnessidalias.defaultValue: 0.04
    rows: [
        {text: "Ray Number", key: "spikeNum", mark: 6, min: 1, max: 20, step: 1},
        {text: "Ray Length", key: "a", mark: 0.08, min: 0, max: 0.5},
        {text: "Ray Base Width", key: "b", mark: 0.14, min: 0.1, max: 3},
        {text: "Ray Tip Width", key: "fanWidth", mark: 1, min: 0, max: 15},
        {text: "Falloff Linear", key: "kl", mark: 4, min: 0.01, max: 10},
        {text: "Falloff Quad", key: "kq", mark: 27.7, min: 0, max: 175},
        {text: "Bkg. Brightness", key: "polygonbackgroundRelativeBrightness", mark: 0.79, min: 0, max: 1},
        {text: "Bkg. Falloff", key: "kq_polygonBackground", mark: 10, min: 0, max: 175}
    ]
}
