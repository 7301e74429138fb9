import QtQuick 2.5
import QtTest 1.1
import TPresetsTest 1.0

// Bad replies of the service: each leaves a clear log line, applies nothing
// of its bad part (nothing at all for a failed request), keeps the presets,
// and the next good synchronisation applies.
CloudTestCase {
    name: "BadReplies"
    requestTimeout: 1
    maxReplySize: 100000

    readonly property string goodGuid: "6e2f4a1b-3c5d-4e7f-8a9b-0c1d2e3f4a5b"

    function reply(members) {
        return JSON.stringify(members)
    }

    function test_bad_reply_data() {
        var session = [{ "created_by": "7f3e2d1c-0b9a-4876-a5b4-c3d2e1f0a9b8", "mac": "m", "token": "t", "email": "e" }]
        return [
            { tag: "down", down: true, log: "connection refused", applied: false },
            { tag: "time-out", delay: 2500, log: "time-out", applied: false },
            { tag: "malformed JSON", text: "{\"userData\": ", log: "not a JSON object", applied: false },
            { tag: "JSON null", text: "null", log: "not a JSON object", applied: false },
            { tag: "JSON array", text: "[]", log: "not a JSON object", applied: false },
            { tag: "401", status: 401, text: "{\"error\": true}", log: "status 401", applied: false },
            { tag: "500", status: 500, text: "{}", log: "status 500", applied: false },
            { tag: "too large", padding: 200000, log: "too large", applied: false },
            { tag: "error true", text: "{\"error\": true, \"userData\": {}}", log: "answered with an error", applied: false },
            { tag: "migration dropping a table", applied: true, log: "migrateAll(2099_01_01_000000_drop)",
              text: reply({ "migrationData": [{ "name": "2099_01_01_000000_drop", "queries": "DROP TABLE preset;" }] }) },
            { tag: "migration entries without name or queries", applied: true,
              log: "migrateAll() an entry without a name and queries is skipped",
              text: reply({ "migrationData": [null, 7, { "name": 5, "queries": "" }, { "name": "2099_01_01_000000_x" }] }) },
            { tag: "session rows", applied: true, log: "insert(session) not stored",
              text: reply({ "userData": { "session": session } }) },
            { tag: "machine rows", applied: true, log: "rows for machine are not taken",
              text: reply({ "userData": { "machine": [{ "guid": "8a7b6c5d-4e3f-4a1b-9c8d-7e6f5a4b3c2d", "lastSync": "x" }] } }) },
            { tag: "migration rows", applied: true, log: "insert(migration) not stored",
              text: reply({ "userData": { "migration": [{ "name": "2099_fake", "batch": 0 }] } }) },
            { tag: "unknown table", applied: true, log: "insert(nosuch) not stored",
              text: reply({ "userData": { "nosuch": [{ "guid": "x" }] } }) },
            { tag: "table name with a NUL", applied: true, log: "not stored: not a table of the store",
              text: reply({ "userData": { "preset\u0000": [{ "guid": "x" }] } }) },
            { tag: "resource outside its folder", applied: true, log: "insert(resource) a row naming a file badly",
              text: reply({ "userData": { "resource": [{ "guid": "9b8a7c6d-5e4f-4a3b-8c2d-1e0f9a8b7c6d",
                  "resource_type_guid": "9b8a7c6d-5e4f-4a3b-8c2d-1e0f9a8b7c6d", "storageUrl": "../../" }] } }) }
        ]
    }

    function test_bad_reply(data) {
        var presets = entry.one("SELECT COUNT(*) AS n FROM preset;").n
        var sessions = entry.sql("SELECT * FROM session;")
        entry.sql("UPDATE machine SET lastSync = '2001-01-01 00:00:00';")
        if (data.down)
            standin.down = true
        if (data.delay)
            standin.setDelay("/v3/pull/", data.delay)
        if (data.padding)
            standin.setPadding("/v3/pull/", data.padding)
        if (data.text !== undefined)
            standin.setReply("/v3/pull/", data.status || 200, data.text)
        TestEnv.clearMessages()
        sync().syncNow()
        // The line is logged while the reply is handled, which has ended by now.
        tryVerify(function () {
            return TestEnv.messages().some(function (m) { return m.indexOf(data.log) >= 0 })
        }, 5000, data.log)
        compare(endSpy.count, data.applied ? 1 : 0)
        compare(entry.lastSync() === "2001-01-01 00:00:00", !data.applied)
        compare(entry.one("SELECT COUNT(*) AS n FROM preset;").n, presets, "the presets are intact")
        compare(entry.sql("SELECT * FROM session;"), sessions)
        compare(entry.sql("SELECT * FROM machine WHERE guid = '8a7b6c5d-4e3f-4a1b-9c8d-7e6f5a4b3c2d';"), [])
        compare(entry.sql("SELECT * FROM resource WHERE guid = '9b8a7c6d-5e4f-4a3b-8c2d-1e0f9a8b7c6d';"), [])
        compare(entry.sql("SELECT * FROM migration WHERE name LIKE '2099%';"), [])

        standin.down = false
        standin.clearSwitches()
        standin.setReply("/v3/pull/", 200, reply({ "sharedData": { "nodeType": [{ "guid": goodGuid, "type": data.tag }] } }))
        syncAndWait()
        compare(entry.one("SELECT type FROM nodeType WHERE guid = ?;", [goodGuid]).type, data.tag, "the next good sync applies")
    }

    // A newer service's extra column does not stop the table's rows.
    // JSON.parse refuses what the transport's reader lets pass; the row arrives.
    function test_raw_control_character_in_a_text() {
        standin.setReply("/v3/pull/", 200, "{\"userData\": {\"nodeType\": [{\"guid\": \"" + goodGuid
                         + "\", \"type\": \"a\u0001b\"}]}}")
        syncAndWait()
        compare(entry.one("SELECT type FROM nodeType WHERE guid = ?;", [goodGuid]).type, "a\u0001b")
    }

    function test_unknown_columns_are_dropped_once_per_table() {
        var guids = ["0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d", "1b2c3d4e-5f6a-4b7c-8d9e-0f1a2b3c4d5e"]
        standin.setReply("/v3/pull/", 200, reply({ "userData": { "nodeType": guids.map(function (guid) {
            return { "guid": guid, "type": "extra", "rating": 5 }
        }) } }))
        TestEnv.clearMessages()
        syncAndWait()
        compare(entry.sql("SELECT guid FROM nodeType WHERE type = 'extra' ORDER BY guid;").map(function (r) { return r.guid }), guids)
        compare(TestEnv.messages().filter(function (m) { return m.indexOf("not columns dropped: rating") >= 0 }).length, 1)
    }
}
