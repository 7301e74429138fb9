import QtQuick 2.5
import "StoreSql.js" as StoreSql

// A seed: fixed rows written once per database, with its marker row in
// "migration" (batch 1), all in one transaction: a failure leaves nothing of
// it, and it runs again at the next start.
QtObject {
    property string key: ""
    // Statements ({statement, values} or fixed texts), in order.
    property var queries: []
    property var guidBook: []
    property int guidBookCurrentIndex: 0
    // The database object whose start-up runs the seed.
    property var local: null

    function run() {
        runBase()
    }

    function runBase() {
        if (local.alreadyRanMigration(key))
            return
        local.queryBatch(queries.concat([migrationInsert()]))
    }

    function getGuid() {
        if (guidBookCurrentIndex < guidBook.length)
            return guidBook[guidBookCurrentIndex++]
        throw "Seeding Error :: The GuidBook provided was too small for the dataset."
    }

    function migrationInsert() {
        return "INSERT OR REPLACE INTO migration (name, batch) VALUES (\"" + key + "\", 1);"
    }

    // The statements writing rows (lists of values in column order).
    function insert(table, columns, rows) {
        return StoreSql.insertStatements(table, columns, rows)
    }
}
