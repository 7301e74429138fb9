.pragma library
.import "StoreSql.js" as StoreSql

// Statement building of the table models: statements as text with their
// bound values, checks of the names and keywords that reach the text, and the
// spreading of long value lists over several statements.

var operators = ["=", "!=", "<>", "<", "<=", ">", ">=", "LIKE", "IS", "IS NOT"]
var plainName = /^[A-Za-z_][A-Za-z0-9_]*$/
var columnReference = /^([A-Za-z_][A-Za-z0-9_]*\.)?[A-Za-z_][A-Za-z0-9_]*$/

// The value to bind: booleans as 1 or 0, anything else unchanged.
function sqlValue(value) {
    if (value === true)
        return 1
    if (value === false)
        return 0
    return value
}

// A statement text with its bound values, extended piece by piece.
function Statement(text, values) {
    this.text = text || ""
    this.values = (values || []).slice()
}

// Appends a text or a fragment ({text, values}).
Statement.prototype.add = function (part) {
    if (typeof part === "string") {
        this.text += part
    } else {
        this.text += part.text
        this.values = this.values.concat(part.values || [])
    }
    return this
}

Statement.prototype.bind = function (value) {
    var bound = sqlValue(value)
    this.text += StoreSql.placeholder(bound)
    if (bound !== "")
        this.values.push(bound)
    return this
}

// "(v1, v2, ...)" with every element bound.
Statement.prototype.bindList = function (list) {
    this.text += "("
    for (var i = 0; i < list.length; ++i) {
        if (i > 0)
            this.text += ", "
        this.bind(list[i])
    }
    this.text += ")"
    return this
}

// The statement as an entry of the store's queryBatch.
Statement.prototype.entry = function () {
    return { "statement": this.text, "values": this.values }
}

function statement(text, values) {
    return new Statement(text, values)
}

// The list in pieces of at most size elements; an empty list is one empty piece.
function chunks(list, size) {
    var pieces = []
    for (var first = 0; first < list.length || first === 0; first += size)
        pieces.push(list.slice(first, first + size))
    return pieces
}

// How many list values fit into a statement beside the ones it already binds.
function listRoom(boundAlready) {
    return Math.max(1, StoreSql.maxBoundValues - boundAlready)
}

function checkName(name, what) {
    if (typeof name !== "string" || !plainName.test(name))
        throw new Error("not a plain " + what + " name: " + name)
    return name
}

function checkOperator(operator) {
    var canonical = String(operator).trim().toUpperCase().replace(/\s+/g, " ")
    if (operators.indexOf(canonical) < 0)
        throw new Error("not a comparison operator: " + operator)
    return canonical
}

function checkSort(sort) {
    if (typeof sort.sortBy !== "string" || !columnReference.test(sort.sortBy))
        throw new Error("not a sort column: " + sort.sortBy)
    if (!/^(asc|desc)$/i.test(sort.direction))
        throw new Error("not a sort direction: " + sort.direction)
}

// The member of a row by name, or the one whose name differs only in case
// (column names of SQL are case-insensitive).
function member(row, name) {
    if (name in row)
        return row[name]
    var lower = String(name).toLowerCase()
    for (var key in row) {
        if (key.toLowerCase() === lower)
            return row[key]
    }
    return undefined
}

// SQLite's order under COLLATE NOCASE: NULL, numbers, then texts with
// ASCII letters folded.
function compareSqlValues(a, b) {
    function rank(v) {
        return v === null || v === undefined ? 0 : (typeof v === "number" ? 1 : 2)
    }
    if (rank(a) !== rank(b))
        return rank(a) - rank(b)
    if (rank(a) === 0)
        return 0
    if (rank(a) === 1)
        return a - b
    var x = String(a).replace(/[A-Z]/g, function (c) { return c.toLowerCase() })
    var y = String(b).replace(/[A-Z]/g, function (c) { return c.toLowerCase() })
    return x < y ? -1 : (x > y ? 1 : 0)
}

// Rows of several statements in the order one ORDER BY would give them.
function sortRows(rows, sort) {
    var column = sort.sortBy.substring(sort.sortBy.indexOf(".") + 1)
    var sign = /^desc$/i.test(sort.direction) ? -1 : 1
    var numbered = rows.map(function (row, i) { return { "row": row, "i": i } })
    numbered.sort(function (a, b) {
        return sign * compareSqlValues(member(a.row, column), member(b.row, column)) || a.i - b.i
    })
    return numbered.map(function (entry) { return entry.row })
}
