import QtQuick 2.5

// The Chroma Hoop panel: its inner circle, arc and density.
FlareElementPanel {
    title: "Chroma Hoop"
    rows: [
        {text: "Inner Circle Diameter", key: "circle_d1", mark: 0.6, min: 0, max: 1},
        {text: "Arc", key: "fanHalfAngle", mark: 120, min: 0.2, max: 180},
        {text: "Density", key: "singleSpikeAngle", mark: 0.95, min: 0, max: 1}
    ]
}
