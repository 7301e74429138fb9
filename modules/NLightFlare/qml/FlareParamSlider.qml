import QtQuick 2.5
import TControls 1.0

// A slider over one parameter of a flare node. It shows the node's value
// (its default without a node) and writes only what the user gives through
// updateValue: a drag, a typed number, a label click or the frame's Reset.
// A value that comes in through the binding is never written back; the end
// of an edit records an undo point.
PmSlider {
    property var tnode: null
    property string key: ""
    // True: a value outside the range (a Reset mark) is written as the
    // range's nearer end.
    property bool writesInRange: false

    // Just before a user's value is written into the node.
    signal writing(real value)

    objectName: key
    value: tnode ? tnode[key] : defaultValue

    onUpdateValue: {
        if (!tnode)
            return
        var written = writesInRange ? Math.min(Math.max(value, minimumValue), maximumValue) : value
        writing(written)
        tnode[key] = written
    }
    onUndoPoint: if (tnode) tnode.setUndoPoint()
}
