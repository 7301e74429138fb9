import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2

// The community login modal (published as tLogin): hands the typed
// credentials to the user controller and shows how the login ended.
TModalWindow {
    id: _cover

    property bool loginReady: true
    property alias loginBgOverlay: _cover.dimmer
    readonly property var authed: tDatabase.user.authed
    readonly property string siteUrl: tDatabase.dbSync.settings.siteUrl
    readonly property string siteHost: siteUrl.replace(/^[a-z]+:\/\//, "").replace(/[:\/].*$/, "")
    readonly property string refusedText: "<font color=\"red\">We don't recognize that password or username.</font><br>"
        + "<font color=\"red\">Did you </font><a href=\"/wp-login.php?action=lostpassword\">Forget Your Password?</a>"
    readonly property string unreachableText: "<font color=\"red\">The Zanther Community cannot be reached right now.</font><br>"
        + "<font color=\"red\">Please try again later.</font>"

    windowWidth: 620
    windowHeight: 422
    title: authed ? qsTr("Welcome To The Zanther Community, ") + authed.username + "!"
                  : qsTr("Welcome To The Zanther Community!")
    closeIcon: "qrc:/TComponents/icons/remove-box.png"
    onCloseClicked: visible = false

    function openPage(path) {
        Qt.openUrlExternally(siteUrl + path)
    }

    function open(bOpen) {
        console.log("TVieWLogin::open(" + bOpen + ")")
        if (bOpen) {
            nameInput.text = tDatabase.user.getRememberedEmail()
            if (nameInput.text === "") {
                nameInput.forceActiveFocus()
                passwordInput.text = ""
            } else {
                passwordInput.forceActiveFocus()
            }
        }
        visible = !!bOpen
        dimmer.visible = !!bOpen
    }

    function clickLogin() {
        if (!loginReady)
            return
        loginReady = false
        tDatabase.user.login(nameInput.text, passwordInput.text, rememberMe.checked)
        statusText.text = ""
    }

    Connections {
        target: tDatabase.user
        function onLoginStatus(message) {
            console.log("LoginComplete")
            loginReady = true
            if (message === "success") {
                statusText.text = ""
                passwordInput.text = ""
                if (mainSettings.showWelcomeCloud && _cover.visible)
                    tViewWelcomeToCommunity.openModal(true)
                open(false)
            } else if (message === "failure") {
                statusText.text = tDatabase.user.failureReason === "unreachable" ? unreachableText : refusedText
            }
        }
    }

    bottomContent: Text {
        objectName: "registerLink"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.RichText
        text: "<a href=\"#\">Register Online</a>"

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: cursorShape = Qt.PointingHandCursor
            onExited: cursorShape = Qt.ArrowCursor
            onClicked: openPage("/wp-login.php?action=register")
        }
    }

    property int contentW: 320

    Rectangle {
        id: _login
        anchors.fill: parent
        color: "#eeeeee"

        Text {
            objectName: "caption"
            anchors.top: parent.top
            anchors.topMargin: 30
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#000000"
            font.pointSize: fontSizeStd
            text: "Login using your " + siteHost + " account."
        }

        ColumnLayout {
            objectName: "form"
            anchors.centerIn: parent
            spacing: 8
            visible: !authed

            RowLayout {
                Layout.preferredWidth: contentW
                Label {
                    text: qsTr("Username or Email:")
                    Layout.preferredWidth: 80
                    horizontalAlignment: Text.AlignRight
                }
                TextField {
                    id: nameInput
                    objectName: "nameInput"
                    Layout.preferredWidth: 180
                    placeholderText: "Username or Email"
                    KeyNavigation.tab: passwordInput
                    onAccepted: passwordInput.forceActiveFocus()
                }
                CheckBox {
                    id: rememberMe
                    objectName: "rememberMe"
                    text: qsTr("Remember Me?")
                    Layout.preferredWidth: 80
                    checked: true
                }
            }

            RowLayout {
                Layout.preferredWidth: contentW
                Label {
                    text: qsTr("Password:")
                    Layout.preferredWidth: 80
                    horizontalAlignment: Text.AlignRight
                }
                TextField {
                    id: passwordInput
                    objectName: "passwordInput"
                    Layout.preferredWidth: 180
                    placeholderText: "Password"
                    echoMode: TextInput.Password
                    KeyNavigation.tab: loginButton
                    Keys.onReturnPressed: {
                        console.log("Password Field Press Enter")
                        clickLogin()
                    }
                }
                Text {
                    id: forgotPasswordText
                    objectName: "forgotPasswordText"
                    Layout.preferredWidth: 80
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.RichText
                    text: "<a href=\"#\">Forgot Your Password?</a>"

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: cursorShape = Qt.PointingHandCursor
                        onExited: cursorShape = Qt.ArrowCursor
                        onClicked: openPage("/my-account/lost-password/")
                    }
                }
            }

            Item {
                width: 10
                height: 12
            }

            RowLayout {
                id: buttonRow
                Layout.preferredWidth: contentW
                Button {
                    id: loginButton
                    objectName: "loginButton"
                    text: "Login"
                    Layout.preferredWidth: (contentW - buttonRow.spacing) / 3
                    KeyNavigation.tab: cancelButton
                    onClicked: {
                        console.log("loginButton Clicked")
                        clickLogin()
                    }
                    Keys.onReturnPressed: {
                        console.log("loginButton Press Enter")
                        clickLogin()
                    }
                }
                Button {
                    id: cancelButton
                    objectName: "cancelButton"
                    text: "Cancel"
                    Layout.preferredWidth: (contentW - buttonRow.spacing) / 3
                    onClicked: _cover.visible = false
                }
            }

            Item {
                width: 10
                height: 14
            }

            Rectangle {
                objectName: "statusBox"
                height: 50
                Layout.preferredWidth: statusText.contentWidth + 50
                Layout.alignment: Qt.AlignHCenter
                color: "#FFE6E6"
                radius: 5
                border.width: 1
                border.color: "red"
                visible: statusText.text !== ""

                Text {
                    id: statusText
                    objectName: "statusText"
                    anchors.centerIn: parent
                    width: 320
                    horizontalAlignment: Text.AlignHCenter
                    color: "red"
                    font.pointSize: fontSizeStd
                    textFormat: Text.RichText
                    onLinkActivated: openPage(link)
                }
            }
        }
    }
}
