import QtQuick 2.5

// A slider over one key of an older-framework node. The user's values are
// written into the node and re-render it; a release records an undo point.
// Without a node it shows 0 and writes nothing. shown hides the slider through
// its own enabled state, so the widget's states never override the rule.
PmSlider {
    id: _top

    property var tnode: null
    property string key: ""
    property bool shown: true

    objectName: key
    minimumValue: 0
    maximumValue: 1
    value: tnode ? tnode[key] : 0
    isEnabled: shown

    onUpdateValue: {
        if (!tnode)
            return
        tnode[key] = value
        tnode.updateFbo()
    }
    onUndoPoint: if (tnode) tnode.setUndoPoint()
}
