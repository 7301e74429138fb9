import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.2
import Qt.labs.settings 1.0
import QtQml.Models 2.2
import TBase 1.0
import TControls 1.0
import TPresets 1.0
import TComponents 1.0
import TETestLayer 1.0
import "../../TBase/QvConfigure.js" as TC

// The test-layer module in the effect module frame: two sliders and a small
// editor of the effect's node tree (tool bar, trail of levels from the root to
// the level shown, the level's child nodes). The tree and its current level
// live in the core's tree model; "Add" and "Clear" act on the level shown.
TEModuleBase {
    id: top

    teffect: TTestLayer {}

    PmSlider {
        objectName: "color1Slider"
        text: qsTr("Color 1")
        defaultValue: 0.0
        minimumValue: 0.0
        value: top.teffect.color1
        onUpdateValue: {
            top.teffect.color1 = value
            top.teffect.procPreview()
        }
        onUndoPoint: top.teffect.setUndoPoint()
    }

    PmSlider {
        objectName: "color2Slider"
        text: qsTr("Color 2")
        defaultValue: 0.0
        minimumValue: 0.0
        value: top.teffect.color2
        onUpdateValue: {
            top.teffect.color2 = value
            top.teffect.procPreview()
        }
        onUndoPoint: top.teffect.setUndoPoint()
    }

    Item {
        Layout.preferredHeight: 40
        Layout.preferredWidth: parent.width

        Text {
            anchors.centerIn: parent
            text: "Test Layer"
            color: "white"
        }
    }

    TToolBar {
        RowLayout {
            width: parent.width

            TToolButtonIcon {
                objectName: "upButton"
                text: ".."
                enabled: crumb.count > 1
                onClicked: {
                    var nodes = top.teffect.treeModel.rootToCurrentNodes
                    if (nodes.length > 1)
                        crumb.setCurrentRoot(top.teffect.treeModel.getIndex(nodes[nodes.length - 2]))
                }
            }
            TToolButtonIcon {
                objectName: "addButton"
                text: "Add"
                onClicked: {
                    var pos = delegateModel.count
                    if (clist.currentIndex >= 0 && clist.currentIndex < delegateModel.count)
                        pos = clist.currentIndex + 1
                    delegateModel.listRootNode.insertChild(pos, "TENodeEmpty")
                    clist.currentIndex = pos
                    top.teffect.procPreview()
                    top.teffect.setUndoPoint()
                }
            }
            TToolButtonIcon { text: "class" }
            TToolButtonIcon { text: "Blur" }
            TToolButtonIcon {
                objectName: "clearButton"
                text: "Clear"
                onClicked: {
                    delegateModel.listRootNode.clearChildren()
                    top.teffect.procPreview()
                    top.teffect.setUndoPoint()
                }
            }
            TToolButtonIcon {
                objectName: "clearAllButton"
                text: "ClearAll"
                onClicked: {
                    top.teffect.treeModel.clearAllChildren()
                    top.teffect.procPreview()
                    top.teffect.setUndoPoint()
                }
            }
            TToolButtonIcon { text: "move" }
        }
    }

    ListView {
        id: crumb
        objectName: "crumb"
        orientation: ListView.Horizontal
        Layout.leftMargin: 20
        Layout.preferredHeight: 20
        Layout.preferredWidth: TC.widthRightPan - 24
        enabled: count > 1
        model: top.teffect.treeModel.rootToCurrentNodes

        function setCurrentRoot(index) {
            top.teffect.treeModel.currentRootIndex = index
            top.teffect.setUndoPoint()
        }

        delegate: Rectangle {
            width: 80
            height: 24
            color: "#00000000"

            Text {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                color: "white"
                text: modelData ? modelData.className : ""
            }

            MouseArea {
                objectName: "crumbArea"
                anchors.fill: parent
                enabled: index >= 0 && index < crumb.count - 1
                onClicked: crumb.setCurrentRoot(clist.effect.treeModel.getIndex(modelData))
            }
        }
    }

    ListView {
        id: clist
        objectName: "clist"

        // For the delegates: inside them "top" names the item's own top edge.
        readonly property TEffect effect: top.teffect
        Layout.leftMargin: 20
        Layout.preferredHeight: 400
        Layout.preferredWidth: TC.widthRightPan - 24
        model: DelegateModel {
            id: delegateModel

            property TTreeNode listRootNode: top.teffect.treeModel.rootNode

            model: top.teffect.treeModel
            rootIndex: top.teffect.treeModel.currentRootIndex

            onRootIndexChanged: {
                console.log("rootIndex: ", rootIndex)
                listRootNode = top.teffect.treeModel.getNode(rootIndex)
            }

            // A row being removed may see its node gone before it goes itself.
            delegate: Rectangle {
                id: row
                property int rowIndex: index
                property TTreeNode node: TNodeRole ? TNodeRole : null

                width: TC.widthRightPan - 30
                height: 60
                color: "gray"
                border.width: 2
                border.color: ListView.isCurrentItem ? "blue" : "black"

                MouseArea {
                    anchors.fill: parent
                    onClicked: clist.currentIndex = row.rowIndex
                }

                Text {
                    anchors.centerIn: parent
                    text: row.node ? row.node.className : ""
                }

                Button {
                    id: countButton
                    objectName: "countButton"
                    width: 24
                    height: 24
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: (row.node ? row.node.childCount : 0) + " >"
                    opacity: row.node && row.node.childCount > 0 ? 1.0 : 0.5
                    // The row goes with the level it leaves: reach the effect first.
                    onClicked: {
                        var effect = clist.effect
                        effect.treeModel.currentRootIndex = effect.treeModel.getIndex(row.node)
                        effect.setUndoPoint()
                    }
                }

                Button {
                    objectName: "removeButton"
                    width: 24
                    height: 24
                    anchors.right: countButton.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: "X"
                    onClicked: {
                        var effect = clist.effect
                        row.node.parent.removeChild(row.rowIndex)
                        effect.procPreview()
                        effect.setUndoPoint()
                    }
                }
            }
        }
    }
}
