import QtQuick 2.5
// The node editor's tree view: the root renders again after a deletion
// (before the selection clears) and after a clear, a box only switches its
// node, and the rows are read afresh each time the view shows.
TNodeTreeViewBase {
    id: view

    renderOnCheck: false

    function reloadModel() {
        currentTnode = null
        resetModel()
    }

    onNodeDeleted: nodeModel.rootNode.updateFbo()
    onCleared: nodeModel.rootNode.updateFbo()
    onVisibleChanged: {
        console.log("TreeView - onVisibleChanged " + visible)
        if (visible && nodeServer) {
            nodeModel.beginUpdate()
            nodeModel.endUpdate()
        }
    }
}
