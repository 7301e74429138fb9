import QtQuick 2.5
import QtTest 1.1
import TPresets 1.0

// The schema the migrations build: tables in creation order, the derived
// indexes and audit triggers, the delete triggers and the journal.
TestCase {
    name: "StoreSchema"

    readonly property var tableOrder: [
        "migration", "user", "session", "userPermission", "user_permission", "machine", "audit", "sqlite_sequence",
        "resource_type", "string_type", "resource", "module", "internationalString", "nodeType", "presetCategory",
        "ownStatus", "pack", "resourceExtension", "resourceType", "resource_extension_type", "textureCategoryGroup",
        "textureCategory", "texture", "preset", "favorite_preset", "module_nodeType", "own_pack", "pack_nodeType",
        "pack_texture", "presetMeta_te", "preset_category", "preset_texture", "depend_nodeType",
        "download_preset", "user_machine"
    ]

    TDatabase {
        id: store
    }

    function names(type) {
        return store.query("SELECT name FROM sqlite_master WHERE type = ? ORDER BY rowid", [type]).map(function (r) {
            return r.name
        })
    }

    function auditCount() {
        return store.query("SELECT COUNT(*) AS n FROM audit")[0].n
    }

    function test_tables_in_creation_order() {
        compare(names("table"), tableOrder)
        compare(store.getTableHeiararchy().map(function (r) { return r.name }), tableOrder)
    }

    function test_indexes_and_triggers() {
        var journaled = tableOrder.filter(function (t) {
            return ["migration", "session", "audit", "sqlite_sequence"].indexOf(t) < 0
        })
        compare(journaled.length, 31)
        var indexes = names("index").filter(function (n) { return n.indexOf("sqlite_autoindex") !== 0 })
        compare(indexes, journaled.map(function (t) { return t + "_idx_deleted_at" }))
        var triggers = names("trigger")
        compare(triggers.length, 64)
        journaled.forEach(function (t) {
            verify(triggers.indexOf("update_" + t) >= 0 && triggers.indexOf("insert_" + t) >= 0, t)
        })
        verify(triggers.indexOf("fkd_internationString_string_type") >= 0)
        verify(triggers.indexOf("fkd_resource_resource_type") >= 0)
    }

    function test_schema_migrations_recorded() {
        var rows = store.query("SELECT name, batch FROM migration WHERE batch = 0 ORDER BY name")
        compare(rows, [{ name: "2016_04_13_155546_create_initial_tables", batch: 0 },
                       { name: "2016_06_03_155546_create_download_preset_tables", batch: 0 },
                       { name: "2016_06_20_120000_add_texture_user_columns", batch: 0 }])
    }

    function test_journal() {
        var before = auditCount()
        store.query("INSERT OR REPLACE INTO preset (guid, params, parentNode_guid, name_guid, description_guid, module_uid) VALUES (?, ?, ?, ?, ?, ?);",
                    ["p-1", "{}", "n", "s", "d", "TVelarte"])
        var row = store.queryOne("SELECT favorite, local, created_at, updated_at, deleted_at, image_guid FROM preset WHERE guid = 'p-1'")
        compare([row.favorite, row.local, row.deleted_at, row.image_guid], [0, 1, null, null])
        verify(row.created_at.length === 19 && row.updated_at.length === 19)
        store.query("INSERT OR REPLACE INTO preset (guid, params, parentNode_guid, name_guid, description_guid, module_uid) VALUES (?, ?, ?, ?, ?, ?);",
                    ["p-1", "{}", "n", "s", "d", "TVelarte"])
        store.query("UPDATE preset SET deleted_at = CURRENT_TIMESTAMP WHERE guid = 'p-1';")
        var journal = store.query("SELECT tableName, operation FROM audit WHERE ID > ? ORDER BY ID", [store.queryOne("SELECT MAX(ID) AS m FROM audit").m - 3])
        compare(auditCount(), before + 3)
        compare(journal, [{ tableName: "preset", operation: "insert" }, { tableName: "preset", operation: "insert" },
                          { tableName: "preset", operation: "update" }])
        store.query("DELETE FROM preset WHERE guid = 'p-1';")
        compare(auditCount(), before + 3, "a DELETE is not journaled")
        store.query("INSERT OR REPLACE INTO session (created_by, mac, token) VALUES (?, ?, ?);", ["u", "m", "t"])
        store.query("DELETE FROM session;")
        compare(auditCount(), before + 3, "session is not journaled")
    }

    function test_delete_triggers() {
        store.query("INSERT OR REPLACE INTO string_type (guid) VALUES ('st-1');")
        store.query("INSERT OR REPLACE INTO internationalString (guid, string_type_guid, en_US) VALUES ('is-1', 'st-1', 'x');")
        store.query("INSERT OR REPLACE INTO string_type (guid) VALUES ('st-1');")
        compare(store.query("SELECT COUNT(*) AS n FROM internationalString WHERE guid = 'is-1'")[0].n, 1, "a replace keeps the texts")
        var before = auditCount()
        store.query("DELETE FROM string_type WHERE guid = 'st-1';")
        compare(store.query("SELECT COUNT(*) AS n FROM internationalString WHERE guid = 'is-1'")[0].n, 0)
        compare(auditCount(), before)

        store.query("INSERT OR REPLACE INTO resource_type (guid) VALUES ('rt-1');")
        store.query("INSERT OR REPLACE INTO resource (guid, resource_type_guid) VALUES ('r-1', 'rt-1');")
        store.query("INSERT OR REPLACE INTO resource_extension_type (resource_guid, resourceExtension_uid, resourceType_uid) VALUES ('r-1', '.x', 'y');")
        store.query("DELETE FROM resource_type WHERE guid = 'rt-1';")
        compare(store.query("SELECT COUNT(*) AS n FROM resource WHERE guid = 'r-1'")[0].n, 0)
        compare(store.query("SELECT COUNT(*) AS n FROM resource_extension_type WHERE resource_guid = 'r-1'")[0].n, 1)
        store.query("DELETE FROM resource_extension_type WHERE resource_guid = 'r-1';")
    }

    function test_migration_runs_once() {
        var before = store.query("SELECT COUNT(*) AS n FROM migration")[0].n
        var audits = auditCount()
        store.migrationInit.up()
        store.migrationDownloadPreset.up()
        store.migrationTextureUserColumns.up()
        compare(store.query("SELECT COUNT(*) AS n FROM migration")[0].n, before)
        compare(auditCount(), audits)
    }
}
