import QtQuick 2.5

// The panel of the GStarBurstSunRaysDense node.
StarBurstPresetPanel {
    title: "Star Burst Dense Sun Rays"
    preset: "Dense"
}
