import QtQuick 2.5
import QtQuick.Controls 1.4
import TBase 1.0
import "qrc:/TBase/DebugTools.js" as DebugTools

// The menu bar of an effect module's screen. Entries bound to actions show
// their texts, shortcuts, checks and enabled states; the others show the about
// dialog, start the tour, log in or out, or open web pages.
MenuBar {
    id: _menu

    property TEModuleActions actions
    property var module
    property alias communityMenu: tCommunityMenu
    property string supportUrl: "https://www.zanther.com/support"
    property string forumUrl: "https://www.zanther.com/forum"

    signal startWalkthrough()

    Menu {
        id: fileMenu
        title: qsTr("&File")
        MenuItem { action: globalActions ? globalActions.actNewProject : null }
        MenuItem { action: actions ? actions.actSaveAs : null }
        MenuSeparator {}
        MenuItem { action: globalActions ? globalActions.actPreference : null }
        MenuSeparator {}
        MenuItem { action: globalActions ? globalActions.actExit : null }
    }

    Menu {
        title: qsTr("&Edit")
        MenuItem { action: actions ? actions.actUndo : null }
        MenuItem { action: actions ? actions.actRedo : null }
    }

    Menu {
        title: qsTr("&View")
        MenuItem { action: actions ? actions.actZoomFit : null }
        MenuItem { action: actions ? actions.actZoom100 : null }
        MenuItem { action: actions ? actions.actZoomIn : null }
        MenuItem { action: actions ? actions.actZoomOut : null }
        MenuSeparator {}
        MenuItem { action: actions ? actions.actShowEditing : null }
        MenuItem { action: actions ? actions.actShowPreset : null }
    }

    Menu {
        title: qsTr("&Help")
        MenuItem {
            text: qsTr("About")
            onTriggered: tAboutDialog.visible = true
        }
        MenuItem {
            text: "Product Tour"
            onTriggered: _menu.startWalkthrough()
        }
        MenuItem {
            text: "User's Manual"
            onTriggered: Qt.openUrlExternally(module.usersGuideUrl)
        }
        MenuSeparator {}
        MenuItem {
            text: "Product Info"
            onTriggered: Qt.openUrlExternally(module.productInfoUrl)
        }
        MenuItem {
            text: "Tutorials"
            onTriggered: Qt.openUrlExternally(module.tutorialUrl)
        }
        MenuSeparator {}
        MenuItem {
            text: "Get Support"
            onTriggered: Qt.openUrlExternally(_menu.supportUrl)
        }
    }

    Menu {
        id: tCommunityMenu
        title: qsTr("&Community")
        MenuItem {
            text: qsTr("Login")
            visible: !tDatabase.user.authed
            onTriggered: tLogin.open(true)
        }
        MenuItem {
            text: qsTr("Logout")
            visible: tDatabase.user.authed
            onTriggered: tDatabase.user.logout()
        }
        MenuSeparator {}
        MenuItem {
            text: "Gallery"
            onTriggered: Qt.openUrlExternally(module.galleryUrl)
        }
        MenuItem {
            text: "Forum"
            onTriggered: Qt.openUrlExternally(_menu.forumUrl)
        }
        Component.onCompleted: DebugTools.prettyPrintQMLObject(tCommunityMenu, "MAH COMMUNITY MENU")
    }
}
