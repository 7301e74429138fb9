import QtQuick 2.5
import QtTest 1.1
import TPresets 1.0
import TPresetsTest 1.0

// What the cloud sends: row batches (massInsert) and migrations (migrateAll)
// are checked before anything is written.
TestCase {
    name: "StoreCloudInput"

    TDatabase {
        id: store
    }

    function cleanupTestCase() {
        store.queryVoid("DROP TABLE IF EXISTS cloud_notes;")
    }

    function count(sql, values) {
        return store.query(sql, values)[0].n
    }

    function schema() {
        return store.query("SELECT type, name, sql FROM sqlite_master ORDER BY name")
    }

    function massInsertFails(table, rows) {
        try {
            store.massInsert(table, rows)
        } catch (e) {
            return true
        }
        return false
    }

    function test_massInsert_writes_rows() {
        var before = count("SELECT COUNT(*) AS n FROM audit")
        var rows = []
        for (var i = 0; i < 600; ++i)
            rows.push({ uid: "cloud-" + i, created_at: "2001-01-01 00:00:00", updated_at: "2001-01-01 00:00:00", deleted_by: i % 2 ? null : "" })
        store.massInsert("module", rows)
        compare(count("SELECT COUNT(*) AS n FROM module WHERE uid LIKE 'cloud-%' AND created_at > '2002'"), 600, "bookkeeping times take their defaults")
        compare(count("SELECT COUNT(*) AS n FROM module WHERE uid = 'cloud-0' AND deleted_by = ''"), 1, "an empty text stays empty")
        compare(count("SELECT COUNT(*) AS n FROM audit"), before + 600)
        store.massInsert("module", [{ uid: "cloud-1" }])
        compare(store.queryOne("SELECT deleted_by FROM module WHERE uid = 'cloud-1'").deleted_by, null, "a replaced row loses what the batch lacks")
        store.query("DELETE FROM module WHERE uid LIKE 'cloud-%';")
    }

    function test_massInsert_refuses_data() {
        return [
            { tag: "migration", table: "migration", rows: [{ name: "x", batch: 4 }] },
            { tag: "session", table: "session", rows: [{ created_by: "u", mac: "m", token: "t" }] },
            { tag: "audit", table: "audit", rows: [{ tableName: "x", operation: "insert" }] },
            { tag: "sqlite_master", table: "sqlite_master", rows: [{ type: "table", name: "x" }] },
            { tag: "sqlite_sequence", table: "sqlite_sequence", rows: [{ name: "audit", seq: 0 }] },
            { tag: "unknown table", table: "nowhere", rows: [{ uid: "x" }] },
            { tag: "quoted table", table: "module\" (uid) VALUES ('x'); --", rows: [{ uid: "x" }] },
            { tag: "column with a quote", table: "module", rows: [{ "uid\") VALUES ('x'); --": "x" }] },
            { tag: "unknown column", table: "module", rows: [{ uid: "x", nothing: 1 }] },
            { tag: "object value", table: "module", rows: [{ uid: { a: 1 } }] },
            { tag: "a later row lacks a key", table: "module", rows: [{ uid: "cloud-a" }, { other: "x" }] }
        ]
    }

    function test_massInsert_refuses(data) {
        var before = schema()
        var audits = count("SELECT COUNT(*) AS n FROM audit")
        var modules = count("SELECT COUNT(*) AS n FROM module")
        TestEnv.clearMessages()
        verify(massInsertFails(data.table, data.rows), "the call fails")
        compare(schema(), before)
        compare(count("SELECT COUNT(*) AS n FROM audit"), audits)
        compare(count("SELECT COUNT(*) AS n FROM module"), modules)
        compare(count("SELECT COUNT(*) AS n FROM session"), 0)
        verify(TestEnv.messages().some(function (m) { return m.indexOf("ERROR: tpreset::TDatabase::massInsert(") === 0 }))
    }

    function test_migrateAll_refuses_data() {
        return [
            { tag: "drop", queries: "CREATE TABLE cloud_ok (a text); DROP TABLE preset;" },
            { tag: "delete", queries: "DELETE FROM module;" },
            { tag: "update", queries: "UPDATE machine SET guid = 'x';" },
            { tag: "insert", queries: "INSERT INTO module (uid) VALUES ('cloud');" },
            { tag: "pragma", queries: "PRAGMA writable_schema = ON;" },
            { tag: "attach", queries: "ATTACH DATABASE '/tmp/cloud.sqlite' AS other;" },
            { tag: "trigger", queries: "CREATE TRIGGER cloud_t AFTER INSERT ON module BEGIN DELETE FROM preset; END;" },
            { tag: "view", queries: "CREATE VIEW cloud_v AS SELECT 1;" },
            { tag: "copy of session", queries: "CREATE TABLE cloud_copy AS SELECT * FROM session;" },
            { tag: "rename", queries: "ALTER TABLE preset RENAME TO gone;" },
            { tag: "rename column", queries: "ALTER TABLE preset RENAME COLUMN params TO gone;" },
            { tag: "drop column", queries: "ALTER TABLE preset DROP COLUMN className;" },
            { tag: "transaction", queries: "CREATE TABLE cloud_ok (a text); COMMIT; DROP TABLE preset;" },
            { tag: "broken", queries: "CREATE TABLE cloud_ok (a text); CREATE TABL nonsense;" }
        ]
    }

    function test_migrateAll_refuses(data) {
        var before = schema()
        var modules = count("SELECT COUNT(*) AS n FROM module")
        TestEnv.clearMessages()
        store.migrateAll([{ name: "cloud_" + data.tag, queries: data.queries }])
        compare(schema(), before)
        compare(count("SELECT COUNT(*) AS n FROM module"), modules)
        verify(!store.alreadyRanMigration("cloud_" + data.tag), "not recorded")
        verify(TestEnv.messages().some(function (m) { return m.indexOf("ERROR: tpreset::TDatabase::migrateAll(cloud_") === 0 }))
    }

    function test_migrateAll_adds_tables_and_columns() {
        store.migrateAll([
            { name: "cloud_add", queries: "-- new things\nCREATE TABLE IF NOT EXISTS cloud_notes (a text DEFAULT 'x;y', b int);\n"
                                          + "CREATE INDEX cloud_notes_a ON cloud_notes (a);\nALTER TABLE cloud_notes ADD COLUMN cloud_flag tinyint DEFAULT 0;" }
        ])
        compare(store.queryOne("SELECT batch FROM migration WHERE name = 'cloud_add'").batch, 4)
        store.query("INSERT INTO cloud_notes (b) VALUES (1);")
        compare(store.queryOne("SELECT a FROM cloud_notes").a, "x;y", "the literal with ';' ran whole")
        compare(count("SELECT COUNT(*) AS n FROM pragma_table_info('cloud_notes') WHERE name = 'cloud_flag'"), 1)
        var before = schema()
        store.migrateAll([{ name: "cloud_add", queries: "CREATE TABLE cloud_again (a text);" }])
        compare(schema(), before, "a recorded entry runs nothing")
    }
}
