import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0

// The fading glow disc's panel: the common controls, the solid centre and the fade.
TENodeGUIStd {
    id: _top

    title: "Glow Disc"

    LightFlareToThePxlEleNodeCommonGUI {
        id: common
        tnode: _top.tnode; teffect: _top.teffect; previewOverlayLoader: _top.previewOverlayLoader
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "rCenter"
        text: "Solid Center Size"; minimumValue: 0; maximumValue: 1; defaultValue: 0.05
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "kl_lastSegment"
        text: "Falloff Linear"; minimumValue: 0.01; maximumValue: 10; defaultValue: 4.5
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "kq_lastSegment"
        text: "Falloff Quad"; minimumValue: 0; maximumValue: 175; defaultValue: 75
    }
}
