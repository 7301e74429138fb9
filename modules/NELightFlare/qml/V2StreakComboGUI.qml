import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0

// The streak combo's panel: the form of the streak, the common controls,
// the solid centre and the fall-off.
TENodeGUIStd {
    id: _top

    title: "Streak Combo"

    LFParamComboBox {
        id: streaktypecomboboxid
        tnode: _top.tnode; teffect: _top.teffect; key: "streaktypecomboboxcurrentindex"
        model: ["Streak Smooth", "Streak Sharp"]
    }
    LightFlareToThePxlEleNodeCommonGUI {
        id: common
        tnode: _top.tnode; teffect: _top.teffect; previewOverlayLoader: _top.previewOverlayLoader
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "rCenter"
        text: "Solid Center Size"; minimumValue: 0; maximumValue: 1; defaultValue: 0.01
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "kl"
        text: "Falloff Linear"; minimumValue: 0.2; maximumValue: 10; defaultValue: 4.5
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "kq"
        text: "Falloff Quad"; minimumValue: 2; maximumValue: 175; defaultValue: 2
    }
}
