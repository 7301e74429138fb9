import QtQuick 2.5
import "qrc:/TBase/Jsutils.js" as JS

// STAND-IN for the preset store facade published as tDatabase: it owns the
// local store (local), the preset and texture controllers (preset, resource)
// and a synchronisation without a cloud (dbSync). No community user is ever
// logged in. Replaced as a whole by the real facade.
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

    // Saves, lists, shares and deletes the presets of the module on screen.
    property TControllerPreset preset: TControllerPreset {}

    property TControllerTexture resource: TControllerTexture {}

    property QtObject user: QtObject {
        property bool authed: false

        function logout() {
            authed = false
        }
    }
}
