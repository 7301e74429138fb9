import QtQuick 2.5

// The Spot Light panel: its arcs and fall-offs; no softness or rainbow.
FlareElementPanel {
    title: "Spot Light"
    softnessShown: false
    rainbowFrequencyShown: false
    rows: [
        {text: "Inner Arc", key: "innerHalfAngle", mark: 0, min: 0, max: 270},
        {text: "Outer Arc", key: "outerHalfAngle", mark: 30, min: 0, max: 360},
        {text: "Angular Falloff", key: "angleFallOffPowerVal", mark: 1, min: 0.2, max: 10},
        {text: "Axial Falloff Linear", key: "kl", mark: 4.5, min: 0.01, max: 10},
        {text: "Axial Falloff Quad", key: "kq", mark: 75, min: 0, max: 175}
    ]
}
