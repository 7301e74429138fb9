import QtQuick 2.5
import TPresets 1.0
import "StoreSql.js" as StoreSql

// Keeps the local store and the cloud preset backend in step: with a user
// logged in it pushes the rows changed since they were last pushed, else it
// pulls, and it stores what the backend answers. One synchronisation runs at
// a time. The journal rows decide what is pending: a push's applied reply
// marks the rows it covered "synced", the rows a reply wrote "received".
Item {
    id: _sync

    property bool local: false
    property bool debug: false
    property TCommunitySettings settings: TCommunitySettings {}
    readonly property string connection: local ? settings.developmentBase : settings.backendBase
    readonly property string uploadFileUrl: settings.scheme + "://" + connection + "uploadFileToS3"
    readonly property string downloadFileDestination: settings.textureStorageUrl
    property var tableOrder: null

    signal syncProgress(string message, int percent, string msgKey)
    signal endSync(string syncResult)

    TCloudTransport {
        id: _transport
        timeout: settings.requestTimeout * 1000
        maxReplySize: settings.maxReplySize
    }

    QtObject {
        id: p

        property bool running: false
        property bool again: false
        // Journal rows up to this ID are in the change set under way (0: a pull).
        property int readMark: 0

        readonly property var pendingOperations: "('insert', 'update')"
        readonly property var progress: ({
            "getData": ["Getting local data to backup", 0],
            "sendServerData": ["Sending some things to the server", 20],
            "getServerData": ["Checking Server for some things", 50],
            "storeLocalData": ["The Server had some things, putting them in local storage", 70],
            "endOk": ["The Local looks like the remote", 100]
        })

        function db() {
            return tDatabase.local
        }

        function log(o) {
            if (debug)
                console.log(o)
        }

        function report(msgKey) {
            syncProgress(progress[msgKey][0], progress[msgKey][1], msgKey)
        }

        function isSet(value) {
            return value !== undefined && value !== null && value !== false && value !== 0 && value !== ""
        }

        function finishRun() {
            running = false
            if (again) {
                again = false
                syncNow()
            }
        }

        function newestJournalId() {
            return db().queryOne("SELECT COALESCE(MAX(ID), 0) AS id FROM audit;").id
        }

        // Before the first push of a store, the journal rows not later than
        // the last synchronisation count as covered.
        function baseline() {
            var marked = db().queryOne("SELECT COUNT(*) AS n FROM audit WHERE operation = 'synced';")
            if (marked.n > 0)
                return
            db().query("UPDATE audit SET operation = 'synced' WHERE created_at <= ?;", [getLastSyncDate()])
        }

        // Per table, the time of its first journal row still pending after
        // the given ID: {table name: time}.
        function pendingSince(afterId) {
            var since = {}
            db().query("SELECT tableName, MIN(created_at) AS since FROM audit WHERE operation IN " + pendingOperations
                       + " AND ID > ? GROUP BY tableName ORDER BY MIN(ID);", [afterId]).forEach(function (row) {
                since[row.tableName] = row.since
            })
            return since
        }

        function getDataToBackup() {
            report("getData")
            baseline()
            readMark = newestJournalId()
            var since = pendingSince(0)
            var tables = Object.keys(since)
            if (tables.length === 0)
                return null
            var changeSet = {}
            tables.forEach(function (table) {
                changeSet[table] = db().query("SELECT * FROM " + StoreSql.quoteIdentifier(table) + " WHERE updated_at >= ?;",
                                              [since[table]])
            })
            changeSet.tableOrder = tableOrder
            log(JSON.stringify(changeSet))
            return changeSet
        }

        function getLocalMachineSettings() {
            var row = db().queryOne("SELECT guid FROM machine;")
            return row ? row.guid : undefined
        }

        function getLastSyncDate() {
            var row = db().queryOne("SELECT lastSync FROM machine;")
            var value = row ? row.lastSync : 0
            if (value === 0 || value === undefined || value === null || String(value).trim() === "" || String(value) === "0")
                return setFirstSyncDate()
            return value
        }

        function sendDataToServer(guid, user, clientData) {
            report("sendServerData")
            var request = tCloudRequest("POST", "push/" + user.guid + "/" + guid, clientData)
            request.finished.connect(function () {
                applyReply(request, "sendDataToServer")
            })
        }

        function getDataFromServer(guid, user) {
            report("getServerData")
            readMark = 0
            var request = tCloudRequest("GET", "pull/" + guid)
            request.finished.connect(function () {
                applyReply(request, "getDataFromServer")
            })
        }

        // Received user rows lose any password before they are logged or stored.
        function stripPasswords(reply) {
            ["machineData", "sharedData", "userData"].forEach(function (member) {
                var data = reply[member]
                if (data && Array.isArray(data.user)) {
                    data.user.forEach(function (row) {
                        if (row && typeof row === "object")
                            delete row.password
                    })
                }
            })
        }

        function applyReply(request, step) {
            if (!request.ok) {
                finishRun() // the transport has logged why
                return
            }
            var reply = JSON.parse(request.text)
            stripPasswords(reply)
            log(JSON.stringify(reply))
            if (isSet(reply.error)) {
                console.log("ERROR::tpresets::TSync::" + step + ") the backend answered with an error")
                log(JSON.stringify(reply))
                finishRun()
                return
            }
            try {
                updateLocalStorage(reply)
            } finally {
                finishRun() // a later synchronisation must not wait for this one forever
            }
        }

        function updateLocalStorage(serverAnswer) {
            report("storeLocalData")
            var result = "OK"
            var firstOwnRow = newestJournalId()
            var guard = pendingSince(readMark)
            if (isSet(serverAnswer.migrationData)) {
                log("there was migration data")
                if (Array.isArray(serverAnswer.migrationData))
                    db().migrateAll(serverAnswer.migrationData)
                else
                    console.log("ERROR::tpresets::TSync::updateLocalStorage) migrationData is not a list")
                result = "data"
            }
            var members = [["machineData", "there was machien data"], ["sharedData", "there was shared data"],
                           ["userData", "there was user data"]]
            members.forEach(function (member) {
                if (!isSet(serverAnswer[member[0]]))
                    return
                log(member[1])
                insert(serverAnswer[member[0]], guard)
                result = "data"
            })
            report("endOk")
            setLastSyncDate()
            db().query("UPDATE audit SET operation = 'received' WHERE ID > ? AND operation IN " + pendingOperations + ";",
                       [firstOwnRow])
            if (readMark > 0)
                db().query("UPDATE audit SET operation = 'synced' WHERE ID <= ? AND operation IN " + pendingOperations + ";",
                           [readMark])
            updateCloudSync()
            endSync(result)
        }

        function insert(data, guard) {
            if (typeof data !== "object" || Array.isArray(data)) {
                console.log("ERROR::tpresets::TSync::insert) the data is not an object of tables")
                return true
            }
            var tables = db().getTableHeiararchy().map(function (row) { return row.name })
            Object.keys(data).forEach(function (tableName) {
                log("tablename =>" + tableName)
                var rows = data[tableName]
                if (!rows || !rows.length)
                    return
                if (tableName === "machine") {
                    console.log("ERROR::tpresets::TSync::insert) rows for machine are not taken")
                    return
                }
                // Only names of the store's tables go into a statement's text.
                if (tables.indexOf(tableName) < 0) {
                    console.log("ERROR::tpresets::TSync::insert(" + JSON.stringify(tableName).slice(1, -1)
                                + ") not stored: not a table of the store")
                    return
                }
                rows = receivedRows(tableName, rows, guard[tableName])
                if (rows.length === 0)
                    return
                try {
                    db().massInsert(tableName, rows)
                    log(JSON.stringify(rows))
                } catch (error) {
                    console.log("ERROR::tpresets::TSync::insert(" + tableName + ") not stored: " + (error.message || error))
                }
            })
            return true
        }

        // The rows of one table as they may be stored: plain objects with the
        // table's own columns only, passwords gone, local favourites kept, no
        // resource that names a file badly, none replacing a pending local row.
        function receivedRows(tableName, rows, pendingSinceTime) {
            var columns = db().query("PRAGMA table_info(" + StoreSql.quoteIdentifier(tableName) + ");")
            var names = columns.map(function (column) { return column.name })
            var dropped = {}
            var kept = rows.filter(function (row) {
                return row !== null && typeof row === "object" && !Array.isArray(row)
            }).map(function (row) {
                var copy = {}
                Object.keys(row).forEach(function (member) {
                    if (tableName === "user" && member === "password")
                        return
                    if (names.indexOf(member) >= 0)
                        copy[member] = row[member]
                    else
                        dropped[member] = true
                })
                return copy
            })
            if (Object.keys(dropped).length > 0)
                console.log("ERROR::tpresets::TSync::insert(" + tableName + ") members that are not columns dropped: "
                            + Object.keys(dropped).join(", "))
            if (tableName === "resource")
                kept = kept.filter(isSafeResource)
            var keys = columns.filter(function (column) { return column.pk > 0 }).map(function (column) { return column.name })
            if (pendingSinceTime !== undefined && keys.length > 0)
                kept = withoutPendingRows(tableName, kept, keys, pendingSinceTime)
            if (tableName === "preset")
                keepLocalFavorites(kept)
            return kept
        }

        function isSafeResource(row) {
            var guidForm = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/
            var url = row.storageUrl
            var folder = url === null || url === undefined || url === ""
                || (typeof url === "string" && /^[A-Za-z0-9_\-]+(\/[A-Za-z0-9_\-]+)*\/?$/.test(url))
            if (typeof row.guid === "string" && guidForm.test(row.guid) && folder)
                return true
            console.log("ERROR::tpresets::TSync::insert(resource) a row naming a file badly is skipped")
            return false
        }

        function keyOf(row, keys) {
            return JSON.stringify(keys.map(function (key) { return row[key] === undefined ? null : String(row[key]) }))
        }

        function withoutPendingRows(tableName, rows, keys, since) {
            var local = {}
            db().query("SELECT " + keys.map(StoreSql.quoteIdentifier).join(", ") + " FROM "
                       + StoreSql.quoteIdentifier(tableName) + " WHERE updated_at >= ?;", [since]).forEach(function (row) {
                local[keyOf(row, keys)] = true
            })
            return rows.filter(function (row) {
                var pending = local[keyOf(row, keys)] === true
                if (pending)
                    log("kept the local row changed since: " + tableName)
                return !pending
            })
        }

        function keepLocalFavorites(rows) {
            rows.forEach(function (row) {
                var here = typeof row.guid === "string" ? db().queryOne("SELECT favorite FROM preset WHERE guid = ?;", [row.guid]) : undefined
                row.favorite = here ? here.favorite : 0
            })
        }

        function updateCloudSync() {
            log("=== updateCloudSync:")
            var guid = getLocalMachineSettings()
            tCloudRequest("GET", "setSync/" + guid)
        }
    }

    function syncNow() {
        p.log("~~~~sync~~~~")
        if (!tableOrder)
            tableOrder = p.db().getTableHeiararchy()
        if (p.running) {
            p.again = true
            return
        }
        var user = tDatabase.user ? tDatabase.user.authed : null
        p.log(JSON.stringify(user ? { "guid": user.guid, "username": user.username } : null))
        p.running = true
        if (user)
            push(user)
        else
            pull()
    }

    function push(user) {
        var changeSet = p.getDataToBackup()
        var guid = p.getLocalMachineSettings()
        if (!changeSet)
            pull(user)
        else
            p.sendDataToServer(guid, user, changeSet)
    }

    function pull(user) {
        var guid = p.getLocalMachineSettings()
        if (!guid) {
            p.finishRun()
            return
        }
        p.getDataFromServer(guid, user)
    }

    function setLastSyncDate() {
        return p.db().queryOne("UPDATE machine SET lastSync = CURRENT_TIMESTAMP;")
    }

    function setFirstSyncDate() {
        return getFirstPossibleSyncDate()
    }

    function getFirstPossibleSyncDate() {
        var row = p.db().queryOne("SELECT created_at FROM migration ORDER BY created_at desc LIMIT 1;")
        return row ? row.created_at : ""
    }

    // One request to the backend: the body object as JSON text, the
    // protocol's three headers in their order. Returns the request, whose
    // finished signal the caller connects to.
    function tCloudRequest(verb, url, data) {
        var body = data === undefined ? {} : data
        var fullUrl = settings.scheme + "://" + connection + url
        p.log(verb + " " + fullUrl)
        return _transport.send(verb, fullUrl, [["tCloud-Backend-Id", settings.backendId],
                                               ["Content-Type", "application/json"], ["Accept", "application/json"]],
                               verb === "GET" ? "" : JSON.stringify(body), true)
    }
}
