import QtQuick 2.5

// The panel of the GStarBurstSnowGlow node.
StarBurstPresetPanel {
    title: "Star Burst Snow Glow"
    preset: "Snow"
}
