import QtQuick 2.5
import TControls 1.0

// A slider over one property of a node of an effect's tree: it shows the
// node's value, writes the user's values (and a reset) into the node and asks
// the effect for a preview; the end of a gesture records an undo point.
// Without a node it shows 0 and writes nothing. nodeDefault takes the reset
// value from the node's declared default for the key.
PmSlider {
    property var tnode: null
    property var teffect: null
    property string key: ""
    property bool nodeDefault: false

    objectName: key
    value: tnode ? tnode[key] : 0
    defaultValue: nodeDefault && tnode ? tnode.defaultValue(key) : 0

    onUpdateValue: {
        if (!tnode)
            return
        tnode[key] = value
        if (teffect)
            teffect.procPreview()
    }
    onUndoPoint: if (teffect) teffect.setUndoPoint()
}
