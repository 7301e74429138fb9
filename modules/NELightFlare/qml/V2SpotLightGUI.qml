import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0

// The spot light's panel: the common controls, its scale up to 4, and the cone.
TENodeGUIStd {
    id: _top

    title: "Spot Light"

    LightFlareToThePxlEleNodeCommonGUI {
        id: common
        tnode: _top.tnode; teffect: _top.teffect; previewOverlayLoader: _top.previewOverlayLoader
        scaleidalias.maximumValue: 4
        scaleidalias.defaultValue: 2
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "outerHalfAngle"
        text: "Outer Arc"; minimumValue: 0; maximumValue: 180; defaultValue: 30
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "kl"
        text: "Falloff Linear"; minimumValue: 0.01; maximumValue: 10; defaultValue: 4.5
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "kq"
        text: "Falloff Quad"; minimumValue: 0; maximumValue: 175; defaultValue: 75
    }
}
