import QtQuick 2.6
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// One child of the node-tree panel's current root: activity, the node's and
// its mask's thumbnails (drawn by the image server into the two views by
// uid), the class name, serial input ("P"), remove ("X") and descend.
// Uses the panel's clist, nodGUILoader and teffect.
Rectangle {
    id: itemDelegate

    property TTreeNode tenode: clist.currentRoot ? clist.currentRoot.child(index) : null

    // Never wider than the list, so nothing runs under its scroll bar.
    width: Math.min(TC.widthRightPan - 30, ListView.view ? ListView.view.width : Infinity)
    height: TC.heightLayer
    color: "gray"
    border.width: 2
    border.color: clist.currentIndex === index ? "blue" : "black"

    function commit() {
        teffect.procPreview()
        teffect.setUndoPoint()
    }

    Component.onCompleted: {
        console.log("--------->>>>>", thumbNailViewer.uid)
        tenode.thumbnailLength = TC.heightLayer - 12
        tenode.thumbnailViewerUid = thumbNailViewer.uid
        tenode.maskThumbnailViewerUid = maskTNViewer.uid
    }

    MouseArea {
        objectName: "selectArea"
        anchors.fill: parent
        onClicked: clist.currentIndex = index
    }

    CheckBox {
        id: cbActive
        objectName: "cbActive"
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        checked: itemDelegate.tenode ? itemDelegate.tenode.enabled : false
        onClicked: {
            itemDelegate.tenode.enabled = checked
            checked = Qt.binding(function () { return itemDelegate.tenode ? itemDelegate.tenode.enabled : false })
            itemDelegate.commit()
        }
    }

    Rectangle {
        id: imageThumbnail
        objectName: "imageThumbnail"
        anchors.left: cbActive.right
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: itemDelegate.height - 8
        height: width
        color: "black"
        clip: true
        TGLImageView {
            id: thumbNailViewer
            objectName: "thumbNailViewer"
            anchors.centerIn: parent
        }
    }

    Rectangle {
        id: maskThumbnail
        objectName: "maskThumbnail"
        anchors.left: imageThumbnail.right
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: itemDelegate.height - 8
        height: width
        color: "black"
        clip: true
        TGLImageView {
            id: maskTNViewer
            objectName: "maskTNViewer"
            anchors.centerIn: parent
        }
    }

    // A class name too long for one line goes on to the next at a capital
    // letter: a zero-width space before each one that ends a word.
    function breakableName(className) {
        return className.replace(/([a-z0-9])([A-Z])/g, "$1\u200B$2")
    }

    ColumnLayout {
        anchors.left: maskThumbnail.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        height: itemDelegate.height - 8
        spacing: 6

        // The name takes the height above the buttons; one whose lines do
        // not fit there in the default font is drawn smaller, whole.
        Text {
            objectName: "name"
            Layout.fillWidth: true
            Layout.fillHeight: true
            wrapMode: Text.Wrap
            // Fitting needs a size in pixels: the default font's.
            font.pixelSize: Qt.application.font.pixelSize
            fontSizeMode: Text.Fit
            minimumPixelSize: 7
            elide: Text.ElideRight
            text: itemDelegate.tenode ? itemDelegate.breakableName(itemDelegate.tenode.className) : ""
        }
        RowLayout {
            Layout.preferredHeight: 28
            CheckBox {
                objectName: "serialInputBox"
                text: "P"
                checked: itemDelegate.tenode ? !itemDelegate.tenode.serialInput : false
                onClicked: {
                    itemDelegate.tenode.serialInput = !checked
                    checked = Qt.binding(function () {
                        return itemDelegate.tenode ? !itemDelegate.tenode.serialInput : false
                    })
                    itemDelegate.commit()
                }
            }
            Button {
                objectName: "removeButton"
                text: "X"
                Layout.preferredWidth: 22
                Layout.preferredHeight: 22
                onClicked: nodGUILoader.loadReq(null, null, {"removeIndex": index, "req": "removeANode"})
            }
            Button {
                objectName: "descendButton"
                readonly property int childCount: itemDelegate.tenode ? itemDelegate.tenode.children.length : 0
                text: childCount + " >"
                opacity: childCount > 0 ? 1 : 0.5
                Layout.preferredWidth: 22
                Layout.preferredHeight: 22
                onClicked: clist.currentRoot = itemDelegate.tenode
            }
        }
    }
}
