import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NELightFlare 1.0

// The group's panel: the light source, and the scale, brightness, aspect,
// softness and tint of the whole flare.
TENodeGUIStd {
    id: _top

    title: "V200 Group Node"

    LFLocationPicker {
        tnode: _top.tnode; teffect: _top.teffect; key: "center"
        text: "Location"
        overlayLoader: _top.previewOverlayLoader
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "spriteScale"
        text: "Overall Scale"; minimumValue: 0.01; maximumValue: 2; defaultValue: 1
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "brightness"
        text: "Brightness"; minimumValue: 0; maximumValue: 2; defaultValue: 1
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "aspectRatioGrouping"
        text: "Aspect"; minimumValue: -1; maximumValue: 1; defaultValue: 0
    }
    LFParamSlider {
        id: softnessid
        tnode: _top.tnode; teffect: _top.teffect; key: "gaussianSigmaRelativeGrouping"
        text: "Softness"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "hue"
        text: "Tint Hue"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "saturation"
        text: "Tint Saturation"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "tintstrength"
        text: "Tint Strength"; minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
}
