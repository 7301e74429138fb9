import QtQuick 2.5

// The panel of the GStarBurstSunRays node.
StarBurstPresetPanel {
    title: "Star Burst Normal Sun Rays"
    preset: "Normal"
}
