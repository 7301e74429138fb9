import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtQml.Models 2.2
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// The row mechanics of the effect and element lists: row i stands for child
// i of `rootNode`, found by the row's index in `model` (role effectName).
// A row's name selects it and drags it to reorder model and children alike;
// its eye shows or hides the node, its trash deletes the node (the owner
// removes the row at deleteIndex when the child count drops). Appending
// rows beyond previousCount selects the new last row (rowSelected).
ScrollView {
    id: plist

    property var model: null
    property var procServer: null
    property var rootNode: null
    property int deleteIndex: -1
    property alias currentIndex: layerstack.currentIndex
    property int previousCount: 0
    readonly property int count: model ? model.count : 0
    property string hideTooltip
    property string showTooltip
    property bool hasEditButton: false
    property alias listView: layerstack
    // Below the rows, in the same column.
    default property alias footer: footerSlot.data

    // A row became the selection (by the user or the growth rule).
    signal rowSelected(int index)
    // The row's node is about to be deleted: holders let go of it first.
    signal deleting(int index)
    signal editClicked(int index)

    function nodeAt(index) {
        return rootNode ? rootNode.childrenList[index] : null
    }

    function deleteRow(index) {
        deleting(index)
        procServer.deleteNode(nodeAt(index))
        procServer.rootNode.updateFbo()
        deleteIndex = index
    }

    onCountChanged: {
        if (count > previousCount) {
            layerstack.currentIndex = count - 1
            rowSelected(count - 1)
        }
        previousCount = count
    }

    anchors.fill: parent
    anchors.topMargin: 3
    clip: true
    verticalScrollBarPolicy: Qt.ScrollBarAlwaysOn
    style: TScrollViewStyle {}

    ColumnLayout {
        id: rl
        spacing: 2
        width: plist.viewport.width

        ListView {
            id: layerstack
            objectName: "layerstack"
            clip: true
            interactive: false
            spacing: 2
            model: visualModel
            Layout.preferredHeight: contentHeight
            Layout.preferredWidth: TC.widthRightPan - 14
        }

        ColumnLayout {
            id: footerSlot
            Layout.fillWidth: true
        }
    }

    property DelegateModel visualModel: DelegateModel {
        id: visualModel
        model: plist.model
        delegate: dragDelegate
    }

    property Component dragDelegate: Component {
        id: dragDelegate

        MouseArea {
            id: dragArea
            objectName: "row" + index

            property bool held: false
            property int originalIndex: 0
            property int newIndex: 0
            property alias nameArea: mouseArea
            property alias trashButton: trashButton
            property alias showButton: cenable

            width: TC.widthRightPan - 14
            height: content.height
            hoverEnabled: true
            preventStealing: true
            drag.target: held ? content : undefined
            drag.axis: Drag.YAxis

            onPressed: {
                if (held)
                    originalIndex = dragArea.DelegateModel.itemsIndex
                plist.rowSelected(layerstack.currentIndex)
            }
            onReleased: {
                if (held) {
                    newIndex = dragArea.DelegateModel.itemsIndex
                    if (newIndex !== originalIndex) {
                        // The view follows the model again, then both move.
                        visualModel.items.move(newIndex, originalIndex)
                        plist.model.move(originalIndex, newIndex, 1)
                        plist.nodeAt(index).move(originalIndex, newIndex)
                        layerstack.currentIndex = index
                    }
                }
                held = false
                originalIndex = 0
                newIndex = 0
            }

            Connections {
                target: layerstack
                function onCurrentIndexChanged() {
                    if (dragArea.held)
                        layerstack.currentIndex = index
                }
            }

            Rectangle {
                id: content
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                width: dragArea.width
                height: dldr.height
                color: "transparent"

                Drag.active: dragArea.held
                Drag.source: dragArea
                Drag.hotSpot.x: width * 0.5
                Drag.hotSpot.y: height * 0.5

                states: State {
                    when: dragArea.held
                    ParentChange { target: content; parent: layerstack }
                    AnchorChanges {
                        target: content
                        anchors.horizontalCenter: undefined
                        anchors.verticalCenter: undefined
                    }
                }

                Rectangle {
                    id: dldr
                    width: parent.width
                    height: 38
                    color: "#474a4a"
                    border.width: 3
                    border.color: layerstack.currentIndex === index ? TC.colorSliderAccent : "transparent"

                    TToolButtonIcon {
                        id: cenable
                        objectName: "showButton"
                        anchors.left: parent.left
                        anchors.leftMargin: 5
                        anchors.verticalCenter: parent.verticalCenter
                        state: "checked"
                        states: [
                            State {
                                name: "checked"
                                PropertyChanges {
                                    target: cenable
                                    iconSource: "qrc:/TLightFlare/icons/eye_ffffff_20.png"
                                    tooltip: plist.hideTooltip
                                }
                            },
                            State {
                                name: "unchecked"
                                PropertyChanges {
                                    target: cenable
                                    iconSource: "qrc:/TLightFlare/icons/eye-slash_ffffff_20.png"
                                    tooltip: plist.showTooltip
                                }
                            }
                        ]
                        onClicked: {
                            state = state === "checked" ? "unchecked" : "checked"
                            var node = plist.nodeAt(index)
                            node.active = !node.active
                        }
                    }

                    Text {
                        objectName: "rowName"
                        anchors.left: cenable.right
                        anchors.right: trashButton.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: effectName
                        color: TC.colorText
                        font.bold: true
                        font.pointSize: fontSizeStd * 1.2
                        elide: Text.ElideRight

                        MouseArea {
                            id: mouseArea
                            anchors.fill: parent
                            onPressed: {
                                dragArea.held = true
                                mouse.accepted = false
                                layerstack.currentIndex = index
                            }
                        }
                    }

                    TToolButtonIcon {
                        id: trashButton
                        objectName: "trashButton"
                        anchors.right: plist.hasEditButton ? editButton.left : parent.right
                        anchors.rightMargin: plist.hasEditButton ? 0 : 5
                        anchors.verticalCenter: plist.hasEditButton ? undefined : parent.verticalCenter
                        iconSource: "qrc:/TLightFlare/icons/trash.png"
                        tooltip: qsTr("Delete filter")
                        onClicked: plist.deleteRow(index)
                    }

                    TToolButtonIcon {
                        id: editButton
                        objectName: "editButton"
                        visible: plist.hasEditButton
                        anchors.right: parent.right
                        anchors.rightMargin: 5
                        iconSource: "qrc:/TLightFlare/icons/right-arrow-white.png"
                        tooltip: qsTr("Edit effect")
                        onClicked: plist.editClicked(index)
                    }
                }
            }

            DropArea {
                id: dropArea
                anchors.fill: parent
                anchors.margins: 10
                onEntered: {
                    console.log("drop", drag, drag.source.DelegateModel.itemsIndex, dragArea.DelegateModel.itemsIndex)
                    visualModel.items.move(drag.source.DelegateModel.itemsIndex, dragArea.DelegateModel.itemsIndex)
                }
            }
        }
    }
}
