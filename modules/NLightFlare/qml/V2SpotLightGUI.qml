import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0

// The spot light: its cone and fall-off; the scale reaches 4.
TNodeGUIStd {
    id: _top

    title: "Spot Light"

    LightFlareToThePxlEleNodeCommonGUI {
        objectName: "common"
        tnode: _top.tnode; previewOverlayLoader: _top.previewOverlayLoader
        scaleidalias.maximumValue: 4.0
        scaleidalias.defaultValue: 2.0
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "outerHalfAngle"
        text: "Outer Arc"; minimumValue: 0; maximumValue: 180; defaultValue: 30
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "kl"
        text: "Falloff Linear"; minimumValue: 0.01; maximumValue: 10; defaultValue: 4.5
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "kq"
        text: "Falloff Quad"; minimumValue: 0; maximumValue: 175; defaultValue: 75
    }
}
