import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0

// The streak with a bump: its kind and the bump's size.
TNodeGUIStd {
    id: _top

    title: "Streak Bump Combo"

    FlareParamComboBox {
        id: streakbumpcomboboxid
        tnode: _top.tnode; key: "streakbumpcomboboxcurrentindex"
        model: ["Streak Sharp with Bump", "Streak Smooth with Bump"]
    }
    LightFlareToThePxlEleNodeCommonGUI {
        objectName: "common"
        tnode: _top.tnode; previewOverlayLoader: _top.previewOverlayLoader
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "scaleToSpriteBump"
        text: "Bump Scale"; minimumValue: 0; maximumValue: 1; defaultValue: 0.5
    }
}
