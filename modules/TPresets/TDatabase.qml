import QtQuick 2.5
import QtQuick.LocalStorage 2.0
import TBase 1.0
import TPresets 1.0
import "StoreSql.js" as StoreSql

// The local preset store: opens its database, runs statements with bound
// values inside transactions, writes cloud batches and cloud migrations,
// reads the 1.x databases, and brings the store up to date when constructed.
Item {
    id: _db

    property bool debug: false

    readonly property string storeName: "Zanther"
    readonly property string migrationTableText: "CREATE TABLE IF NOT EXISTS migration (\n"
        + "    name varchar(128) NOT NULL PRIMARY KEY,\n"
        + "    batch int NOT NULL,\n"
        + "    ran_at datetime NOT NULL DEFAULT CURRENT_TIMESTAMP,\n"
        + "    created_at datetime NOT NULL DEFAULT CURRENT_TIMESTAMP,\n"
        + "    updated_at datetime NOT NULL DEFAULT CURRENT_TIMESTAMP\n"
        + ");"

    property TMigrationInit migrationInit: TMigrationInit {
        key: "2016_04_13_155546_create_initial_tables"
        local: _db
    }
    property TMigrationDownloadPreset migrationDownloadPreset: TMigrationDownloadPreset {
        key: "2016_06_03_155546_create_download_preset_tables"
        local: _db
    }
    property TMigrationTextureUserColumns migrationTextureUserColumns: TMigrationTextureUserColumns {
        key: "2016_06_20_120000_add_texture_user_columns"
        local: _db
    }

    property TSeedInit seedInit: TSeedInit {
        key: "2016_04_13_161758_seed_initial_tables"
        local: _db
    }
    property TSeedVelarteBrushes seedVelarteBrushes: TSeedVelarteBrushes {
        key: "2016_04_13_161806_seed_velarte_brushes"
        local: _db
    }
    property TSeedVelarteCanvases seedVelarteCanvases: TSeedVelarteCanvases {
        key: "2016_04_13_161822_seed_velarte_canvases"
        local: _db
    }
    property TSeedVelarteV110Presets seedVelarteV110Presets: TSeedVelarteV110Presets {
        key: "2016_04_13_161908_seed_velarte_v110_presets"
        local: _db
    }
    property TSeedVelarteV110UserPresets seedVelarteV110UserPresets: TSeedVelarteV110UserPresets {
        key: "2016_05_05_093125_seed_velarte_v110_user_presets"
        local: _db
    }
    property TSeedLightFlarePresets seedLightFlarePresets: TSeedLightFlarePresets {
        key: "2016_05_11_113023_seed_light_flare_presets"
        local: _db
    }
    property TSeedVelarteLastApplied seedVelarteLastApplied: TSeedVelarteLastApplied {
        key: "2016_06_01_0541415_seed_velarte_last_applied"
        local: _db
    }
    property TSeedUserAdmin seedUserAdmin: TSeedUserAdmin {
        key: "2016_06_06_135710_seed_user_admin"
        local: _db
    }

    property TStoreFile storeFile: TStoreFile {}

    // Where the damaged store of this start is kept ("" when the store was
    // sound), and how many of its presets came back into the new one.
    property string damagedStoreKeptAs: ""
    property int salvagedPresets: 0

    signal databaseUp()

    QtObject {
        id: p

        // Cloud rows may not be written into these tables (nor SQLite's own).
        readonly property var closedTables: ["migration", "session", "audit"]

        function getArrayFromPrototype(resultSet) {
            var rows = []
            for (var i = 0; i < resultSet.rows.length; ++i)
                rows.push(resultSet.rows.item(i))
            return rows
        }

        function log(text) {
            if (debug)
                console.log(text)
        }

        // One transaction of the local storage, which by itself would commit
        // after a failed statement and swallow a failed commit: the work ends
        // with an explicit COMMIT, and any failure rolls it all back and is thrown on.
        function transact(database, work) {
            database.transaction(function (tx) {
                try {
                    work(tx)
                    tx.executeSql("COMMIT;")
                } catch (error) {
                    try {
                        tx.executeSql("ROLLBACK;")
                    } catch (ignored) {
                        // the transaction had already ended
                    }
                    throw error
                }
            })
        }

        function boundValues(values) {
            return (values || []).map(makeSqlVariable)
        }

        function isScalar(value) {
            var type = typeof value
            return value === null || type === "string" || type === "number" || type === "boolean"
        }

        function openTables() {
            return query("SELECT name FROM sqlite_master WHERE type = 'table';").map(function (row) {
                return row.name
            }).filter(function (name) {
                return closedTables.indexOf(name) < 0 && name.indexOf("sqlite_") !== 0
            })
        }

        // The statements of one massInsert; throws a reason on any row or
        // name the store does not accept.
        function massInsertStatements(tableName, rows) {
            if (openTables().indexOf(tableName) < 0)
                throw "not a table of the store: " + tableName
            if (!rows || rows.length === 0)
                return []
            var tableColumns = query("PRAGMA table_info(" + StoreSql.quoteIdentifier(tableName) + ");").map(function (row) {
                return row.name
            })
            var columns = Object.keys(rows[0]).filter(function (column) {
                return column !== "created_at" && column !== "updated_at"
            })
            if (columns.length === 0)
                throw "no columns"
            columns.forEach(function (column) {
                if (tableColumns.indexOf(column) < 0)
                    throw "not a column of " + tableName + ": " + column
            })
            var tuples = rows.map(function (row) {
                return columns.map(function (column) {
                    if (!row.hasOwnProperty(column) || !isScalar(row[column]))
                        throw "row without a plain value for " + column
                    return row[column]
                })
            })
            var statements = StoreSql.insertStatements(tableName, columns, tuples)
            statements.forEach(function (entry) {
                console.log(entry.statement)
            })
            return statements
        }

        function copyLegacyUserDatabase() {
            if (typeof tAppDelegate === "undefined" || !tAppDelegate) {
                console.log("TDatabase::init() - no application delegate: the 1.x user presets are not looked for")
                return
            }
            var folder = tAppDelegate.getUserPresetFolderPath("Velarte")
            if (folder === "")
                return
            TUtils.fileCopy(folder + "/" + Qt.md5(storeName) + ".sqlite",
                            cdUp(TUtils.zmrcFolder() + "/") + "/QML/OfflineStorage/Databases/"
                            + Qt.md5("VelarteUser") + ".sqlite")
            storeFile.secure("VelarteUser")
        }

        function startSync() {
            if (typeof tDatabase === "undefined" || !tDatabase || !tDatabase.dbSync) {
                console.log("TDatabase::init() - no synchronisation object: no first synchronisation")
                return
            }
            tDatabase.dbSync.syncNow()
        }
    }

    function getDatabase() {
        try {
            return LocalStorage.openDatabaseSync(storeName, "", "text", 100000)
        } catch (error) {
            console.log("openDatabaseSync error:", error)
        }
    }

    function getLegacyDatabase(productName) {
        if (productName !== "Velarte" && productName !== "VelarteUser") {
            console.log("not a valid product name")
            throw "not a valid product name"
        }
        try {
            return LocalStorage.openDatabaseSync(productName, "", "text", 10000)
        } catch (error) {
            console.log("openDatabaseSync error:", error)
        }
    }

    function makeSqlVariable(value) {
        if (value === true)
            return 1
        if (value === false)
            return 0
        if (value === undefined || value === null)
            return null
        return value
    }

    function runQuery(database, statement, values) {
        var rows = []
        p.transact(database, function (tx) {
            tx.executeSql("PRAGMA foreign_keys = ON;")
            rows = p.getArrayFromPrototype(tx.executeSql(statement, p.boundValues(values)))
        })
        return rows
    }

    function query(statement, values) {
        p.log(statement)
        try {
            return runQuery(getDatabase(), statement, values)
        } catch (error) {
            console.log("ERROR: tpreset::TDatabase::query(" + statement + ") query error: ", error.message)
            throw error
        }
    }

    function queryLegacy(statement, legacyName) {
        p.log(statement)
        var database = getLegacyDatabase(legacyName)
        try {
            return runQuery(database, statement)
        } catch (error) {
            console.log("ERROR: tpreset::TDatabase::query(" + statement + ") query error: ", error.message)
            throw error
        }
    }

    // The first row, undefined without one, false when the statement failed.
    function queryOne(statement, values) {
        p.log(statement)
        try {
            return runQuery(getDatabase(), statement, values)[0]
        } catch (error) {
            console.log("ERROR: tpreset::TDatabase::queryOne(" + statement + ") query error: ", error.message)
            return false
        }
    }

    function queryVoid(statement, values) {
        p.log(statement)
        try {
            p.transact(getDatabase(), function (tx) {
                tx.executeSql(statement, p.boundValues(values))
            })
        } catch (error) {
            console.log("query error: ", error)
        }
    }

    // Runs every entry ({statement, values} or a statement text) in one
    // transaction; on any failure all of them are rolled back. True when all ran.
    function queryBatch(statements) {
        var current = ""
        try {
            p.transact(getDatabase(), function (tx) {
                tx.executeSql("PRAGMA foreign_keys = ON;")
                statements.forEach(function (entry) {
                    current = typeof entry === "string" ? entry : entry.statement
                    p.log(current)
                    tx.executeSql(current, p.boundValues(entry.values))
                })
            })
            return true
        } catch (error) {
            console.log("ERROR: tpreset::TDatabase::queryBatch(" + current + ") query error: ", error.message)
            return false
        }
    }

    // Writes cloud rows into one table of the store, all or nothing.
    function massInsert(tableName, values) {
        console.log("in massInsert")
        var failure
        try {
            if (queryBatch(p.massInsertStatements(tableName, values)))
                return true
            failure = "the batch was rolled back"
        } catch (error) {
            failure = error.message || error
        }
        console.log("ERROR: tpreset::TDatabase::massInsert(" + tableName + ") query error: ", failure)
        throw failure
    }

    function getTableHeiararchy() {
        return query('SELECT name FROM sqlite_master WHERE type="table"')
    }

    function alreadyRanMigration(key) {
        return query("SELECT COUNT(*) as alreadyRun FROM migration WHERE name = ?", [key])[0].alreadyRun > 0
    }

    // Cloud migrations: each entry runs whole under the store's authorizer
    // (new tables, indexes and columns only) and is recorded with batch 4.
    function migrateAll(migrationData) {
        migrationData.forEach(function (entry) {
            if (entry === null || typeof entry !== "object" || typeof entry.name !== "string"
                    || typeof entry.queries !== "string") {
                console.log("ERROR: tpreset::TDatabase::migrateAll() an entry without a name and queries is skipped")
                return
            }
            if (alreadyRanMigration(entry.name))
                return
            var failure = storeFile.runCloudMigration(storeName, entry.name, entry.queries)
            if (failure !== "")
                console.log("ERROR: tpreset::TDatabase::migrateAll(" + entry.name + ") query error: ", failure)
        })
    }

    function cdUp(folder) {
        var path = folder.replace(/%5C/g, "\\").replace(/\\/g, "/")
        path = path.substring(0, path.length - 2)
        var last = path.lastIndexOf("/")
        if (last > 0)
            path = path.substring(0, last)
        return path
    }

    function init(fromAction, bRollForward) {
        try {
            if (fromAction && !bRollForward)
                migrationInit.down()
            query(migrationTableText)
            storeFile.secure(storeName)
            migrationInit.up()
            migrationDownloadPreset.up()
            migrationTextureUserColumns.up()
            seedInit.run()
            seedVelarteBrushes.run()
            seedVelarteCanvases.run()
            p.copyLegacyUserDatabase()
            storeFile.installFactoryDatabase()
            seedVelarteV110Presets.run()
            seedVelarteV110UserPresets.run()
            seedLightFlarePresets.run()
            seedVelarteLastApplied.run()
            seedUserAdmin.run()
            p.startSync()
            databaseUp()
        } catch (error) {
            console.log("ERROR: tpreset::TDatabase::init() ", error.message || error)
        }
    }

    Component.onCompleted: {
        var moved = storeFile.prepare(storeName)
        if (moved.length > 0)
            console.log("ERROR: tpreset::TDatabase::init(" + moved.join(", ") + ") damaged store moved aside; a new store is built")
        init(true, true)
        if (moved.length > 0) {
            salvagedPresets = storeFile.salvage(storeName, moved[0])
            console.log("ERROR: tpreset::TDatabase::init() " + salvagedPresets + " presets brought back from " + moved[0])
            damagedStoreKeptAs = moved[0]
        }
    }
}
