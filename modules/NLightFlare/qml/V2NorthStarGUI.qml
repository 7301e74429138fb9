import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0

// The north star: its spike count in even steps; Scale resets to 0.2.
TNodeGUIStd {
    id: _top

    title: "North Star"

    LightFlareToThePxlEleNodeCommonGUI {
        objectName: "common"
        tnode: _top.tnode; previewOverlayLoader: _top.previewOverlayLoader
        scaleidalias.defaultValue: 0.2
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "spikeNum"
        text: "Spike Num"; minimumValue: 4; maximumValue: 10; stepSize: 2; defaultValue: 4
    }
}
