import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0

// The glow disc: a solid centre and its fall-off.
TNodeGUIStd {
    id: _top

    title: "Glow Disc"

    LightFlareToThePxlEleNodeCommonGUI {
        objectName: "common"
        tnode: _top.tnode; previewOverlayLoader: _top.previewOverlayLoader
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "rCenter"
        text: "Solid Center Size"; minimumValue: 0; maximumValue: 1; defaultValue: 0.05
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "kl_lastSegment"
        text: "Falloff Linear"; minimumValue: 0.01; maximumValue: 10; defaultValue: 4.5
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "kq_lastSegment"
        text: "Falloff Quad"; minimumValue: 0; maximumValue: 175; defaultValue: 75
    }
}
