import QtQuick 2.5

// The Streak Sharp panel: its tail.
FlareElementPanel {
    title: "Streak Sharp"
    rows: [
        {text: "Falloff Linear", key: "kl", mark: 4.5, min: 0.2, max: 10},
        {text: "Falloff Quad", key: "kq", mark: 75, min: 2, max: 175}
    ]
}
