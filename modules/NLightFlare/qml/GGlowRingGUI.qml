import QtQuick 2.5

// The Glow Ring panel: its tail.
FlareElementPanel {
    title: "Glow Ring"
    rows: [
        {text: "Falloff Linear", key: "kl_lastSegment", mark: 4.5, min: 0.2, max: 10},
        {text: "Falloff Quad", key: "kq_lastSegment", mark: 75, min: 2, max: 175}
    ]
}
