import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0

// The north star's panel: the common controls and the number of tips.
TENodeGUIStd {
    id: _top

    title: "North Star"

    LightFlareToThePxlEleNodeCommonGUI {
        id: common
        tnode: _top.tnode; teffect: _top.teffect; previewOverlayLoader: _top.previewOverlayLoader
        scaleidalias.defaultValue: 0.2
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "spikeNum"
        text: "Spike Num"; minimumValue: 4; maximumValue: 10; defaultValue: 4; stepSize: 2
    }
}
