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

    ComboBox {
        id: streaktypecomboboxid

        signal undoPoint()

        objectName: "streaktypecomboboxcurrentindex"
        implicitWidth: 125
        Layout.leftMargin: 20
        model: ["Streak Smooth", "Streak Sharp"]
        currentIndex: _top.tnode ? _top.tnode.streaktypecomboboxcurrentindex : 0
        style: PmComboBoxStyle {}

        // Only a user's pick writes; each pick is one undo step.
        onActivated: {
            if (!_top.tnode)
                return
            _top.tnode.streaktypecomboboxcurrentindex = index
            if (_top.teffect)
                _top.teffect.procPreview()
            undoPoint()
        }
        onUndoPoint: if (_top.teffect) _top.teffect.setUndoPoint()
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
