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

    // STAND-IN until the preset controller lands: the last applied preset is
    // kept in the store, the presets saved in this run in memory.
    property QtObject preset: QtObject {
        // Saved rows in the order of saving: name, description, params (JSON
        // text), nodeName, imageGuid, categories, packs, favorite, guid.
        property var rows: []
        property TModelPreset presetModel: TModelPreset {}

        // The hidden row of the last applied parameters, though it is
        // soft-deleted; without the row, empty parameters, which no effect takes.
        function getLastAppliedPreset() {
            return presetModel.find(presetModel.lastAppliedGuid, { "showDeleted": true })
                || { "guid": presetModel.lastAppliedGuid, "params": "" }
        }

        function storeLastAppliedPreset(params) {
            presetModel.storeLastAppliedPreset(params)
        }

        function getLastAppliedPresetGuid() {
            return presetModel.lastAppliedGuid
        }

        function savePreset(name, description, params, nodeName, imageGuid, categories, packs, favorite, guid) {
            var list = rows.slice()
            list.push({
                "name": name, "description": description, "params": params, "nodeName": nodeName,
                "imageGuid": imageGuid, "categories": categories, "packs": packs, "favorite": favorite, "guid": guid
            })
            rows = list
        }
    }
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
