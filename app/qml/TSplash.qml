import QtQuick 2.3
import QtQuick.Window 2.0

// Shown while the image server and the preset store start; the bar shows no
// real progress, it only says the program is busy.
Item {
    id: _top

    property int steps: 0

    width: 620
    height: 422
    anchors.centerIn: parent

    // Swallows the mouse so nothing below reacts while starting.
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        id: _topbar
        width: parent.width
        height: radius + 78
        anchors.top: parent.top
        color: "#1d776b"
        radius: 8

        Text {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            text: "Welcome to " + tAppDelegate.getAppName()
            font.pointSize: fontSizeStd * 1.5
            color: "#ffffff"
        }
    }

    Rectangle {
        width: parent.width
        color: "#ffffff"
        anchors.top: _topbar.bottom
        anchors.topMargin: -_topbar.radius
        anchors.bottom: _bottombar.top
        anchors.bottomMargin: -_bottombar.radius

        AnimatedImage {
            anchors.fill: parent
            source: "qrc:/resources/splash.gif"
            fillMode: Image.PreserveAspectFit
        }
    }

    Rectangle {
        id: _bottombar
        width: parent.width
        height: radius + 53
        radius: _topbar.radius
        anchors.bottom: parent.bottom
        color: "#e3e3e3"

        Text {
            id: _text
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: "Setting up " + tAppDelegate.getAppName() + " ..."
            font.pointSize: fontSizeStd
            color: "black"
        }

        // Drawn here, not with the controls' ProgressBar: its value handler
        // calls parseFloat on the number, and this engine's parseFloat lets a
        // collection scan a stack slot it has not yet set while it converts
        // (a stale pointer left there by an earlier script crashes it).
        Rectangle {
            id: _progress

            property real value: 0.1

            anchors.left: _text.right
            anchors.leftMargin: 20
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            height: 23
            radius: 2
            color: "#ffffff"
            border.color: "#ababab"

            Rectangle {
                width: parent.width * Math.min(1, _progress.value)
                height: parent.height
                radius: parent.radius
                border.color: "#22648d"
                gradient: Gradient {
                    GradientStop { position: 0; color: "#3aa6ec" }
                    GradientStop { position: 1; color: "#318fcb" }
                }
            }
        }

        Timer {
            interval: 100
            running: true
            repeat: true
            onTriggered: {
                _top.steps = _top.steps + 1
                if (_top.steps === 30)
                    _top.steps = 0
                _progress.value = _top.steps / 30 + 0.1
            }
        }
    }
}
