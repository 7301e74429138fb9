import QtQuick 2.5
import TBase 1.0

// Move Layer's overlay: a drag proposes the node's new translate by setLocation.
TNodeDragArea {
    // A node of either framework: an older node or a layer of a tree.
    property QtObject tnode: null

    signal setLocation(point pointClicked)

    origin: tnode ? tnode.translate : Qt.point(0, 0)
    onDragged: setLocation(location)
}
