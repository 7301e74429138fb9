import QtQuick 2.5
// The light-flare module's node tree view; on destruction it lets go of its
// selection model, its model and its server.
TNodeTreeViewBase {
    id: view

    Component.onDestruction: {
        console.log("TNodeTreeView ItemSelection model onDestruction")
        view.selection.model = null
        view.currentTnode = null
        console.log("TNodeTreeView onDestruction &&&&&&&&&&")
        view.model = null
        view.nodeServer = null
    }
}
