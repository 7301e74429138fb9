import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TPresets 1.0
import TPresetsTest 1.0

// The store facade: the module on screen by its entry URL, the store it
// brings up, and its first synchronisation (the service is a closed port).
TestCase {
    name: "DatabaseFacade"

    TDatabaseInterface {
        id: database
    }

    // As the program's database entry publishes it: the store's start-up
    // reaches the facade's synchronisation by the name tDatabase.
    Component {
        id: entryComponent
        Item {
            property alias tDatabase: _facade
            TDatabaseInterface {
                id: _facade
            }
        }
    }

    function test_store_comes_up_and_syncs_once() {
        TestEnv.clearMessages()
        var entry = createTemporaryObject(entryComponent, null)
        verify(entry.tDatabase.local.alreadyRanMigration("2016_06_06_135710_seed_user_admin"))
        tryVerify(function () {
            return TestEnv.messages().filter(function (m) { return m.indexOf("/v3/pull/") >= 0 && m.indexOf("failed: connection refused") >= 0 }).length === 1
        })
    }

    function test_last_applied_preset_is_kept_in_the_store() {
        var entry = createTemporaryObject(entryComponent, null)
        var record = "{\"className\":\"TVelarte\",\"x\":\"it's\"}"
        entry.tDatabase.preset.storeLastAppliedPreset(record)
        var stored = entry.tDatabase.local.queryOne("SELECT params, deleted_at FROM preset WHERE guid = ?",
                                                    [entry.tDatabase.preset.getLastAppliedPresetGuid()])
        compare(stored.params, record)
        verify(stored.deleted_at !== null, "still hidden from the lists")
        compare(entry.tDatabase.preset.getLastAppliedPreset().params, record)
        compare(entry.tDatabase.preset.getLastAppliedPresetGuid(), "c564655c-8b88-4378-b35f-29c4d526ce6a")
    }

    function test_without_the_last_applied_row_no_parameters() {
        var entry = createTemporaryObject(entryComponent, null)
        var guid = entry.tDatabase.preset.getLastAppliedPresetGuid()
        entry.tDatabase.local.query("UPDATE preset SET guid = 'moved-aside' WHERE guid = ?", [guid])
        compare(entry.tDatabase.preset.getLastAppliedPreset().params, "")
        entry.tDatabase.local.query("UPDATE preset SET guid = ? WHERE guid = 'moved-aside'", [guid])
        compare(entry.tDatabase.preset.getLastAppliedPreset().module_uid, "TVelarte")
    }

    function test_setLastSyncDate_moves_lastSync() {
        var entry = createTemporaryObject(entryComponent, null)
        entry.tDatabase.local.query("UPDATE machine SET lastSync = '2000-01-01 00:00:00';")
        entry.tDatabase.dbSync.setLastSyncDate()
        verify(entry.tDatabase.local.queryOne("SELECT lastSync FROM machine").lastSync > "2001")
    }

    function test_module_uid_follows_the_module_url_data() {
        return [
            {tag: "painterly", url: "qrc:/TEVelarte/TModuleEntry.qml", uid: "TVelarte"},
            {tag: "flare", url: "qrc:/TLightFlare/TModuleEntry.qml", uid: "TLightFlare"},
            {tag: "top level", url: "qrc:/TEApplyHistory/TModuleEntry.qml", uid: "TEApplyHistory"},
            {tag: "no module folder", url: "file:///tmp/x.qml", uid: ""}
        ]
    }

    function test_module_uid_follows_the_module_url(data) {
        compare(database.module_uid, "TEApplyHistory", "the top-level module until a switch")
        database.setModuleUid(data.url)
        compare(database.module_uid, data.uid)
        database.module_uid = "TEApplyHistory"
    }
}
