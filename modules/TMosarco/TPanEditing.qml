import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0

// The node editing pane: Back, Mask, Add, Delete and Clear over the tree of
// the server's nodes, and below a vertical split the panel of the node being
// edited. The pane shows while actGotoPan is not checked.
Item {
    id: top

    property TImpServer procServer
    property Action actGotoPan
    property var overlayLoader
    property Action actNewPreset
    property alias tNodeTreeView: nodeTreeView
    property alias actAddNode: aAddNode
    property alias actDeleteNode: aDeleteNode
    property alias actClearNodes: aClearNodes

    readonly property var rootNode: procServer ? procServer.tnodeModel.rootNode : null

    anchors.fill: parent
    visible: !actGotoPan || !actGotoPan.checked

    Action {
        id: aAddNode
        text: "Add"
        iconSource: "qrc:/TControls/icons/add2.png"
        onTriggered: addTNodeMainMenu.popup()
    }
    Action {
        id: aDeleteNode
        text: "Delete"
        iconSource: "qrc:/TControls/icons/trash.png"
        enabled: nodeTreeView.hasSelection
        // A row let go by a second click leaves the root current: nothing to
        // delete, the tree only renders again.
        onTriggered: {
            if (nodeTreeView.currentTnode && nodeTreeView.currentTnode !== top.rootNode)
                nodeTreeView.deleteCurrent()
            else if (top.rootNode)
                top.rootNode.updateFbo()
        }
    }
    Action {
        id: aClearNodes
        text: qsTr("Clear")
        iconSource: "qrc:/TControls/icons/clear_white.png"
        enabled: top.rootNode ? top.rootNode.childCount > 0 : false
        onTriggered: nodeTreeView.clearAll()
    }

    SplitView {
        id: mainWindow
        anchors.fill: parent
        orientation: Qt.Vertical

        Rectangle {
            id: nodeTree
            Layout.minimumHeight: 45
            Layout.fillWidth: true
            height: 300
            color: "#3F4141"

            TToolBar {
                id: nodeToolBar
                width: parent.width

                RowLayout {
                    anchors.fill: parent

                    TToolButtonIcon {
                        id: backBtn
                        objectName: "backButton"
                        Layout.alignment: Qt.AlignLeft
                        text: "Back"
                        iconSource: "qrc:/TControls/icons/back2.png"
                        onClicked: top.actGotoPan.trigger()
                    }
                    Item { Layout.fillWidth: true }
                    TToolButtonIcon {
                        id: layerBtn
                        objectName: "maskButton"
                        action: nodeTreeView.actRootNode
                    }
                    Item { Layout.fillWidth: true }
                    TToolButtonIcon {
                        id: addButton
                        objectName: "addButton"
                        action: aAddNode
                    }
                    TToolButtonIcon {
                        id: deleteButton
                        objectName: "deleteButton"
                        action: aDeleteNode
                    }
                    TToolButtonIcon {
                        id: clearButton
                        objectName: "clearButton"
                        Layout.alignment: Qt.AlignRight
                        text: "Clear"
                        action: aClearNodes
                    }
                }
            }

            TMenuAddNode {
                id: addTNodeMainMenu
                objectName: "addTNodeMainMenu"
                tnodeName: top.rootNode ? top.rootNode.className : ""
                modelIndex: null
                treeView: nodeTreeView
            }

            TNodeTreeView {
                id: nodeTreeView
                objectName: "nodeTreeView"
                width: parent.width
                anchors.top: nodeToolBar.bottom
                anchors.bottom: parent.bottom
                nodeServer: top.procServer

                onCurrentTnodeChanged: {
                    if (currentTnode)
                        tnodeGUI.load(currentTnode, top.overlayLoader, top.procServer)
                    else
                        tnodeGUI.unload()
                }
            }
        }

        TNodeGUILoader {
            id: tnodeGUI
            objectName: "tnodeGUI"
            Layout.fillWidth: true
            Layout.minimumHeight: 45
        }
    }

    // Undo, redo or a new image may take the edited node out of the tree:
    // the rows are then built afresh and the root's panel shows, so no panel
    // stays bound to it. The check runs at the reset, while the node exists.
    Connections {
        target: top.procServer ? top.procServer.tnodeModel : null
        function onModelReset() {
            var node = nodeTreeView.currentTnode
            var model = top.procServer.tnodeModel
            if (node && node !== top.rootNode && !model.isValidIndex(model.indexOf(node)))
                Qt.callLater(p.showRootAfresh)
        }
    }

    QtObject {
        id: p

        function showRootAfresh() {
            nodeTreeView.reloadModel()
            nodeTreeView.currentTnode = top.rootNode
        }
    }
}
