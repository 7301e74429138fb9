import QtQuick 2.5
import QtTest 1.1
import TPresetsCloudTest 1.0
import TPresetsTest 1.0

// No local change is lost to a synchronisation: changes made while one is
// under way, in its very second, or before a start-up that could not reach
// the service all go with a later push; received rows are not sent back and
// never replace a local row changed since.
CloudTestCase {
    name: "LostChanges"

    function presetGuid() {
        return entry.one("SELECT guid FROM preset WHERE deleted_at IS NULL ORDER BY guid LIMIT 1;").guid
    }

    function changePreset(guid, params) {
        entry.sql("UPDATE preset SET params = ?, updated_at = CURRENT_TIMESTAMP WHERE guid = ?;", [params, guid])
    }

    function pushedRows(index, table) {
        return standin.request(index).json[table] || []
    }

    function pushedParams(index, guid) {
        var rows = pushedRows(index, "preset").filter(function (row) { return row.guid === guid })
        return rows.length === 1 ? rows[0].params : undefined
    }

    function test_a_change_during_a_held_push_goes_with_the_next() {
        var guid = presetGuid()
        entry.tDatabase.user.authed = ann
        entry.changeNodeType("before")
        standin.holdReplies = true
        sync().syncNow()
        tryCompare(standin, "requestCount", 1)
        changePreset(guid, "{\"during\":1}")
        standin.releaseReplies()
        tryCompare(endSpy, "count", 1)
        compare(entry.one("SELECT params FROM preset WHERE guid = ?;", [guid]).params, "{\"during\":1}",
                "the reply does not replace the row changed meanwhile")
        syncAndWait()
        compare(standin.requestLines()[2].indexOf("POST /v3/push/"), 0)
        compare(pushedParams(2, guid), "{\"during\":1}")
    }

    function test_a_change_in_the_second_of_the_last_sync_goes_with_the_next() {
        entry.tDatabase.user.authed = ann
        entry.changeNodeType("first")
        syncAndWait()
        var guid = entry.changeNodeType("same second")
        var lastSync = entry.lastSync()
        entry.sql("UPDATE nodeType SET updated_at = ? WHERE guid = ?;", [lastSync, guid])
        entry.sql("UPDATE audit SET created_at = ? WHERE tableName = 'nodeType' AND operation IN ('insert', 'update');", [lastSync])
        standin.clearRequests()
        syncAndWait()
        compare(pushedRows(firstPush(), "nodeType").filter(function (row) { return row.guid === guid }).length, 1)
    }

    // The index of the first push recorded since the requests were cleared.
    function firstPush() {
        tryVerify(function () {
            return standin.requestLines().some(function (line) { return line.indexOf("POST /v3/push/") === 0 })
        })
        var lines = standin.requestLines()
        for (var i = 0; i < lines.length; ++i) {
            if (lines[i].indexOf("POST /v3/push/") === 0)
                return i
        }
        return -1
    }

    function test_changes_from_before_a_start_without_the_service_go_with_a_later_push() {
        var guid = entry.changeNodeType("offline")
        entry.destroy()
        standin.down = true
        CloudEnv.useService(standin.port)
        TestEnv.clearMessages()
        var failed = createTemporaryObject(Qt.createComponent("CloudEntry.qml"), parent)
        tryVerify(function () {
            return TestEnv.messages().some(function (m) {
                return m.indexOf("/v3/pull/") >= 0 && m.indexOf("connection refused") >= 0
            })
        }, 5000, "the start-up pull failed")
        standin.down = false
        endSpy.target = failed.tDatabase.dbSync
        entry = failed
        entry.tDatabase.user.authed = ann
        syncAndWait()
        compare(standin.requestLines()[0].indexOf("POST /v3/push/"), 0)
        compare(pushedRows(0, "nodeType").filter(function (row) { return row.guid === guid }).length, 1)
    }

    function test_received_rows_are_not_sent_back() {
        var guid = "5d1c3a9e-2b4f-4c6d-8e0a-1f2b3c4d5e6f"
        standin.setReply("/v3/pull/", 200, JSON.stringify({ "sharedData": { "nodeType": [{ "guid": guid, "type": "shared" }] } }))
        syncAndWait()
        compare(entry.one("SELECT type FROM nodeType WHERE guid = ?;", [guid]).type, "shared")
        standin.clearSwitches()
        standin.clearRequests()
        entry.tDatabase.user.authed = ann
        syncAndWait()
        compare(standin.requestLines()[0].indexOf("GET /v3/pull/"), 0, "nothing to push")
    }

    function test_a_local_favourite_survives_its_preset_coming_back() {
        var guid = presetGuid()
        entry.sql("UPDATE preset SET favorite = 1, updated_at = CURRENT_TIMESTAMP WHERE guid = ?;", [guid])
        entry.tDatabase.user.authed = ann
        syncAndWait()
        var row = entry.one("SELECT * FROM preset WHERE guid = ?;", [guid])
        row.favorite = 0
        standin.setReply("/v3/pull/", 200, JSON.stringify({ "userData": { "preset": [row] } }))
        syncAndWait()
        compare(entry.one("SELECT favorite FROM preset WHERE guid = ?;", [guid]).favorite, 1)
    }

    // Two profiles of ann, one stand-in: B's unpushed change of a row
    // survives A's copy arriving and goes with B's next push.
    function test_two_profiles_keep_each_others_unpushed_changes() {
        var guid = presetGuid()
        var b = CloudEnv.openProfile()
        var user = JSON.stringify(ann)
        var bEnded = function () { return Number(b.run("syncs")) }
        tryVerify(function () { return bEnded() === 1 }, 5000, "B's start-up pull")
        b.run("tDatabase.user.authed = " + user)
        b.run("tDatabase.dbSync.syncNow()")
        tryVerify(function () { return bEnded() === 2 }, 5000, "B pushed what it had")
        b.run("tDatabase.user.authed = null")
        b.run("tDatabase.local.query(\"UPDATE preset SET params = '{\\\"by\\\":\\\"B\\\"}', updated_at = CURRENT_TIMESTAMP WHERE guid = '" + guid + "';\")")

        changePreset(guid, "{\"by\":\"A\"}")
        entry.tDatabase.user.authed = ann
        syncAndWait()

        standin.clearRequests()
        b.run("tDatabase.dbSync.syncNow()")
        tryVerify(function () { return bEnded() === 3 }, 5000, "B pulled A's copy")
        compare(JSON.parse(b.run("tDatabase.local.queryOne('SELECT params FROM preset WHERE guid = \"" + guid + "\";').params")),
                "{\"by\":\"B\"}")
        b.run("tDatabase.user.authed = " + user)
        b.run("tDatabase.dbSync.syncNow()")
        tryVerify(function () { return bEnded() === 4 }, 5000, "B pushed")
        var pushes = standin.requestLines().map(function (line, i) { return line.indexOf("POST /v3/push/") === 0 ? i : -1 })
                                           .filter(function (i) { return i >= 0 })
        compare(pushes.length, 1)
        compare(pushedParams(pushes[0], guid), "{\"by\":\"B\"}")
        b.destroy()
    }
}
