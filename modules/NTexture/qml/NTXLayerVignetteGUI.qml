import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtQuick.Dialogs 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NTexture 1.0

// The vignette layer's panel: strength, size, transition, roundness, colour
// and the centre, picked on the preview.
TENodeGUIStd {
    id: _top

    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "amount"; text: qsTr("Strength")
        minimumValue: 0; maximumValue: 1
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "midpoint"; text: qsTr("Size")
        minimumValue: 0; maximumValue: 1
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "transition"; text: qsTr("Transition")
        minimumValue: 0; maximumValue: 1
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "roundness"; text: qsTr("Roundness")
        minimumValue: 0; maximumValue: 1
    }
    PmColorPicker {
        objectName: "color"
        text: qsTr("Color")
        value: _top.tnode.color
        onUpdateValue: {
            _top.tnode.color = value
            _top.teffect.procPreview()
        }
        onUndoPoint: _top.teffect.setUndoPoint()
    }
    PmDirectionPicker {
        id: vignetteCenterPicker
        objectName: "vignetteCenterPicker"
        directionPickerUid: "TE_Vignette_Center_Picker"
        title: qsTr("Vignette Center")
        defaultValue: _top.tnode ? _top.tnode.defaultValue("vignetteLocation") : Qt.point(0.5, 0.5)
        overLayLoader: _top.previewOverlayLoader
        value: _top.tnode ? _top.tnode.vignetteLocation : Qt.point(0, 0)
        onUpdateValue: {
            if (!_top.tnode)
                return
            console.log("NTXLayerVignetteGUI::vignetteCenterPicker::onUpdateValue: ")
            _top.tnode.vignetteLocation = value
            _top.teffect.procPreview()
        }
        onUndoPoint: _top.teffect.setUndoPoint()
    }
}
