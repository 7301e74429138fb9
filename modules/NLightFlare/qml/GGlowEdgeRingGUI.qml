import QtQuick 2.5

// The Glow Edge Ring panel: the width and number of its rings.
FlareElementPanel {
    title: "Glow Edge Ring"
    rows: [
        {text: "Ring Width", key: "ringWidth", mark: 0.04, min: 0.01, max: 0.2},
        {text: "Ring Num", key: "ringNum", mark: 4, min: 1, max: 6, step: 1}
    ]
}
