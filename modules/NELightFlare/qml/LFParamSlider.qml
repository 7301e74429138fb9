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

    // The inner slider reports its first range fitting, while the widget is
    // still being made, as an update: only a completed slider is the user's.
    property bool completed: false

    objectName: key
    value: tnode ? tnode[key] : defaultValue
    Component.onCompleted: completed = true

    onUpdateValue: {
        if (!tnode || !completed)
            return
        tnode[key] = value
        if (teffect)
            teffect.procPreview()
    }
    onUndoPoint: if (teffect) teffect.setUndoPoint()
}
