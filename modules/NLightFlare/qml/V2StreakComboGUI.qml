import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0

// The streak combo: its kind (smooth or sharp) and fall-off.
TNodeGUIStd {
    id: _top

    title: "Streak Combo"

    FlareParamComboBox {
        id: streaktypecomboboxid
        tnode: _top.tnode; key: "streaktypecomboboxcurrentindex"
        model: ["Streak Smooth", "Streak Sharp"]
    }
    LightFlareToThePxlEleNodeCommonGUI {
        objectName: "common"
        tnode: _top.tnode; previewOverlayLoader: _top.previewOverlayLoader
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "kl"
        text: "Falloff Linear"; minimumValue: 0.2; maximumValue: 10; defaultValue: 4.5
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "kq"
        text: "Falloff Quad"; minimumValue: 2; maximumValue: 175; defaultValue: 2
    }
}
