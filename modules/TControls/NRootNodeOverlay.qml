import QtQuick 2.5
import TBase 1.0

// Drags the image server's root input: a drag writes the root node's
// inputTranslate. procServer is the image server of the scope it is loaded
// in unless given; without one the drag writes nothing.
TNodeDragArea {
    id: _top

    property TNode tnode: null
    property var procServer: TUtils.scopeValue(_top, "procServer")

    QtObject {
        id: _p
        readonly property var rootNode: _top.procServer ? _top.procServer.rootNode : null
    }

    origin: _p.rootNode ? _p.rootNode.inputTranslate : Qt.point(0, 0)
    onDragged: if (_p.rootNode) _p.rootNode.inputTranslate = location
}
