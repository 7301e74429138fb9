import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0

// The panel of the lens-texture and spread combinations: the kind of the
// sub-elements (kindKey), then the rows of the scatter; "Side Num" only for
// polygons, "Position of Closet Element" only where closestElement is set.
// The common element controls are not shown.
TNodeGUIStd {
    id: _top

    property string kindKey: ""
    property bool closestElement: false

    readonly property var rows: [
        {text: "Average Scale", key: "averageScale", mark: 0.15, min: 0, max: 1},
        {text: "Count", key: "count", mark: 8, min: 0, max: 50, step: 1},
        {text: "Side Num", key: "sideNum", mark: 6, min: 3, max: 14, step: 1, polygonOnly: true},
        {text: "Brightness", key: "brightness", mark: 0.5, min: 0, max: 2},
        {text: "Rotation", key: "orientationToSprite", mark: 0, min: 0, max: 360},
        {text: "Aspect", key: "aspectRatio", mark: 0, min: -1, max: 1},
        {text: "Softness", key: "gaussianSigmaRelative", mark: 0, min: 0, max: 1},
        {text: "Saturation", key: "saturation", mark: 0.5, min: 0, max: 1},
        {text: "Position of Closet Element", key: "r_closetElement", mark: 0.1, min: 0, max: 1, closest: true},
        {text: "Position Rand", key: "srandSeedForR", mark: 1, min: 1, max: 60},
        {text: "Hue Rand", key: "srandSeedForHue", mark: 1, min: 1, max: 60}
    ]

    FlareParamComboBox {
        id: kindcomboboxid
        tnode: _top.tnode; key: _top.kindKey
        model: ["Disc", "Polygon", "Ring", "Edge Rings", "Glow", "North Star"]
    }
    Repeater {
        model: _top.closestElement ? _top.rows : _top.rows.filter(function(row) { return !row.closest })
        FlareParamSlider {
            tnode: _top.tnode; row: modelData; writesInRange: true
            isEnabled: !modelData.polygonOnly || kindcomboboxid.value === 1
        }
    }
}
