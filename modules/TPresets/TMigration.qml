import QtQuick 2.5

// A schema migration: its statements run once per database, together with a
// deleted_at index and two audit triggers for every table it creates and its
// record in "migration" (batch 0), all in one transaction: a failure leaves
// nothing of it, and it runs again at the next start.
QtObject {
    id: _migration

    property string key: ""
    property var upQueries: []
    property var downQueries: []
    // The database object whose start-up runs the migration.
    property var local: null

    readonly property var unjournaledTables: ["audit", "migration", "session"]

    property QtObject p: QtObject {
        function migrationInsert() {
            return { "statement": "INSERT OR REPLACE INTO migration (name, batch) VALUES (?, 0);", "values": [key] }
        }

        function tableName(text) {
            var start = text.indexOf("TABLE IF NOT EXISTS ") + "TABLE IF NOT EXISTS ".length
            return text.substring(start, text.indexOf(" ", start))
        }

        function trigger(table, operation) {
            return "CREATE TRIGGER IF NOT EXISTS " + operation + "_" + table + " AFTER " + operation + " ON " + table
                + " FOR EACH ROW BEGIN INSERT INTO audit (tableName, operation) VALUES ('" + table + "', '"
                + operation + "'); END;"
        }

        function derivedQueries() {
            var derived = []
            upQueries.forEach(function (text) {
                if (text.indexOf("CREATE TABLE IF NOT EXISTS ") < 0)
                    return
                var table = tableName(text)
                if (unjournaledTables.indexOf(table) >= 0)
                    return
                derived.push("CREATE INDEX IF NOT EXISTS " + table + "_idx_deleted_at ON " + table + " (deleted_at ASC);")
                derived.push(trigger(table, "update"))
                derived.push(trigger(table, "insert"))
            })
            return derived
        }
    }

    // A creation text: the comment line, the columns, the table's own keys,
    // then (with bookkeeping) the seven bookkeeping columns and their four
    // references to user, named by referencePrefix ("<table>" unless given).
    function creationText(table, columns, keys, bookkeeping, referencePrefix) {
        var clauses = columns.slice()
        var constraints = keys.slice()
        if (bookkeeping) {
            var prefix = referencePrefix || table
            clauses = clauses.concat([
                "created_at datetime NOT NULL DEFAULT CURRENT_TIMESTAMP",
                "updated_at datetime NOT NULL DEFAULT CURRENT_TIMESTAMP",
                "deleted_at datetime DEFAULT NULL",
                "created_by character(36)",
                "updated_by character(36)",
                "deleted_by character(36)",
                "shared_by character(36)"])
            constraints = constraints.concat([
                prefix + "_user_created FOREIGN KEY (created_by) REFERENCES user (guid)",
                prefix + "_user_updated FOREIGN KEY (updated_by) REFERENCES user (guid)",
                prefix + "_user_deleted FOREIGN KEY (deleted_by) REFERENCES user (guid)",
                prefix + "_user_shared FOREIGN KEY (shared_by) REFERENCES user (guid)"])
        }
        var body = clauses.concat(constraints.map(function (constraint) {
            return "CONSTRAINT " + constraint
        }))
        return "-- Table: " + table + "\nCREATE TABLE IF NOT EXISTS " + table + " (\n    " + body.join(",\n    ") + "\n);"
    }

    function upBase() {
        if (local.alreadyRanMigration(key))
            return
        local.queryBatch(upQueries.concat(p.derivedQueries(), [p.migrationInsert()]))
    }

    function up() {
        upBase()
    }

    function downBase() {
        downQueries.forEach(function (text) {
            local.queryVoid(text)
        })
    }

    function down() {
        downBase()
    }
}
