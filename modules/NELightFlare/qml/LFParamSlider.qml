import QtQuick 2.5
import TControls 1.0

// A slider over one parameter of a flare layer: it shows the layer's value
// (its default without a layer), writes the user's values and previews; the
// end of an edit records an undo point. A value that comes in through the
// binding is never written back.
PmSlider {
    property var tnode: null
    property var teffect: null
    property string key: ""

    objectName: key
    value: tnode ? tnode[key] : defaultValue

    onUpdateValue: {
        if (!tnode)
            return
        tnode[key] = value
        if (teffect)
            teffect.procPreview()
    }
    onUndoPoint: if (teffect) teffect.setUndoPoint()
}
