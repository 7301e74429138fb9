import QtQuick 2.5

// The Glow Disc panel: its solid centre and tail.
FlareElementPanel {
    title: "Glow Disc"
    rows: [
        {text: "Solid Center Size", key: "rCenter", mark: 0.13, min: 0, max: 1},
        {text: "Falloff Linear", key: "kl_lastSegment", mark: 4.5, min: 0.01, max: 10},
        {text: "Falloff Quad", key: "kq_lastSegment", mark: 75, min: 0, max: 175}
    ]
}
