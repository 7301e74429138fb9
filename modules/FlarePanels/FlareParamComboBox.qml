import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TControls 1.0
import "qrc:/TControls/ParamWrites.js" as ParamWrites

// A combo box over one int parameter of a flare layer or node: it shows the
// target's value; only a user's pick writes and records one undo step (an
// index that comes in through the binding, after an undo or a preset, writes
// nothing). A pick sets the box's index itself, which ends the binding: it
// is bound again. It is boxWidth wide, or as wide as its widest entry needs.
ComboBox {
    id: _combo

    property var tnode: null
    property var teffect: null
    property string key: ""
    property alias value: _combo.currentIndex
    property real boxWidth: 125
    signal undoPoint()

    function targetIndex() {
        return tnode ? tnode[key] : 0
    }

    objectName: key
    implicitWidth: Math.max(boxWidth, __panel ? __panel.implicitWidth : 0)
    Layout.leftMargin: 20
    currentIndex: targetIndex()
    style: PmComboBoxStyle {}
    activeFocusOnPress: true

    TWheelGate {}

    onActivated: {
        if (!tnode)
            return
        ParamWrites.write(tnode, teffect, key, index)
        currentIndex = Qt.binding(targetIndex)
        undoPoint()
    }
    onUndoPoint: ParamWrites.undoPoint(tnode, teffect)
}
