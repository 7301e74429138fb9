import QtQuick 2.5

// The panel of the GStarBurstSunRaysSymmetric node.
StarBurstPresetPanel {
    title: "Star Burst Symmetric Sun Rays"
    preset: "Symmetric"
}
