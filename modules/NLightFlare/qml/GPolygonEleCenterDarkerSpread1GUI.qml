import QtQuick 2.5

// The Polygon Spread panel: the polygons' size, count, light, shape and seeds.
FlareScatterPanel {
    title: "Polygon Spread"
    rows: [
        {text: "Average Scale", key: "averageScale", mark: 0.5, min: 0, max: 2},
        {text: "Count", key: "count", mark: 8, min: 0, max: 20, step: 1},
        {text: "Brightness", key: "brightness", mark: 0.5, min: 0, max: 2},
        {text: "Orientation", key: "orientationToSprite", mark: 0, min: 0, max: 360},
        {text: "Aspect", key: "aspectRatio", mark: 0, min: -1, max: 1},
        {text: "Softness", key: "gaussianSigmaRelative", mark: 0, min: 0, max: 1},
        {text: "Saturation", key: "saturation", mark: 0.5, min: 0, max: 1},
        {text: "Position of Closet Element", key: "r_closetElement", mark: 0.1, min: 0, max: 1},
        {text: "Position Rand", key: "srandSeedForR", mark: 1, min: 1, max: 60},
        {text: "Hue Rand", key: "srandSeedForHue", mark: 1, min: 1, max: 60}
    ]
}
