import QtQuick 2.5
import "qrc:/TBase/Jsutils.js" as JS

// STAND-IN for the preset store facade published as tDatabase: it owns the
// local store (local) and a synchronisation without a cloud (dbSync); the last
// applied preset is kept in the store, the presets saved in this run in
// memory. No community user is ever logged in. Replaced as a whole by the
// real facade.
QtObject {
    id: _db

    // The store the program's start-up brings up to date.
    property TDatabase local: TDatabase {}

    property QtObject dbSync: QtObject {
        function syncNow() {
            console.log("TDatabaseInterface::dbSync.syncNow() - no cloud is configured")
        }

        function setLastSyncDate() {
            return local.queryOne("UPDATE machine SET lastSync = CURRENT_TIMESTAMP;")
        }
    }

    // The effect module on screen; the painterly module's name maps to its uid.
    property string module_uid: "TEApplyHistory"

    function setModuleUid(source) {
        var name = JS.getCurrentModuleNameFromModuleUrl(source)
        module_uid = name === "TEVelarte" ? "TVelarte" : name
    }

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

    property QtObject user: QtObject {
        property bool authed: false

        function logout() {
            authed = false
        }
    }
}
