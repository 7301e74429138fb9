import QtQuick 2.5
import QtTest 1.1
import TPresets 1.0
import TPresetsTest 1.0

// The statement operations of the store: results, failures, bound values and
// the one-transaction batch.
TestCase {
    name: "StoreStatements"

    TDatabase {
        id: store
    }

    function init() {
        store.queryVoid("DROP TABLE IF EXISTS scratch;")
        store.query("CREATE TABLE scratch (k text PRIMARY KEY, v);")
    }

    function cleanupTestCase() {
        store.queryVoid("DROP TABLE IF EXISTS scratch;")
    }

    function test_results_and_failures() {
        compare(store.queryOne("SELECT k FROM scratch WHERE k = ?", ["none"]), undefined, "no row: nothing")
        compare(store.queryOne("SELEC nonsense"), false, "malformed: false")
        compare(store.query("UPDATE scratch SET v = 1;"), [], "UPDATE gives an empty list")
        TestEnv.clearMessages()
        store.queryVoid("SELEC nonsense")
        verify(TestEnv.messages().some(function (m) { return m.indexOf("query error: ") === 0 }))
        var thrown = false
        try {
            store.query("SELEC nonsense")
        } catch (e) {
            thrown = true
        }
        verify(thrown, "query throws on failure")
    }

    function test_values_are_bound_data() {
        return [
            { tag: "quotes", value: "it's \"quoted\"; DROP TABLE scratch; --", stored: "it's \"quoted\"; DROP TABLE scratch; --" },
            { tag: "true", value: true, stored: 1 },
            { tag: "false", value: false, stored: 0 },
            { tag: "null", value: null, stored: null },
            { tag: "number", value: 2.5, stored: 2.5 }
        ]
    }

    function test_values_are_bound(data) {
        store.query("INSERT INTO scratch (k, v) VALUES (?, ?);", ["a", data.value])
        compare(store.queryOne("SELECT v FROM scratch WHERE k = ?", ["a"]).v, data.stored)
        compare(store.query("SELECT name FROM sqlite_master WHERE name = 'scratch'").length, 1)
    }

    function test_no_bound_value_is_logged() {
        store.debug = true
        TestEnv.clearMessages()
        store.query("INSERT INTO scratch (k, v) VALUES (?, ?);", ["secret-token", 1])
        store.queryBatch([{ statement: "INSERT INTO scratch (k, v) VALUES (?, ?);", values: ["secret-two", 2] }])
        store.debug = false
        verify(TestEnv.messages().length >= 2)
        verify(TestEnv.messages().every(function (m) { return m.indexOf("secret") < 0 }))
    }

    function test_batch_is_all_or_nothing() {
        verify(store.queryBatch([
            { statement: "INSERT INTO scratch (k, v) VALUES (?, ?);", values: ["a", 1] },
            "INSERT INTO scratch (k, v) VALUES ('b', 2);"
        ]))
        compare(store.query("SELECT COUNT(*) AS n FROM scratch")[0].n, 2)
        TestEnv.clearMessages()
        verify(!store.queryBatch([
            { statement: "INSERT INTO scratch (k, v) VALUES (?, ?);", values: ["c", 3] },
            { statement: "INSERT INTO scratch (k, v) VALUES (?, ?);", values: ["a", 4] }
        ]), "a duplicate key fails the batch")
        compare(store.query("SELECT COUNT(*) AS n FROM scratch")[0].n, 2, "the first row was rolled back")
        verify(TestEnv.messages().some(function (m) {
            return m.indexOf("ERROR: tpreset::TDatabase::queryBatch(INSERT INTO scratch") === 0
        }))
    }

    function test_foreign_keys_are_not_enforced() {
        store.query("INSERT INTO preset_texture (preset_guid, texture_guid) VALUES (?, ?);", ["no-preset", "no-texture"])
        compare(store.query("SELECT COUNT(*) AS n FROM preset_texture WHERE preset_guid = 'no-preset'")[0].n, 1)
        store.query("DELETE FROM preset_texture WHERE preset_guid = 'no-preset';")
    }

    function test_legacy_names() {
        var thrown = ""
        try {
            store.getLegacyDatabase("Other")
        } catch (e) {
            thrown = e
        }
        compare(thrown, "not a valid product name")
    }

    function test_cdUp_data() {
        return [
            { tag: "slash", path: "/home/u/.local/share/app/zmrc/", parent: "/home/u/.local/share/app" },
            { tag: "backslashes", path: "C:\\data\\app\\zmrc\\", parent: "C:/data/app" },
            { tag: "escaped", path: "C:%5Cdata%5Capp%5Czmrc%5C", parent: "C:/data/app" }
        ]
    }

    function test_cdUp(data) {
        compare(store.cdUp(data.path), data.parent)
    }

    function test_store_files_are_owner_only() {
        var file = store.storeFile.databaseFile("Zanther")
        compare(TestEnv.permissions(file), 384 /* 0600 */)
        compare(TestEnv.permissions(file.substring(0, file.lastIndexOf("/"))), 448 /* 0700 */)
        compare(TestEnv.permissions(file.replace(".sqlite", ".ini")), 384)
    }
}
