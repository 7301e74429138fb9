import QtQuick 2.5
import TControls 1.0

// The panel of a ready-made star burst: the common element controls, then
// the rows of the catalogue that list the panel's preset.
TNodeGUIStd {
    id: _top

    // One of the names the catalogue's shownIn lists use.
    property string preset: ""

    readonly property var catalogue: [
        {text: "Ray Number", key: "spikeNum", mark: 6, min: 1, max: 50, step: 1,
         shownIn: ["Normal", "Fan", "Long", "Symmetric"]},
        {text: "Ray Length", key: "patternLengthRelativeRatio", mark: 1, min: 0.2, max: 6,
         shownIn: ["Normal", "Fan", "Long", "Snow"]},
        {text: "Ray Length", key: "a", mark: 0.05, min: 0, max: 0.5, shownIn: ["Dense", "Symmetric"]},
        {text: "Ray Length Rand", key: "srandSeedForPRayL", mark: 1, min: 1, max: 100, step: 1,
         shownIn: ["Normal", "Fan", "Long", "Dense", "Snow"]},
        {text: "Ray Base Width", key: "b", mark: 0.01, min: 0.01, max: 3, shownIn: ["Dense", "Symmetric"]},
        {text: "Ray Tip Width", key: "fanWidth", mark: 1, min: 0, max: 15,
         shownIn: ["Normal", "Fan", "Long", "Dense", "Symmetric", "Snow"]},
        {text: "Subray Density", key: "subrayNumPerPrimaryAxis", mark: 1, min: 1, max: 20, step: 1,
         shownIn: ["Normal", "Fan", "Long", "Dense", "Snow"]},
        {text: "Subray Gap", key: "angleGap_subRays", mark: 0, min: 0, max: 15,
         shownIn: ["Normal", "Fan", "Long", "Dense", "Snow"]},
        {text: "Falloff Linear", key: "kl", mark: 4, min: 0.01, max: 10, shownIn: ["Fan", "Dense", "Symmetric"]},
        {text: "Falloff Quad", key: "kq", mark: 75, min: 0, max: 175, shownIn: ["Fan", "Dense", "Symmetric"]},
        {text: "Bkg. Brightness", key: "polygonbackgroundRelativeBrightness", mark: 1, min: 0, max: 1,
         shownIn: ["Normal", "Fan", "Long", "Dense", "Symmetric", "Snow"]},
        {text: "Bkg. Falloff", key: "kq_polygonBackground", mark: 75, min: 0, max: 175,
         shownIn: ["Normal", "Fan", "Long", "Dense", "Symmetric", "Snow"]}
    ]

    LightFlareEleNodeCommonGUI { tnode: _top.tnode; previewOverlayLoader: _top.previewOverlayLoader }
    Repeater {
        model: _top.catalogue.filter(function (row) { return row.shownIn.indexOf(_top.preset) >= 0 })
        FlareParamSlider { tnode: _top.tnode; row: modelData }
    }
}
