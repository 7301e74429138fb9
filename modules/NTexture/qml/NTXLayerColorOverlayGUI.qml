import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtQuick.Dialogs 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NTexture 1.0

// The colour overlay layer's panel: one colour, white while no layer is set.
TENodeGUIStd {
    id: _top

    PmColorPicker {
        objectName: "color"
        text: qsTr("Color")
        value: _top.tnode ? _top.tnode.color : "#FFFFFF"
        onUpdateValue: {
            _top.tnode.color = value
            _top.teffect.procPreview()
        }
        onUndoPoint: _top.teffect.setUndoPoint()
    }
}
