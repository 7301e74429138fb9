import QtQuick 2.5

// The Streak Combo panel: its kind (smooth or sharp) and its tail.
FlareElementPanel {
    title: "Streak Combo"
    kinds: ["Streak Smooth", "Streak Sharp"]
    rows: [
        {text: "Falloff Linear", key: "kl", mark: 4.5, min: 0.2, max: 10},
        {text: "Falloff Quad", key: "kq", mark: 2, min: 2, max: 175}
    ]
}
