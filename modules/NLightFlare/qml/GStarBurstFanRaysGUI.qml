import QtQuick 2.5

// The panel of the GStarBurstFanRays node.
StarBurstPresetPanel {
    title: "Star Burst Fan Sun Rays"
    preset: "Fan"
}
