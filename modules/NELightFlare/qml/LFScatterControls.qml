import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TControls 1.0

// The controls of the spread and lens-texture panels: the kind of the
// sub-elements (kindKey) and their count, size, colour, seeds, clip and
// fading; "Side Num" only for polygons, "Position of Closet Element" only
// where closestElement is set.
ColumnLayout {
    id: _top

    property var tnode: null
    property var teffect: null
    property string kindKey: ""
    property bool closestElement: false

    spacing: 10
    Layout.preferredWidth: parent ? parent.width : 0

    LFParamComboBox {
        id: kindcomboboxid
        tnode: _top.tnode; teffect: _top.teffect; key: _top.kindKey
        model: ["Disc", "Polygon", "Ring", "Edge Rings", "Glow", "North Star"]
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "averageScale"
        text: "Average Scale"; minimumValue: 0; maximumValue: 1; defaultValue: 0.15
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "count"
        text: "Count"; minimumValue: 0; maximumValue: 50; stepSize: 1; defaultValue: 8
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "sideNum"
        text: "Side Num"; minimumValue: 3; maximumValue: 14; stepSize: 1; defaultValue: 6
        isEnabled: kindcomboboxid.value == 1
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "brightness"
        text: "Brightness"; minimumValue: 0; maximumValue: 2; defaultValue: 0.5
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "orientationToSprite"
        text: "Rotation"; minimumValue: 0; maximumValue: 360; defaultValue: 0
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "aspectRatio"
        text: "Aspect"; minimumValue: -1; maximumValue: 1; defaultValue: 0
    }
    LFParamSlider {
        id: softnessid
        tnode: _top.tnode; teffect: _top.teffect; key: "gaussianSigmaRelative"
        text: "Softness"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "saturation"
        text: "Saturation"; minimumValue: 0; maximumValue: 1; defaultValue: 0.5
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "r_closetElement"
        text: "Position of Closet Element"; minimumValue: 0; maximumValue: 1; defaultValue: 0.1
        isEnabled: _top.closestElement
    }
    // The seeds are truncated; the sliders keep the default steps.
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "srandSeedForR"
        text: "Position Rand"; minimumValue: 1; maximumValue: 60; defaultValue: 1
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "srandSeedForHue"
        text: "Hue Rand"; minimumValue: 1; maximumValue: 60; defaultValue: 1
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "clip_center_relativermax"
        text: "Clip Center"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "clip_r_relative01"
        text: "Clip Radius"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "fading_center_relativermax"
        text: "Fading Center"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "fading_r_relative01"
        text: "Fading Radius"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
}
