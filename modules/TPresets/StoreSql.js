.pragma library

// Statement building shared by the store and its seeds.

// Bound values per statement (SQLite's smallest limit).
var maxBoundValues = 999

function quoteIdentifier(name) {
    return "\"" + String(name).replace(/"/g, "\"\"") + "\""
}

// The local storage binds an empty text as NULL, so an empty text is written
// as the literal '' instead of a placeholder.
function placeholder(value) {
    return value === "" ? "''" : "?"
}

// INSERT OR REPLACE statements ({statement, values}) writing rows (lists of
// values in column order) into a table, as few as the bound-value limit allows.
function insertStatements(table, columns, rows) {
    var head = "INSERT OR REPLACE INTO " + quoteIdentifier(table) + " (" + columns.map(quoteIdentifier).join(", ")
        + ") VALUES "
    var perStatement = Math.max(1, Math.floor(maxBoundValues / columns.length))
    var statements = []
    for (var first = 0; first < rows.length; first += perStatement) {
        var chunk = rows.slice(first, first + perStatement)
        statements.push({
            "statement": head + chunk.map(function (row) {
                return "(" + row.map(placeholder).join(", ") + ")"
            }).join(", ") + ";",
            "values": [].concat.apply([], chunk).filter(function (value) { return value !== "" })
        })
    }
    return statements
}
