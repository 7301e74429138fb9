import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.1
import QtQml.Models 2.2
import TBase 1.0
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// The editors' tree of the image server's nodes below the root: one row per
// node with its on/off box, type icon, name and an add button whose menu
// (the editor's TMenuAddNode) offers the classes for the row's node. The
// current row is the node being edited (currentTnode); no current row means
// the root. nodeDeleted and cleared follow deleteNode and clear at once, for
// an editor that renders there. A reset of the rows (undo, redo, a fresh
// read) folds every row and forgets the current row: the rows that were
// open open again, and the node being edited stays the current row.
TreeView {
    id: view

    property var nodeServer: null
    readonly property var nodeModel: nodeServer ? nodeServer.tnodeModel : null
    property TNode currentTnode: null
    readonly property bool hasSelection: treeSelection.hasSelection
    property alias actRootNode: aRootNode
    // A box turned on or off asks its node to render again.
    property bool renderOnCheck: true

    signal nodeDeleted()
    signal cleared()

    function resetModel() {
        p.takeOpenRows()
        model = null
        model = nodeModel
        p.restoreRows()
    }

    function addChild(className, index) {
        var made = nodeModel.createChild(className, index)
        if (index !== null && index !== undefined)
            expand(index)
        treeSelection.setCurrentIndex(made, ItemSelectionModel.SelectCurrent)
    }

    function deleteCurrent() {
        currentTnode = null
        nodeModel.deleteNode(treeSelection.currentIndex)
        nodeDeleted()
        treeSelection.clearCurrentIndex()
        treeSelection.clearSelection()
        resetModel()
    }

    function clearAll() {
        currentTnode = null
        nodeModel.clear()
        cleared()
        resetModel()
    }

    function setCurrentNodePreset(preset) {
        if (nodeModel.isValidIndex(treeSelection.currentIndex))
            nodeModel.getItem(treeSelection.currentIndex).setPreset(preset)
        else
            nodeModel.rootNode.setPreset(preset, true)
    }

    function getCurrentNodePreset() {
        if (nodeModel.isValidIndex(treeSelection.currentIndex))
            return nodeModel.getItem(treeSelection.currentIndex).preset()
        return nodeModel.rootNode.preset()
    }

    model: nodeModel
    headerVisible: false
    backgroundVisible: false

    Connections {
        target: view.nodeModel
        function onModelAboutToBeReset() { p.takeOpenRows() }
        function onModelReset() { Qt.callLater(p.restoreRows) }
    }

    QtObject {
        id: p

        // The open rows before a reset, as paths of row numbers with the
        // class at the end, parents first; null when none is pending. Resets
        // in a row add to the pending ones: the rows open since count too.
        property var openRows: null

        function takeOpenRows() {
            if (!view.nodeModel)
                return
            var rows = openRows || []
            var keys = rows.map(function (row) { return row.path.join("/") + " " + row.className })
            var visit = function (node, path) {
                var children = node.childrenList
                for (var i = 0; i < children.length; ++i) {
                    var row = {"path": path.concat([i]), "className": children[i].className}
                    var key = row.path.join("/") + " " + row.className
                    if (keys.indexOf(key) < 0 && view.isExpanded(view.nodeModel.indexOf(children[i]))) {
                        rows.push(row)
                        keys.push(key)
                    }
                    visit(children[i], row.path)
                }
            }
            visit(view.nodeModel.rootNode, [])
            rows.sort(function (a, b) { return a.path.length - b.path.length })
            openRows = rows
        }
        function nodeAt(row) {
            var node = view.nodeModel.rootNode
            for (var i = 0; node && i < row.path.length; ++i)
                node = row.path[i] < node.childCount ? node.childrenList[row.path[i]] : null
            return node && node.className === row.className ? node : null
        }
        // The rows open again where the tree still has a node of that class,
        // and the node being edited, if still there, is the current row.
        function restoreRows() {
            if (!view.nodeModel)
                return
            var rows = openRows || []
            openRows = null
            for (var i = 0; i < rows.length; ++i) {
                var node = nodeAt(rows[i])
                if (node)
                    view.expand(view.nodeModel.indexOf(node))
            }
            var current = view.nodeModel.indexOf(view.currentTnode)
            if (view.nodeModel.isValidIndex(current) && !treeSelection.currentIndex.valid)
                treeSelection.setCurrentIndex(current, ItemSelectionModel.ClearAndSelect)
        }
    }

    selection: ItemSelectionModel {
        id: treeSelection
        model: view.model
        onCurrentChanged: {
            if (view.nodeModel && view.nodeModel.isValidIndex(current))
                view.currentTnode = view.nodeModel.data(current, view.nodeModel.tnodeRole)
            else
                view.currentTnode = view.nodeModel ? view.nodeModel.rootNode : null
        }
        Component.onCompleted: view.currentTnode = view.nodeModel ? view.nodeModel.rootNode : null
    }

    Action {
        id: aRootNode
        text: qsTr("Mask")
        checkable: true
        checked: view.nodeModel ? view.nodeModel.getItem(treeSelection.currentIndex) === view.nodeModel.rootNode
                                : false
        iconSource: "qrc:/TControls/icons/center-white.png"
        onTriggered: treeSelection.clearCurrentIndex()
    }

    rowDelegate: Rectangle {
        height: 38
        border.width: 1
        border.color: "#000000"
        color: styleData.selected ? "#555555" : "#3F4141"
    }

    style: TreeViewStyle {
        branchDelegate: Rectangle {
            id: rect
            width: 20
            height: 20
            color: "transparent"
            smooth: true
            anchors.left: parent ? parent.left : undefined
            anchors.leftMargin: 10
            Image {
                id: branchImage
                width: 15
                height: 15
                anchors.centerIn: parent
                source: "qrc:/TControls/icons/triangle-white.png"
            }
            states: State {
                name: "rotated"
                when: styleData.isExpanded
                PropertyChanges { target: branchImage; rotation: 90 }
            }
            transitions: [
                Transition {
                    to: "rotated"
                    RotationAnimation { duration: 100; direction: RotationAnimation.Clockwise }
                },
                Transition {
                    from: "rotated"
                    RotationAnimation { duration: 100; direction: RotationAnimation.Counterclockwise }
                }
            ]
        }
    }

    TableViewColumn {
        title: "TNode"
        role: "TNodeRole"
        width: TC.widthRightPan - 45
        delegate: Item {
            id: row
            property var tg: styleData.value ? styleData.value : null

            CheckBox {
                id: _cb
                objectName: "nodeActive"
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                checked: nodeActive()
                onCheckedChanged: {
                    if (!row.tg || row.tg.active === checked)
                        return
                    row.tg.active = checked
                    if (view.renderOnCheck)
                        row.tg.updateFbo()
                }
                // A click sets checked itself, which ends the binding: it is
                // bound again, so the box goes on showing its node.
                onClicked: checked = Qt.binding(nodeActive)

                function nodeActive() {
                    return row.tg ? row.tg.active : false
                }
            }
            Image {
                id: nodeTypeImage
                source: "qrc:/TControls/icons/center-white.png"
                width: 20
                height: 20
                anchors.left: _cb.right
                anchors.leftMargin: 3
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: _ctname
                objectName: "nodeName"
                anchors.left: nodeTypeImage.right
                anchors.leftMargin: 8
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: 14
                text: row.tg ? row.tg.text : ""
                color: TC.colorText
                font.pointSize: fontSizeStd * 1.2
                elide: Text.ElideRight
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (treeSelection.currentIndex == styleData.index)
                            treeSelection.clearCurrentIndex()
                        else
                            treeSelection.setCurrentIndex(styleData.index, ItemSelectionModel.ClearAndSelect)
                    }
                }
            }
        }
    }

    TableViewColumn {
        width: 30
        role: "TNodeRole"
        delegate: Item {
            TToolButtonIcon {
                id: _cbp
                objectName: "addNodeButton"
                anchors.centerIn: parent
                buttonWidth: 20
                buttonHeight: 20
                iconSource: "qrc:/TControls/icons/add2.png"
                checkable: false
                onClicked: addTNodeMainMenu.popup()

                TMenuAddNode {
                    id: addTNodeMainMenu
                    tnodeName: styleData.value ? styleData.value.className : ""
                    modelIndex: styleData.value ? view.nodeModel.indexOf(styleData.value) : null
                    treeView: view
                }
                // A menu that only names the class: the view adds it under the row.
                Connections {
                    target: addTNodeMainMenu
                    ignoreUnknownSignals: true
                    function onAddNode(className) { view.addChild(className, addTNodeMainMenu.modelIndex) }
                }
            }
        }
    }
}
