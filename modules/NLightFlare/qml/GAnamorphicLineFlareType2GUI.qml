import QtQuick 2.5

// The Streak Sharp with Bump panel: its bump and tail.
FlareElementPanel {
    title: "Streak Sharp with Bump"
    rows: [
        {text: "Bump Scale", key: "scaleToSpriteBump", mark: 0.5, min: 0, max: 1},
        {text: "Bump Shape Aspect", key: "aspectRatioBump", mark: -0.5, min: -1, max: 1},
        {text: "Falloff Linear", key: "kl", mark: 4.5, min: 0.2, max: 10},
        {text: "Falloff Quad", key: "kq", mark: 75, min: 2, max: 175}
    ]
}
