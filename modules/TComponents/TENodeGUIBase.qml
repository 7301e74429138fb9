import QtQuick 2.6
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// Frame of a layer node's panel: a title bar, the panel's own controls (its
// children) and, below, the controls every layer shares (commonExt).
ColumnLayout {
    id: _top

    property TEffect teffect: null
    property TTreeNode tnode: null
    property Loader previewOverlayLoader: null
    property alias title: _title.text
    default property alias paramList: _content.data
    property alias commonExt: _commonExt.data
    property alias isCommonExtVisible: _commonExt.visible

    spacing: 0

    TToolBar {
        id: titleBar
        objectName: "titleBar"
        Layout.preferredWidth: TC.widthRightPan
        // No wider than the frame (a node tree's frame beside a scroll bar is
        // narrower), so that Reset stays whole.
        Layout.fillWidth: true
        Layout.maximumWidth: TC.widthRightPan

        Text {
            id: _title
            objectName: "title"
            color: TC.colorText
            font.bold: true
            font.pointSize: fontSizeStd * 1.25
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
        }
    }

    ColumnLayout {
        id: _content
        objectName: "content"
        Layout.preferredWidth: _top.width
        spacing: 10
    }

    Item { Layout.preferredHeight: 6 }

    ColumnLayout {
        id: _commonExt
        objectName: "commonExt"
        Layout.preferredWidth: _top.width
        spacing: 4
        visible: true
    }
}
