import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TControls 1.0

// Step back, step forward and Apply on the image server.
Item {
    id: top

    height: toolBar.height

    TToolBar {
        id: toolBar

        property alias actPrev: aPrev
        property alias actNext: aNext
        property alias actApply: aApply

        width: top.width

        Action {
            id: aPrev
            text: qsTr("Prev")
            iconSource: "qrc:/TControls/icons/previous_white.png"
            enabled: tNodeProcServer.canPrev
            onTriggered: tNodeProcServer.prev()
        }
        Action {
            id: aNext
            text: qsTr("Next")
            iconSource: "qrc:/TControls/icons/next_white.png"
            enabled: tNodeProcServer.canNext
            onTriggered: tNodeProcServer.next()
        }
        Action {
            id: aApply
            text: qsTr("Apply")
            iconSource: "qrc:/TControls/icons/apply_white.png"
            onTriggered: {
                console.log("apply clicked")
                tNodeProcServer.apply()
            }
        }

        RowLayout {
            width: toolBar.width
            anchors.verticalCenter: parent.verticalCenter
            TToolButtonIcon { action: aPrev }
            TToolButtonIcon { action: aNext }
            Item { Layout.preferredWidth: 100 }
            TToolButtonIcon { action: aApply }
        }
    }
}
