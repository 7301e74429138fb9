import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TPresets 1.0
import TPresetsTest 1.0

// The store facade: the module on screen by its entry URL, the store it
// brings up, and its synchronisation without a cloud.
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
        var syncs = TestEnv.messages().filter(function (m) { return m.indexOf("no cloud is configured") >= 0 })
        compare(syncs.length, 1)
    }

    function test_setLastSyncDate_moves_lastSync() {
        database.local.query("UPDATE machine SET lastSync = '2000-01-01 00:00:00';")
        database.dbSync.setLastSyncDate()
        verify(database.local.queryOne("SELECT lastSync FROM machine").lastSync > "2001")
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
