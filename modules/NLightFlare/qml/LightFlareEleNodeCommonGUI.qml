import QtQuick 2.5
import QtQuick.Layouts 1.2
import TControls 1.0

// The controls every first-generation element shares: the placement control
// that fits the element's group (ray: "Location" along the ray; position
// group: the two offsets; else a picker in the preview), then size,
// brightness, rotation, aspect, softness and colour. An embedding panel
// adapts the controls through the aliases.
ColumnLayout {
    id: _top

    property var tnode: null
    property Loader previewOverlayLoader: null

    property alias scaleidalias: scaleid
    property alias brightnessidalias: brightnessid
    property alias softnessidalias: softnessid
    property alias rainbowfrequencyidalias: rainbowfrequencyid

    // Taken when the panel gets its node: parentTypeInt has no notification,
    // and a node without it (0) shows no placement control.
    property int parentType: 0

    function takeParentType() {
        parentType = tnode && tnode.parentTypeInt !== undefined ? tnode.parentTypeInt : 0
    }

    onTnodeChanged: takeParentType()
    Component.onCompleted: takeParentType()

    spacing: 4
    Layout.preferredWidth: parent ? parent.width : 0

    FlareParamSlider {
        tnode: _top.tnode; key: "r"; isEnabled: _top.parentType === 1
        text: "Location"; minimumValue: -1; maximumValue: 1; defaultValue: 0
    }
    FlareParamSlider {
        tnode: _top.tnode; key: "x_offset"; isEnabled: _top.parentType === 2
        text: "X Offset"; minimumValue: -1; maximumValue: 1; defaultValue: 0
    }
    FlareParamSlider {
        tnode: _top.tnode; key: "y_offset"; isEnabled: _top.parentType === 2
        text: "Y Offset"; minimumValue: -1; maximumValue: 1; defaultValue: 0
    }
    FlareLocationPicker {
        tnode: _top.tnode; key: "elementLocation"; visible: _top.parentType === 3
        text: "Location"
        overlayLoader: _top.previewOverlayLoader
    }
    FlareParamSlider {
        id: scaleid
        tnode: _top.tnode; key: "scaleToSprite"
        text: "Scale"; minimumValue: 0; maximumValue: 2; defaultValue: 0.5
    }
    FlareParamSlider {
        id: brightnessid
        tnode: _top.tnode; key: "brightnessToSprite"
        text: "Brightness"; minimumValue: 0; maximumValue: 2; defaultValue: 1
    }
    FlareParamSlider {
        tnode: _top.tnode; key: "orientationToSprite"
        text: "Rotation"; minimumValue: -180; maximumValue: 180; defaultValue: 0
    }
    FlareParamSlider {
        tnode: _top.tnode; key: "aspectRatio"
        text: "Aspect"; minimumValue: -1; maximumValue: 1; defaultValue: 0
    }
    FlareParamSlider {
        id: softnessid
        tnode: _top.tnode; key: "gaussianSigmaRelative"
        text: "Softness"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    FlareParamSlider {
        tnode: _top.tnode; key: "hue"
        text: "Hue"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    FlareParamSlider {
        tnode: _top.tnode; key: "saturation"
        text: "Saturation"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    FlareParamSlider {
        id: rainbowfrequencyid
        tnode: _top.tnode; key: "rainbowfrequency"
        text: "Rainbow Frequency"; minimumValue: 0; maximumValue: 10; defaultValue: 0
    }
}
