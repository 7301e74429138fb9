import QtQuick 2.5
import QtQuick.Layouts 1.2
import TControls 1.0

// The controls every second-generation element panel shares: the relation
// to the light source with the position controls it uses, then size,
// brightness, aspect, rotation, colour, rainbow and softness. An embedding
// panel adapts the controls through the aliases.
ColumnLayout {
    id: _top

    property var tnode: null
    property Loader previewOverlayLoader: null

    property alias comboboxidalias: attachment.combobox
    property alias ridalias: attachment.positionOnRay
    property alias r_horizontalidalias: attachment.positionOnHorizontalLine
    property alias elementLocationidalias: attachment.location
    property alias scaleidalias: scaleid
    property alias brightnessidalias: brightnessid
    property alias aspectidalias: aspectid
    property alias orientationidalias: orientationid
    property alias hueidalias: hueid
    property alias saturationidalias: saturationid
    property alias rainbowfrequencyidalias: rainbowfrequencyid
    property alias softnessidalias: softnessid

    spacing: 4
    Layout.preferredWidth: parent ? parent.width : 0

    FlareAttachmentControls {
        id: attachment
        tnode: _top.tnode; previewOverlayLoader: _top.previewOverlayLoader
    }
    V2ParamSlider {
        id: scaleid
        tnode: _top.tnode; key: "scaleToSprite"
        text: "Scale"; minimumValue: 0; maximumValue: 2; defaultValue: 0.5
    }
    V2ParamSlider {
        id: brightnessid
        tnode: _top.tnode; key: "brightnessToSprite"
        text: "Brightness"; minimumValue: 0; maximumValue: 2; defaultValue: 1
    }
    V2ParamSlider {
        id: aspectid
        tnode: _top.tnode; key: "aspectRatio"
        text: "Aspect"; minimumValue: -1; maximumValue: 1; defaultValue: 0
    }
    V2ParamSlider {
        id: orientationid
        tnode: _top.tnode; key: "orientationToSprite"
        text: "Rotation"; minimumValue: -180; maximumValue: 180; defaultValue: 0
    }
    V2ParamSlider {
        id: hueid
        tnode: _top.tnode; key: "hue"
        text: "Hue"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    V2ParamSlider {
        id: saturationid
        tnode: _top.tnode; key: "saturation"
        text: "Saturation"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    V2ParamSlider {
        id: rainbowfrequencyid
        tnode: _top.tnode; key: "rainbowfrequency"
        text: "Rainbow Frequency"; minimumValue: 0; maximumValue: 10; defaultValue: 0
    }
    V2ParamSlider {
        id: softnessid
        tnode: _top.tnode; key: "gaussianSigmaRelative"
        text: "Softness"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
}
