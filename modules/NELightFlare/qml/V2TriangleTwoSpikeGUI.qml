import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0

// The two-spike triangle's panel: the common controls, the inner diamond,
// the outer length and the fall-off.
TENodeGUIStd {
    id: _top

    title: "Glow Triangle"

    LightFlareToThePxlEleNodeCommonGUI {
        id: common
        tnode: _top.tnode; teffect: _top.teffect; previewOverlayLoader: _top.previewOverlayLoader
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "aTriangleAt1"
        text: "Inner Triangle Length"; minimumValue: 0.01; maximumValue: 1; defaultValue: 0.2
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "bTriangleAt1"
        text: "Inner Triangle Height"; minimumValue: 0.01; maximumValue: 1; defaultValue: 0.01
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "aTriangleAt0"
        text: "Outer Triangle Length"; minimumValue: 0.01; maximumValue: 1; defaultValue: 0.8
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "kl"
        text: "Falloff Linear"; minimumValue: 0.2; maximumValue: 10; defaultValue: 4.5
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "kq"
        text: "Falloff Quad"; minimumValue: 2; maximumValue: 175; defaultValue: 75
    }
}
