import QtQuick 2.5
import TControls 1.0

// The max-between-children node's panel: the older element parameters. It
// exists only as loaded for its node.
TNodeGUIStd {
    id: _top

    title: "Max Btw Chldrn DeveloperUse"

    Component.onCompleted: console.log(" ----- " + width + " " + height)

    FlareParamSlider {
        tnode: _top.tnode; key: "r"
        text: "Position"; minimumValue: -1; maximumValue: 1; defaultValue: 0
    }
    FlareParamSlider {
        tnode: _top.tnode; key: "scaleToSprite"
        text: "Scale"; minimumValue: 0; maximumValue: 2; defaultValue: 1
    }
    FlareParamSlider {
        tnode: _top.tnode; key: "brightnessToSprite"
        text: "Brightness"; minimumValue: 0; maximumValue: 2; defaultValue: 1
    }
    FlareParamSlider {
        tnode: _top.tnode; key: "orientationToSprite"
        text: "Orientation"; minimumValue: 0; maximumValue: 360; defaultValue: 0
    }
    FlareParamSlider {
        tnode: _top.tnode; key: "aspectRatio"
        text: "Aspect Ratio"; minimumValue: 0.2; maximumValue: 5; defaultValue: 1
        onWriting: {
            console.log("value: " + value)
            console.log("tnode.aspectRatio: " + tnode.aspectRatio)
            console.log("tnode: " + tnode)
        }
    }
    FlareParamSlider {
        tnode: _top.tnode; key: "gaussianSigmaRelative"
        text: "Blur Amount"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
}
