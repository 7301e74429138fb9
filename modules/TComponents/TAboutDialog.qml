import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Window 2.2

// The small window naming the application and its version; shown by the Help
// menu's "About".
Window {
    id: rootWin

    property string noticeText: "Zanther Software. www.zanther.com"

    signal okClicked()

    visible: false
    width: 400
    height: 150
    title: "About " + tAppDelegate.getAppName()
    flags: Qt.Dialog
    modality: Qt.ApplicationModal

    Action {
        id: acceptAct
        text: qsTr("OK")
        onTriggered: {
            rootWin.visible = false
            rootWin.okClicked()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "lightgray"

        Column {
            anchors.centerIn: parent

            Text {
                objectName: "versionLine"
                text: tAppDelegate.getAppName() + " Version " + tAppDelegate.getAppVersion()
            }
            Item { width: 1; height: 4 }
            Text {
                text: rootWin.noticeText
                textFormat: Text.PlainText
            }
            Item { width: 1; height: 15 }
            Button {
                anchors.horizontalCenter: parent.horizontalCenter
                action: acceptAct
            }
        }
    }
}
