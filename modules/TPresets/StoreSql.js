.pragma library

// Statement building shared by the store and its seeds.

// Bound values per statement (SQLite's smallest limit).
var maxBoundValues = 999

function quoteIdentifier(name) {
    return "\"" + String(name).replace(/"/g, "\"\"") + "\""
}

// INSERT OR REPLACE statements ({statement, values}) writing rows (lists of
// values in column order) into a table, as few as the bound-value limit allows.
function insertStatements(table, columns, rows) {
    var head = "INSERT OR REPLACE INTO " + quoteIdentifier(table) + " (" + columns.map(quoteIdentifier).join(", ")
        + ") VALUES "
    var tuple = "(" + columns.map(function () { return "?" }).join(", ") + ")"
    var perStatement = Math.max(1, Math.floor(maxBoundValues / columns.length))
    var statements = []
    for (var first = 0; first < rows.length; first += perStatement) {
        var chunk = rows.slice(first, first + perStatement)
        statements.push({
            "statement": head + chunk.map(function () { return tuple }).join(", ") + ";",
            "values": [].concat.apply([], chunk)
        })
    }
    return statements
}
