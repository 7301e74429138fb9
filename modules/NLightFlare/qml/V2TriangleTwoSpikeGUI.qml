import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0

// The two-spike streak: its core and tips and the fall-off between them.
// The reset values are the panel's own, not all the node's defaults.
TNodeGUIStd {
    id: _top

    title: "Streak Sharp"

    LightFlareToThePxlEleNodeCommonGUI {
        objectName: "common"
        tnode: _top.tnode; previewOverlayLoader: _top.previewOverlayLoader
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "aTriangleAt1"
        text: "Inner Triangle Length"; minimumValue: 0.01; maximumValue: 1; defaultValue: 0.2
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "bTriangleAt1"
        text: "Inner Triangle Height"; minimumValue: 0.01; maximumValue: 1; defaultValue: 0.01
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "aTriangleAt0"
        text: "Outer Triangle Length"; minimumValue: 0.01; maximumValue: 1; defaultValue: 0.8
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "kl"
        text: "Falloff Linear"; minimumValue: 0.2; maximumValue: 10; defaultValue: 4.5
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "kq"
        text: "Falloff Quad"; minimumValue: 2; maximumValue: 175; defaultValue: 75
    }
}
