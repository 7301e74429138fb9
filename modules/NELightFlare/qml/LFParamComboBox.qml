import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TControls 1.0

// A combo box over one int parameter of a flare layer: it shows the layer's
// value; only a user's pick writes, previews and makes one undo step.
ComboBox {
    id: _combo

    property var tnode: null
    property var teffect: null
    property string key: ""
    property alias value: _combo.currentIndex
    signal undoPoint()

    objectName: key
    implicitWidth: 125
    Layout.leftMargin: 20
    currentIndex: tnode ? tnode[key] : 0
    style: PmComboBoxStyle {}

    onActivated: {
        if (!tnode)
            return
        tnode[key] = index
        if (teffect)
            teffect.procPreview()
        undoPoint()
    }
    onUndoPoint: if (teffect) teffect.setUndoPoint()
}
