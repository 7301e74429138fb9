import QtQuick 2.5
import "qrc:/TBase/QvConfigure.js" as TC

// The look the community modals share: a dimming cover that takes every
// click, a centred window with a top bar (title, close button), a content
// area and a bottom bar, scaled down where the cover is smaller than it.
// Shown and hidden by its visibility, never destroyed.
Item {
    id: _modal

    property int windowWidth: 620
    property int windowHeight: 422
    property string title: ""
    property bool titleBold: false
    property color bottomColor: "#e3e3e3"
    property url closeIcon: ""
    property int closeSize: 18
    property alias dimmer: noClicky
    property alias closeButton: _xOut
    property alias window: _top
    property alias bottomBar: bottombar
    property alias contentArea: center
    default property alias content: center.data
    property alias bottomContent: bottombar.data

    signal closeClicked()

    anchors.fill: parent
    visible: false

    Rectangle {
        id: noClicky
        anchors.fill: parent
        color: TC.colorDialogBg

        MouseArea {
            anchors.fill: parent
        }
    }

    Item {
        id: _top
        width: windowWidth
        height: windowHeight
        anchors.centerIn: parent
        // Shrunk, about its centre, into a cover smaller than the window.
        scale: Math.min(1, _modal.width / windowWidth, _modal.height / windowHeight)

        Rectangle {
            id: _topbar
            width: parent.width
            height: 78 + radius
            radius: 5
            color: "#444444"

            Text {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2
                text: _modal.title
                color: "#cccccc"
                font.bold: _modal.titleBold
                font.pointSize: fontSizeStd
            }

            TIconButton {
                id: _xOut
                objectName: "closeButton"
                width: closeSize
                height: closeSize
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 6
                tooltip: qsTr("Close")
                icon: _modal.closeIcon
                onClicked: _modal.closeClicked()
            }
        }

        Rectangle {
            id: bottombar
            width: parent.width
            height: 53 + radius
            radius: _topbar.radius
            anchors.bottom: parent.bottom
            color: bottomColor
        }

        Rectangle {
            id: center
            width: parent.width
            anchors.top: _topbar.bottom
            anchors.topMargin: -_topbar.radius
            anchors.bottom: bottombar.top
            anchors.bottomMargin: -bottombar.radius
            color: "#aaaaaa"
        }
    }
}
