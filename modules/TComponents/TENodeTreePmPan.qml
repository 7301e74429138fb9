import QtQuick 2.6
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import NBasic 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// Edits an effect's node tree one level at a time: the tool row, a crumb
// trail from the effect's root to the current root (kept in the effect's
// record under "crumbTrail", so undo brings the level back), the current
// root's children and the selected child's panel. Nodes are removed only in
// the node panel loader's reply, once no panel is bound to them.
ColumnLayout {
    id: top

    property TEffect teffect: null
    property Loader previewOverlayLoader: null

    Layout.preferredWidth: parent ? parent.width : 0

    function commit() {
        teffect.procPreview()
        teffect.setUndoPoint()
    }

    // Inserts with the given call after the selection and selects the new node.
    function insertAfterSelection(insert) {
        var root = clist.currentRoot
        if (!root)
            return
        var index = Math.min(Math.max(clist.currentIndex + 1, 0), root.children.length)
        insert(root, index)
        clist.currentIndex = index
        commit()
    }

    TENodeActions {
        id: nodeActions
        objectName: "nodeActions"
        teffect: top.teffect
        nodeListView: clist
        nodeGuidLoader: nodGUILoader
        onAddNode: btAdd.addNode(classname)
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: "black"
    }

    TToolBar {
        Layout.fillWidth: true

        // No spacing between the buttons: with it the row is wider than the
        // panel and "ClearAll" runs under the scroll bar.
        RowLayout {
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0

            Item { Layout.preferredWidth: 10 }
            TToolButtonIcon {
                objectName: "topButton"
                text: ".."
                onClicked: clist.currentRoot = Qt.binding(function () { return top.teffect ? top.teffect.rootNode : null })
            }
            TToolButtonIcon {
                id: btAdd
                objectName: "btAdd"
                action: nodeActions.actAddNode
                function addNode(classname) {
                    top.insertAfterSelection(function (root, index) { root.insertChild(index, classname) })
                }
            }
            Item { Layout.fillWidth: true }
            TToolButtonIcon {
                id: saveNode
                objectName: "saveNode"
                text: "SaveN"
                property var nodePreset: undefined
                onClicked: {
                    var root = clist.currentRoot
                    if (root && clist.currentIndex >= 0 && clist.currentIndex < root.children.length)
                        nodePreset = root.child(clist.currentIndex).getPreset()
                }
            }
            TToolButtonIcon {
                id: addNode
                objectName: "addNode"
                text: "AddN"
                function addPreset(preset) {
                    if (preset === undefined)
                        return
                    top.insertAfterSelection(function (root, index) { root.insertPresetChild(index, preset) })
                }
                onClicked: addPreset(saveNode.nodePreset)
            }
            Item { Layout.fillWidth: true }
            TToolButtonIcon { objectName: "clearButton"; action: nodeActions.actClearChildren }
            TToolButtonIcon { objectName: "clearAllButton"; action: nodeActions.actClearAll }
            Item { Layout.preferredWidth: 10 }
        }
    }

    ListView {
        id: crumb
        objectName: "crumb"

        property var crumbTrail: []

        orientation: ListView.Horizontal
        Layout.leftMargin: 15
        Layout.preferredWidth: TC.widthRightPan - 24
        Layout.preferredHeight: 24
        enabled: count > 1
        model: []

        // Records the path from the effect's root to curNode, unless the
        // record already holds it (its merge would announce the record again).
        function updateCrumb(curNode) {
            var positions = []
            var names = []
            for (var node = curNode; node; node = node.parent) {
                positions.unshift(node.positionWithSibling)
                names.unshift(node.className)
            }
            crumbTrail = positions
            model = names
            var recorded = top.teffect ? top.teffect.paramsInfo["crumbTrail"] : undefined
            if (top.teffect && JSON.stringify(recorded) !== JSON.stringify(positions))
                top.teffect.addToParamsInfo({"crumbTrail": positions})
        }

        // Goes down the trail as far as its positions name children.
        function recoverCurrentRoot(trail) {
            if (trail.length < 1)
                return
            var node = top.teffect.rootNode
            for (var i = 1; i < trail.length; ++i) {
                var next = node.child(trail[i])
                if (!next)
                    break
                node = next
            }
            if (node !== clist.currentRoot)
                clist.currentRoot = node
        }

        delegate: Rectangle {
            width: 80
            height: 24
            color: "#00000000"
            Text {
                anchors.fill: parent
                color: "white"
                verticalAlignment: Text.AlignVCenter
                text: modelData + " > "
            }
            MouseArea {
                anchors.fill: parent
                enabled: index >= 0 && index < crumb.count - 1
                onClicked: {
                    var node = clist.currentRoot
                    for (var i = 0; i < crumb.count - index - 1; ++i)
                        node = node.parent
                    clist.currentRoot = node
                }
            }
        }
    }

    Connections {
        target: top.teffect
        function onParamsInfoChanged() {
            var trail = top.teffect.paramsInfo["crumbTrail"]
            if (trail !== undefined)
                crumb.recoverCurrentRoot(trail)
        }
    }

    ScrollView {
        id: childview
        objectName: "childview"
        Layout.leftMargin: 15
        Layout.preferredWidth: TC.widthRightPan - 24
        Layout.preferredHeight: (clist.currentRoot ? clist.currentRoot.children.length : 0) * TC.heightLayer + 30

        ListView {
            id: clist
            objectName: "clist"

            property var currentRoot: top.teffect ? top.teffect.rootNode : null

            anchors.fill: parent
            model: currentRoot ? currentRoot.children : []
            delegate: TENodeTreeListViewDelagate {}

            onCurrentRootChanged: crumb.updateCrumb(currentRoot)
            onCurrentIndexChanged: {
                var node = currentIndex > -1 && currentRoot ? currentRoot.child(currentIndex) : null
                if (node)
                    nodGUILoader.loadReq(node, top.previewOverlayLoader, {"req": "load"})
                else
                    nodGUILoader.loadReq(null, null, {"req": "unload"})
            }
        }
    }

    TENodeGUILoader {
        id: nodGUILoader
        objectName: "nodGUILoader"
        teffect: top.teffect
        Layout.preferredWidth: top.width
        // The loader keeps the height of a panel it unloaded: without a panel
        // the area takes no room.
        Layout.preferredHeight: item ? item.implicitHeight : 0

        onLoadReply: {
            var root = clist.currentRoot
            if (!tag)
                return
            if (tag.req == "removeANode" && tag.removeIndex > -1) {
                var newIndex = clist.currentIndex
                if (tag.removeIndex <= newIndex)
                    --newIndex
                root.removeChild(tag.removeIndex)
                top.commit()
                if (newIndex < 0 && root.children.length > 0)
                    newIndex = 0
                if (clist.currentIndex !== newIndex)
                    clist.currentIndex = newIndex
            } else if (tag.req == "clearNodeChildren" && tag.node) {
                tag.node.clearChildren()
                top.commit()
                clist.currentIndex = -1
            } else if (tag.req == "clearAllChildren") {
                clist.currentIndex = -1
                top.teffect.rootNode.clearChildren()
                clist.currentRoot = Qt.binding(function () { return top.teffect ? top.teffect.rootNode : null })
                top.commit()
            }
        }
    }
}
