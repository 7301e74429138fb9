import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0

// The bump streak combo's panel: the form, the common controls and the
// bump's size.
TENodeGUIStd {
    id: _top

    title: "Streak Bump Combo"

    LFParamComboBox {
        id: streakbumpcomboboxid
        tnode: _top.tnode; teffect: _top.teffect; key: "streakbumpcomboboxcurrentindex"
        model: ["Streak Sharp with Bump", "Streak Smooth with Bump"]
    }
    LightFlareToThePxlEleNodeCommonGUI {
        tnode: _top.tnode; teffect: _top.teffect; previewOverlayLoader: _top.previewOverlayLoader
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "scaleToSpriteBump"
        text: "Bump Scale"; minimumValue: 0; maximumValue: 1; defaultValue: 0.5
    }
}
