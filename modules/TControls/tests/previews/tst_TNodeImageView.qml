import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0

// The simple node view follows its node and keeps the zoom the user sets.
Item {
    width: 400
    height: 300

    TNodeImageView { id: view; anchors.fill: parent }
    TNode { id: node }

TestCase {
    name: "TNodeImageView"
    when: windowShown

    function test_followsNode() {
        compare(view.zoom, 0.5)
        compare(view.fboView.nodeUid, 0)
        compare(view.fboView.fboId, "_output_")
        view.tnode = node
        compare(view.fboView.nodeUid, node.uid)
        view.tnode = null
        compare(view.fboView.nodeUid, 0)
        view.fitZoom = 0.35
        compare(view.zoom, 0.5)
    }
}
}
