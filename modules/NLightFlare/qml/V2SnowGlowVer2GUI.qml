import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0

// The second snow glow: ray counts, pattern, seeds and halo brightness;
// Scale resets to 0.2 and "Subray Num" to 2.
TNodeGUIStd {
    id: _top

    title: "Snow Glow"

    readonly property var rows: [
        {text: "Ray Num", key: "spikeNum", mark: 14, min: 6, max: 16, step: 2},
        {text: "Subray Num", key: "subrayNumPerPrimaryAxis", mark: 2, min: 1, max: 10, step: 1},
        {text: "Pattern", key: "spikeLengthPatternIndex", mark: 1, min: 1, max: 7, step: 1},
        {text: "Ray Orientation Rand", key: "srandSeedForOrientation", mark: 1, min: 1, max: 20, step: 1},
        {text: "Ray Length Rand", key: "srandSeedForScale", mark: 1, min: 1, max: 20, step: 1},
        {text: "Background Brightness", key: "backgroundBrightness", mark: 0.3, min: 0, max: 1}
    ]

    LightFlareToThePxlEleNodeCommonGUI {
        objectName: "common"
        tnode: _top.tnode; previewOverlayLoader: _top.previewOverlayLoader
        scaleidalias.defaultValue: 0.2
    }
    Repeater {
        model: _top.rows
        FlareParamSlider { tnode: _top.tnode; row: modelData; writesInRange: true }
    }
}
