import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtQuick.Dialogs 1.2
import TBase 1.0
import TControls 1.0

// The light-through-mask panel: the mask picture, the scattering method and
// its decay, the common element controls (scale and brightness up to 3) and
// the light's fall-off.
TNodeGUIStd {
    id: _top

    title: "Light Through Mask"

    FlareImageFileControls {
        objectName: "imageFile"
        tnode: _top.tnode
    }
    FlareParamSlider {
        tnode: _top.tnode; writesInRange: true
        row: {"text": "Method", "key": "methodIndex", "mark": 1, "min": 1, "max": 2, "step": 1}
    }
    FlareParamSlider {
        tnode: _top.tnode; writesInRange: true
        row: {"text": "decay", "key": "decay", "mark": 0.95, "min": 0, "max": 1}
    }
    LightFlareEleNodeCommonGUI {
        objectName: "common"
        tnode: _top.tnode; previewOverlayLoader: _top.previewOverlayLoader
        scaleidalias.maximumValue: 3
        brightnessidalias.maximumValue: 3
    }
    FlareParamSlider {
        tnode: _top.tnode; writesInRange: true
        row: {"text": "Falloff Linear", "key": "kl_lastSegment", "mark": 4.5, "min": 0.2, "max": 10}
    }
    FlareParamSlider {
        tnode: _top.tnode; writesInRange: true
        row: {"text": "Falloff Quad", "key": "kq_lastSegment", "mark": 75, "min": 2, "max": 175}
    }
}
