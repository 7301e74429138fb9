import QtQuick 2.5

// The panel of the GStarBurstSunRaysLong node.
StarBurstPresetPanel {
    title: "Star Burst Long Sun Rays"
    preset: "Long"
}
