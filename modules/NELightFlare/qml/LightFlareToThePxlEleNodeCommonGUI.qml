import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TControls 1.0

// The common controls of every element panel: the attachment, which shows
// only the position controls it uses, and size, brightness, aspect,
// orientation, colour, rainbow and softness. The embedding panel adapts the
// controls through the aliases.
ColumnLayout {
    id: _top

    property var tnode: null
    property var teffect: null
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

    LFAttachmentControls {
        id: attachment
        tnode: _top.tnode; teffect: _top.teffect; previewOverlayLoader: _top.previewOverlayLoader
    }
    LFParamSlider {
        id: scaleid
        tnode: _top.tnode; teffect: _top.teffect; key: "scaleToSprite"
        text: "Scale"; minimumValue: 0; maximumValue: 2; defaultValue: 0.5
    }
    LFParamSlider {
        id: brightnessid
        tnode: _top.tnode; teffect: _top.teffect; key: "brightnessToSprite"
        text: "Brightness"; minimumValue: 0; maximumValue: 3; defaultValue: 1
    }
    LFParamSlider {
        id: aspectid
        tnode: _top.tnode; teffect: _top.teffect; key: "aspectRatio"
        text: "Aspect"; minimumValue: -1; maximumValue: 1; defaultValue: 0
    }
    LFParamSlider {
        id: orientationid
        tnode: _top.tnode; teffect: _top.teffect; key: "orientationToSprite"
        text: "Orientation"; minimumValue: -180; maximumValue: 180; defaultValue: 0
    }
    LFParamSlider {
        id: hueid
        tnode: _top.tnode; teffect: _top.teffect; key: "hue"
        text: "Hue"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    LFParamSlider {
        id: saturationid
        tnode: _top.tnode; teffect: _top.teffect; key: "saturation"
        text: "Saturation"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    LFParamSlider {
        id: rainbowfrequencyid
        tnode: _top.tnode; teffect: _top.teffect; key: "rainbowfrequency"
        text: "Rainbow Frequency"; minimumValue: 0; maximumValue: 10; defaultValue: 0
    }
    LFParamSlider {
        id: softnessid
        tnode: _top.tnode; teffect: _top.teffect; key: "gaussianSigmaRelative"
        text: "Softness"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
}
