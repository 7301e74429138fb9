import QtQuick 2.5
import QtQuick.Window 2.2
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import "qrc:/TBase/Jsutils.js" as JS

// The welcome screen: a box over the module's screen from which a photo is
// opened (standalone mode only) or the guided tour is started. Only the box
// takes clicks; the module around it stays usable.
Item {
    id: _startup

    property bool isStandAlone: tAppDelegate.editorMode === 0
    property var contentTop: _top

    signal startTutorial()

    anchors.fill: parent
    visible: false
    enabled: visible

    onStartTutorial: visible = false

    // The box holds the keyboard while it shows, so that Escape closes it
    // and goes no further (the module's Escape is its Exit); it hands the
    // keyboard back as it closes.
    readonly property bool boxShown: visible && _top.visible
    property var keyboardBefore: null

    onBoxShownChanged: {
        if (boxShown) {
            keyboardBefore = Window.activeFocusItem
            forceActiveFocus()
        } else if (activeFocus && keyboardBefore) {
            keyboardBefore.forceActiveFocus()
        }
    }
    Keys.onShortcutOverride: event.accepted = boxShown && event.key === Qt.Key_Escape
    Keys.onEscapePressed: {
        event.accepted = boxShown
        _top.visible = false
    }

    function getProgramName() {
        var folder = JS.currentModuleName()
        if (folder === "")
            return "Velarte 2"
        if (folder === "TEApplyHistory")
            return "Filter Mosarco"
        if (folder === "TEVelarte")
            return "Velarte 2"
        if (folder === "TLightFlare")
            return "Zorud Odori"
        if (folder === "TELumora")
            return "Lumora 2"
        return ""
    }

    Rectangle {
        id: _top
        objectName: "welcomeBox"
        width: 620
        height: 422
        anchors.centerIn: parent
        // Shrunk, about its centre, into a window smaller than the box: its
        // title and buttons stay in sight.
        scale: Math.min(1, _startup.width / width, _startup.height / height)
        color: "transparent"

        MouseArea {
            anchors.fill: parent
        }

        Rectangle {
            id: _topbar
            width: parent.width
            radius: 8
            height: radius + 78
            anchors.top: parent.top
            color: "#1d776b"

            Text {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2
                color: "#ffffff"
                font.pointSize: 1.5 * fontSizeStd
                objectName: "welcomeTitle"
                text: "Welcome to Zanther " + _startup.getProgramName()
            }
        }

        Rectangle {
            id: _bottombar
            width: parent.width
            radius: _topbar.radius
            height: radius + 53
            anchors.bottom: parent.bottom
            color: "#e3e3e3"

            CheckBox {
                id: _startupdisp
                objectName: "startupCheckBox"
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: _topbar.radius / 2
                text: "Show on startup"
                checked: mainSettings.showStartupWindow
                onClicked: mainSettings.showStartupWindow = !mainSettings.showStartupWindow
            }

            Button {
                objectName: "closeButton"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: _startupdisp.verticalCenter
                text: qsTr("Close")
                style: TEWalkThroughButtonStyle {}
                onClicked: _top.visible = false
            }
        }

        Rectangle {
            id: _center
            width: parent.width
            anchors.top: _topbar.bottom
            anchors.topMargin: -_topbar.radius
            anchors.bottom: _bottombar.top
            anchors.bottomMargin: -_bottombar.radius
            color: "#ffffff"

            Rectangle {
                id: _start
                objectName: "startPage"
                anchors.fill: parent
                color: "white"
                visible: _startup.isStandAlone

                Text {
                    id: _1stline
                    x: 0
                    y: 30
                    width: parent.width * 0.5
                    horizontalAlignment: Text.AlignHCenter
                    font.pointSize: 1.5 * fontSizeStd
                    text: qsTr("Get Started")
                }
                Text {
                    id: _2ndlne
                    x: 0
                    y: 65
                    width: parent.width * 0.5
                    horizontalAlignment: Text.AlignHCenter
                    font.pointSize: 1.2 * fontSizeStd
                    font.italic: true
                    text: "Open a new photo"
                }
                Rectangle {
                    id: _drop
                    x: parent.width * 0.05
                    y: _2ndlne.y + 45
                    width: parent.width * 0.4
                    height: parent.height * 0.5
                    radius: 10
                    border.width: 1
                    border.color: "#dfdfdf"
                    color: "#fbfbfb"

                    Text {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -20
                        font.pointSize: fontSizeStd
                        text: qsTr("Drag a photo here to open")
                    }
                    Button {
                        objectName: "browseButton"
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: 20
                        text: qsTr("Browse")
                        style: TEStartupBaseButtonStyle {}
                        onClicked: {
                            _top.visible = false
                            globalActions.actNewProject.trigger()
                        }
                    }
                    DropArea {
                        id: imDropArea
                        anchors.fill: parent
                        anchors.margins: 15
                        enabled: _startup.isStandAlone
                        onEntered: {
                            if (drag.hasUrls) {
                                console.log("Drag hasUrls", drag.urls)
                                drag.accept()
                            }
                        }
                        onDropped: _startup.openDroppedFile(drop)
                    }
                }
                Text {
                    x: parent.width * 0.5
                    y: _1stline.y
                    width: parent.width * 0.5
                    horizontalAlignment: Text.AlignHCenter
                    font.pointSize: 1.5 * fontSizeStd
                    text: qsTr("Take the tour")
                }
                Text {
                    x: parent.width * 0.5
                    y: _2ndlne.y
                    width: parent.width * 0.5
                    horizontalAlignment: Text.AlignHCenter
                    font.pointSize: 1.2 * fontSizeStd
                    font.italic: true
                    text: qsTr("Get to know " + _startup.getProgramName())
                }
                Loader {
                    x: parent.width * 0.5
                    y: _drop.y
                    width: parent.width * 0.5
                    sourceComponent: tourColumn
                    property string buttonText: qsTr("Take the Tour")
                }
                Rectangle {
                    x: parent.width * 0.5
                    y: 0
                    width: 2
                    height: parent.height
                    color: "gray"
                }
            }

            Rectangle {
                id: _startps
                objectName: "hostPage"
                anchors.fill: parent
                color: "white"
                visible: !_startup.isStandAlone

                Text {
                    x: 0
                    y: 30
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pointSize: 1.5 * fontSizeStd
                    text: "Take the tour"
                }
                Text {
                    x: 0
                    y: 65
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pointSize: 1.2 * fontSizeStd
                    font.italic: true
                    text: qsTr("Get to know " + _startup.getProgramName())
                }
                Loader {
                    x: 0
                    y: 110
                    width: parent.width
                    sourceComponent: tourColumn
                    property string buttonText: "Take the Tour"
                }
            }
        }
    }

    Component {
        id: tourColumn
        Column {
            id: col
            width: parent ? parent.width : 0
            Item { width: 1; height: 6 }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/TComponents/icons/startup-tour.png"
                width: 165
                height: 50
            }
            Item { width: 1; height: 18 }
            Button {
                objectName: "tourButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: col.parent ? col.parent.buttonText : ""
                style: TEStartupBaseButtonStyle { isBlue: true }
                onClicked: _startup.startTutorial()
            }
        }
    }

    function openDroppedFile(drop) {
        if (!drop.hasUrls)
            return
        var url = drop.urls[0]
        console.log("Drop fileName", url)
        try {
            globalActions.openAsking(url)
        } catch (e) {
            tMessageDialog.cannotOpenFile()
        }
        _top.visible = false
    }
}
