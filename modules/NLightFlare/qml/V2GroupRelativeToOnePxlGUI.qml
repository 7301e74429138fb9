import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0

// The flare group's panel: the light source and the whole flare's scale,
// brightness, aspect, softness and colour.
TNodeGUIStd {
    id: _top

    title: titleText

    FlareLocationPicker {
        tnode: _top.tnode; key: "center"
        text: "Location"
        overlayLoader: _top.previewOverlayLoader
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "spriteScale"
        text: "Overall Scale"; minimumValue: 0.01; maximumValue: 2; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "brightness"
        text: "Brightness"; minimumValue: 0; maximumValue: 2; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "aspectRatioGrouping"
        text: "Aspect"; minimumValue: -1; maximumValue: 1; defaultValue: 0
    }
    V2ParamSlider {
        id: softnessid
        tnode: _top.tnode; key: "gaussianSigmaRelativeGrouping"
        text: "Softness"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "hue"
        text: "Hue"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "saturation"
        text: "Saturation"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
}
