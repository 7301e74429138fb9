import QtQuick 2.6
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// Frame of a node panel: a title bar with Reset over a scrolling column with
// the panel's own controls (its children), an Edit button and a column of
// common controls, hidden at first. The frame never touches the node.
Rectangle {
    id: _top

    property TNode tnode: null
    property Loader previewOverlayLoader: null
    property string titleText: ""
    property alias title: _title.text
    default property alias paramList: _content.data
    property alias commonExt: _commonExt.data
    property alias isCommonExtVisible: _commonExt.visible
    property alias isEditButtonVisible: _editButton.visible

    color: TC.colorPanel

    Component.onDestruction: console.log("TNodeGUIBase Component.onDestruction - updateFbo")

    TToolBar {
        id: titleBar
        objectName: "titleBar"
        width: _top.width

        // Resets the controls inside control, children first, at any depth.
        // A widget reports its default like a user's change (updateValue), so
        // the panel's own handler writes it into the node; no undo point.
        function resetChildren(control) {
            var children = control.data
            if (children && children.length > 0) {
                for (var i = 0; i < children.length; ++i)
                    resetChildren(children[i])
            }
            if (control.defaultValue === undefined || control.defaultValue === null || control.value === undefined)
                return
            if (typeof control.updateValue !== "function")
                control.value = control.defaultValue
            else if (String(control.value) !== String(control.defaultValue))
                control.updateValue(control.defaultValue)
        }

        Text {
            id: _title
            objectName: "title"
            text: "Panel Tittle"
            font.bold: true
            font.pointSize: fontSizeStd * 1.5
            color: TC.colorText
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
        }

        TToolButtonIcon {
            id: resetButton
            objectName: "resetButton"
            text: qsTr("Reset")
            iconSource: "qrc:/TControls/icons/reset.png"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            onClicked: titleBar.resetChildren(_content)
        }
    }

    ScrollView {
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        width: _top.width
        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
        style: TScrollViewStyle {}

        Column {
            id: _post
            width: _top.width - 10
            spacing: 4
            topPadding: 10 // the content column's top margin

            ColumnLayout {
                id: _content
                objectName: "content"
                width: parent.width
                spacing: 10
            }
            Item { width: 1; height: 6 }
            TToolButton {
                id: _editButton
                objectName: "editButton"
                text: qsTr("Edit")
                buttonWidth: 50
                anchors.right: parent.right
                anchors.rightMargin: 10
                onClicked: _commonExt.visible = !_commonExt.visible
            }
            ColumnLayout {
                id: _commonExt
                objectName: "commonExt"
                width: parent.width
                spacing: 4
                visible: false
            }
        }
    }
}
