import QtQuick 2.5

// The Streak Smooth with Bump panel: its bump, through the sub-ray gap.
FlareElementPanel {
    title: "Streak Smooth with Bump"
    rows: [
        {text: "Bump Scale", key: "angleGap_subRays", mark: 0.5, min: 0, max: 1}
    ]
}
