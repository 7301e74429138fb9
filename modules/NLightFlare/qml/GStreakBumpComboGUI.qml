import QtQuick 2.5

// The Streak with Bump Combo panel: its kind (smooth or sharp) and its bump.
FlareElementPanel {
    title: "Streak with Bump Combo"
    kinds: ["Streak Smooth with Bump", "Streak Sharp with Bump"]
    kindsWidth: 175
    rows: [
        {text: "Bump Scale", key: "scaleToSpriteBump", mark: 0.5, min: 0, max: 1}
    ]
}
