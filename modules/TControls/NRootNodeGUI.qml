import QtQuick 2.5
import QtQuick.Layouts 1.2

// The root node's panel: how the whole tree's result is composited, always
// shown in the frame's common column.
TNodeGUIBase {
    id: _top

    isCommonExtVisible: true
    isEditButtonVisible: false

    commonExt: TNodeCompositing {
        tnode: _top.tnode
        Layout.fillWidth: true
    }
}
