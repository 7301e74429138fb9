import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.2
import TControls 1.0
import TPresets 1.0
import "qrc:/TBase/Jsutils.js" as JS

// The one object through which every screen reaches the preset store
// (published as tDatabase): it owns the store's services, follows the effect
// module on screen and offers the store's menu actions.
Item {
    id: _db

    property alias actOpenLoginModal: aOpenLoginModal

    // Saves, lists, shares and deletes the presets of the module on screen.
    property TControllerPreset preset: TControllerPreset {}

    property TControllerTexture resource: TControllerTexture {}
    property TControllerUser user: TControllerUser {}
    property TDatabase local: TDatabase {}
    property TSync dbSync: TSync {}

    property string module_uid: "TEApplyHistory"

    property Action actResetDatabase: Action {
        text: "Reset Database"
        iconSource: "qrc:/TControls/icons/center-white.png"
        onTriggered: _resetQuestion.open()
    }
    property Action actSync: Action {
        text: "Sync With Cloud"
        iconSource: "qrc:/TComponents/icons/cloud.png"
        onTriggered: dbSync.syncNow()
    }
    property Action actGen100Presets: Action {
        text: "Generate 100 Presets"
        iconSource: "qrc:/TControls/icons/center-white.png"
        onTriggered: preset.generatePresets(100, "TLightFlare")
    }
    property Action openBrushModal: Action {
        text: "Create Brushes"
        iconSource: "qrc:/TComponents/icons/paint-brush-1.png"
        onTriggered: tImportBrush.open(true)
    }

    // The question before every table is dropped.
    property alias resetQuestion: _resetQuestion

    visible: false

    function setModuleUid(source) {
        var name = JS.getCurrentModuleNameFromModuleUrl(source)
        module_uid = name === "TEVelarte" ? "TVelarte" : name
    }

    TToolButton {
        visible: false
        action: Action {
            id: aOpenLoginModal
            text: user.authed ? qsTr("Logout") : qsTr("Login")
            tooltip: qsTr("Login to the Zanther Community")
            iconSource: "qrc:/TComponents/icons/person-1.png"
            onTriggered: {
                if (user.authed)
                    user.logout()
                else
                    tLogin.open(true)
            }
        }
    }

    MessageDialog {
        id: _resetQuestion
        title: "Reset Database"
        icon: StandardIcon.Question
        text: "Every preset stored on this computer will be lost. Reset the database?"
        standardButtons: StandardButton.Yes | StandardButton.No
        onYes: local.init(true)
    }
}
