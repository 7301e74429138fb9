import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0

// The glow ring's panel: the common controls and the outer fall-off.
TENodeGUIStd {
    id: _top

    title: "Glow Ring"

    LightFlareToThePxlEleNodeCommonGUI {
        id: common
        tnode: _top.tnode; teffect: _top.teffect; previewOverlayLoader: _top.previewOverlayLoader
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "kl_lastSegment"
        text: "Falloff Linear"; minimumValue: 0.2; maximumValue: 10; defaultValue: 3.6
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "kq_lastSegment"
        text: "Falloff Quad"; minimumValue: 2; maximumValue: 175; defaultValue: 50
    }
}
