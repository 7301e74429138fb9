import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0

// The glow ring and its outer fall-off.
TNodeGUIStd {
    id: _top

    title: "Glow Ring"

    LightFlareToThePxlEleNodeCommonGUI {
        objectName: "common"
        tnode: _top.tnode; previewOverlayLoader: _top.previewOverlayLoader
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "kl_lastSegment"
        text: "Falloff Linear"; minimumValue: 0.2; maximumValue: 10; defaultValue: 3.6
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "kq_lastSegment"
        text: "Falloff Quad"; minimumValue: 2; maximumValue: 175; defaultValue: 50
    }
}
