import QtQuick 2.5
import QtQuick.Controls 1.4

// The welcome to the community after a login made in the login modal
// (published as tViewWelcomeToCommunity).
TModalWindow {
    id: _cover

    property string imageSource: "qrc:///TPresets/icons/welcome-zanther-community.png"
    readonly property var authed: tDatabase.user.authed

    windowWidth: 798
    windowHeight: 684
    title: authed ? qsTr("Welcome, ") + authed.username + "!" : qsTr("Welcome to the Zanther Community")
    titleBold: true
    closeIcon: "qrc:///TComponents/icons/times-circle_ffffff_20.png"
    closeSize: 20
    bottomColor: "#ffffff"
    onCloseClicked: close()

    function openModal(bOpen) {
        visible = !!bOpen
    }

    function close() {
        if (showAgainCheckbox.checked)
            mainSettings.showWelcomeCloud = false
        visible = false
    }

    bottomContent: [
        Button {
            id: okButton
            objectName: "okButton"
            text: "Continue > "
            anchors.right: parent.right
            anchors.rightMargin: 40
            anchors.verticalCenter: parent.verticalCenter
            KeyNavigation.tab: showAgainCheckbox
            onClicked: close()
            Keys.onReturnPressed: close()
        },
        CheckBox {
            id: showAgainCheckbox
            objectName: "showAgainCheckbox"
            text: "Don't show this message again"
            anchors.right: okButton.left
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            KeyNavigation.tab: okButton
        }
    ]

    Image {
        objectName: "picture"
        anchors.fill: parent
        source: imageSource
        sourceSize.width: 1024
        sourceSize.height: 1024
    }
}
