import QtQuick 2.5
import QtTest 1.1
import TPresetsTest 1.0

// The synchronisation against the stand-in service: what it sends, when it
// pulls, and what a reply does.
CloudTestCase {
    name: "Sync"

    function pulls() {
        return standin.requestLines().filter(function (line) { return line.indexOf("GET /v3/pull/") === 0 })
    }

    function test_push_sends_the_changed_rows() {
        entry.tDatabase.user.authed = ann
        var guid = entry.changeNodeType("pushed")
        entry.sql("INSERT INTO audit (tableName, operation) VALUES ('presetMeta_te', 'update');")
        syncAndWait()
        var request = standin.request(0)
        compare(request.method, "POST")
        compare(request.path, "/v3/push/" + ann.guid + "/" + entry.machineGuid())
        var names = request.headerNames
        verify(names.indexOf("tCloud-Backend-Id") >= 0, "the backend id goes with the request")
        verify(names.indexOf("tCloud-Backend-Id") < names.indexOf("Content-Type"), names.join())
        verify(names.indexOf("Content-Type") < names.indexOf("Accept"), names.join())
        compare(request.headers["tCloud-Backend-Id"], "a19d7730b4e2fc0619ad8e57")
        compare(request.headers["Content-Type"], "application/json")
        compare(request.headers["Accept"], "application/json")
        compare(Object.keys(request.json).sort(), ["nodeType", "presetMeta_te", "tableOrder"])
        compare(request.json.presetMeta_te, [], "a journalled table without later rows goes as an empty list")
        compare(request.json.nodeType.filter(function (row) { return row.guid === guid }).length, 1)
        compare(request.json.tableOrder, entry.tDatabase.local.getTableHeiararchy())
        tryVerify(function () { return standin.requestLines()[1] === setSyncLine() })
    }

    function test_only_a_pull_data() {
        return [
            { tag: "logged out with changes", user: false, change: true },
            { tag: "logged in without changes", user: true, change: false }
        ]
    }

    function test_only_a_pull(data) {
        entry.tDatabase.user.authed = data.user ? ann : null
        if (data.change)
            entry.changeNodeType("unpushed")
        syncAndWait()
        compare(standin.requestLines(), ["GET /v3/pull/" + entry.machineGuid(), setSyncLine()])
    }

    function test_reply_outcome_data() {
        return [
            { tag: "empty object", reply: "{}", result: "OK", percents: [50, 70, 100] },
            { tag: "machineData {}", reply: "{\"machineData\": {}}", result: "data", percents: [50, 70, 100] },
            { tag: "empty list of shared data", reply: "{\"sharedData\": []}", result: "data", percents: [50, 70, 100] },
            { tag: "machineData null", reply: "{\"machineData\": null, \"userData\": 0}", result: "OK", percents: [50, 70, 100] },
            { tag: "error true", reply: "{\"error\": true, \"userData\": {\"nodeType\": [{\"guid\": \"x\", \"type\": \"x\"}]}}",
              result: "", percents: [50, 50] }
        ]
    }

    function test_reply_outcome(data) {
        standin.setReply("/v3/pull/", 200, data.reply)
        entry.sql("UPDATE machine SET lastSync = '2001-01-01 00:00:00';")
        sync().syncNow()
        if (data.result === "") {
            // One asked meanwhile starts once the first reply is handled; it
            // gets the same reply.
            sync().syncNow()
            tryVerify(function () { return pulls().length === 2 })
            compare(endSpy.count, 0)
            compare(entry.lastSync(), "2001-01-01 00:00:00", "nothing applied, lastSync stays")
            compare(entry.one("SELECT COUNT(*) AS n FROM nodeType WHERE guid = 'x';").n, 0)
        } else {
            tryCompare(endSpy, "count", 1)
            compare(endSpy.signalArguments[0][0], data.result)
            verify(entry.lastSync() > "2001-01-01 00:00:00")
            tryVerify(function () { return standin.requestLines()[1] === setSyncLine() })
        }
        var percents = progressSpy.signalArguments.map(function (args) { return args[1] })
        compare(percents, data.percents)
    }

    function test_received_passwords_are_neither_stored_nor_logged() {
        var guid = "1f0c0c44-8a0b-4c3e-9a57-0d5e2b9e8a11"
        standin.setReply("/v3/pull/", 200, JSON.stringify({
            "userData": { "user": [{ "guid": guid, "username": "bob", "password": "pw-bob-secret" }] } }))
        sync().debug = true
        TestEnv.clearMessages()
        syncAndWait()
        sync().debug = false
        compare(entry.one("SELECT username FROM user WHERE guid = ?;", [guid]).username, "bob")
        var leaks = TestEnv.messages().filter(function (m) { return m.indexOf("pw-bob-secret") >= 0 })
        compare(leaks, [])
    }

    function test_received_presets_new_here_are_not_favourites() {
        var preset = entry.one("SELECT * FROM preset WHERE deleted_at IS NULL LIMIT 1;")
        var copy = JSON.parse(JSON.stringify(preset))
        copy.guid = "2a4b6c8d-0e1f-4a3b-8c5d-7e9f0a1b2c3d"
        copy.favorite = 1
        standin.setReply("/v3/pull/", 200, JSON.stringify({ "sharedData": { "preset": [copy] } }))
        syncAndWait()
        compare(entry.one("SELECT favorite FROM preset WHERE guid = ?;", [copy.guid]).favorite, 0)
    }

    function test_first_change_set_starts_at_the_newest_migration_data() {
        return [{ tag: "0", lastSync: "0" }, { tag: "empty", lastSync: "''" }]
    }

    // Before a store's first push, journal rows up to the newest migration
    // count as covered when lastSync is not set.
    function test_first_change_set_starts_at_the_newest_migration(data) {
        entry.sql("UPDATE audit SET operation = 'insert', created_at = (SELECT MAX(created_at) FROM migration);")
        entry.sql("UPDATE machine SET lastSync = " + data.lastSync + ";")
        entry.sql("INSERT INTO audit (tableName, operation, created_at) VALUES ('pack', 'update', '2990-01-01 00:00:00');")
        entry.tDatabase.user.authed = ann
        syncAndWait()
        entry.sql("DELETE FROM audit WHERE created_at = '2990-01-01 00:00:00';")
        var tables = Object.keys(standin.request(0).json).filter(function (name) { return name !== "machine" })
        compare(tables.sort(), ["pack", "tableOrder"], "lastSync itself changed here")
    }

    function test_tableOrder_is_read_once() {
        var first = sync().tableOrder
        verify(first.length > 20)
        sync().tableOrder = [{ "name": "kept" }]
        entry.tDatabase.user.authed = ann
        entry.changeNodeType("ordered")
        syncAndWait()
        compare(standin.request(0).json.tableOrder, [{ "name": "kept" }])
    }

    function test_two_syncs_run_one_after_the_other() {
        standin.holdReplies = true
        sync().syncNow()
        sync().syncNow()
        compare(progressSpy.count, 1, "the second waits for the first: it has not started")
        tryCompare(standin, "requestCount", 1)
        standin.releaseReplies()
        tryVerify(function () { return pulls().length === 2 })
        tryCompare(endSpy, "count", 2)
    }
}
