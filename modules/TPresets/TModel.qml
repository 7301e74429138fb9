import QtQuick 2.5
import TBase 1.0
import "StoreSql.js" as StoreSql
import "TModelSql.js" as Sql

// The base of every table model: a model names its table, key, relations and
// default read options; this turns calls into statements on the local store
// (tDatabase.local, looked up at each call) and result rows into model
// objects that carry the model's relations.
QtObject {
    id: _top

    property bool debug: false
    property bool caching: true
    property string table: ""
    property string connection: ""
    property string primaryKey: "guid"
    property var relations: null
    property var morphInfo: null
    property var auditLookup: ({})
    property var defaultOptions: ({ "limit": 1000 })

    property QtObject p: QtObject {
        id: p

        property var cache

        readonly property string separator: ",\n           "

        function local() {
            return tDatabase.local
        }

        function orGuid(a) {
            return a ? a : "guid"
        }

        function rows(options) {
            if (options && options.rows && options.rows.length)
                return options.rows.map(function (name) { return "t." + name }).join(separator)
            return "t.*"
        }

        function rowsRaw(options) {
            var raw = Sql.statement()
            if (options && options.rowsRaw && options.rowsRaw.length) {
                raw.add(", ")
                options.rowsRaw.forEach(function (part, i) {
                    raw.add(i > 0 ? separator : "").add(part)
                })
            }
            return raw
        }

        function joinsRaw(options) {
            return options && options.joinsRaw ? options.joinsRaw : ""
        }

        function merge(destination) {
            for (var i = 1; i < arguments.length; ++i) {
                var source = arguments[i]
                if (source === null || source === undefined)
                    continue
                for (var name in source)
                    destination[name] = source[name]
            }
            return destination
        }

        function dereference(reference) {
            return merge({}, reference)
        }

        // Each call's options over a fresh copy of the defaults, so that no
        // call's options stay in the model.
        function setUpOptions(options) {
            if (options && options.ignoreDefaults)
                return options
            return merge({}, _top.defaultOptions, options)
        }

        function getRelation(obj, prop) {
            var relation = p.relation(prop)
            return { "key": relation.myKey, "value": obj[prop][relation.polyKey ? relation.polyKey : relation.theirKey] }
        }

        function includeObject(result, includes) {
            includes.forEach(function (name) {
                if (typeof result[name] !== "function")
                    return
                var related = result[name]()
                if (related)
                    result[name] = related
            })
            return result
        }

        function flattenObject(result, flattens) {
            if (!result)
                return result
            for (var name in flattens) {
                if (typeof result[name] !== "function")
                    continue
                var related = result[name]()
                if (related)
                    result[name] = Sql.member(related, flattens[name])
            }
            return result
        }

        // One related-row index per name, all read before any row changes.
        function includeAll(rows, includes) {
            var indexes = includes.map(function (name) { return selectIn(name, rows, {}) })
            includes.forEach(function (name, i) {
                var myKey = relation(name).myKey
                rows.forEach(function (row) {
                    if (row[myKey])
                        row[name] = indexes[i][String(row[myKey])]
                })
            })
            return rows
        }

        function flattenAll(rows, flattens) {
            var indexes = {}
            for (var name in flattens)
                indexes[name] = selectIn(name, rows, {})
            for (name in flattens) {
                var myKey = relation(name).myKey
                rows.forEach(function (row) {
                    var related = row[myKey] ? indexes[name][String(row[myKey])] : undefined
                    if (related)
                        row[name] = Sql.member(related, flattens[name])
                })
            }
            return rows
        }

        function flattenAllBooleans(rows, checkRelations) {
            var key = _top.primaryKey
            var rowKeys = rows.map(function (row) { return row[key] ? String(row[key]) : "" })
            for (var name in checkRelations) {
                var target = relation(relation(name).relation)
                var checkValue = targetKey(checkRelations[name].relation, target.theirKey)
                var matches = {}
                Sql.chunks(rowKeys, Sql.listRoom(1)).forEach(function (keys) {
                    var s = Sql.statement("SELECT t." + key + " FROM " + _top.table + " as t INNER JOIN "
                                          + target.bridgeTable + " as b ON t." + key + " = b." + _top.table + "_" + key
                                          + " WHERE t." + key + " IN ").bindList(keys)
                        .add(" AND b." + target.foreignTable + "_" + target.theirKey + " IN ").bindList([checkValue])
                        .add(" AND t.deleted_at IS NULL AND b.deleted_at IS NULL;")
                    local().query(s.text, s.values).forEach(function (match) {
                        matches[String(match[key])] = true
                    })
                })
                rows.forEach(function (row) {
                    if (row[key])
                        row[name] = matches.hasOwnProperty(String(row[key]))
                })
            }
            return rows
        }

        // The live related rows of every row's key, by the text of their key.
        function selectIn(key, rows, hash) {
            var related = relation(key)
            var keys = rows.map(function (row) { return row[related.myKey] })
            Sql.chunks(keys, Sql.listRoom(0)).forEach(function (piece) {
                var s = Sql.statement("SELECT f.* FROM " + related.foreignTable + " as f WHERE f." + related.theirKey
                                      + " IN ").bindList(piece).add(" AND f.deleted_at IS NULL;")
                local().query(s.text, s.values).forEach(function (row) {
                    hash[String(row[related.theirKey])] = row
                })
            })
            return hash
        }

        // The relation of that name; a name the model does not declare fails.
        function relation(name) {
            if (!_top.relations || !(name in _top.relations))
                throw new TypeError("tpresets::TModel(" + _top.table + "): no relation " + name)
            return _top.relations[name]
        }

        // The key of a target given as a row or as the key itself.
        function targetKey(value, keyName) {
            if (value === null)
                throw new TypeError("tpresets::TModel(" + _top.table + "): no target to relate")
            return typeof value === "object" ? value[keyName] : value
        }

        function join(table, alias, myKey, otherColumn) {
            return "\n LEFT JOIN " + table + " as " + alias + "\n        ON t." + myKey + " = " + alias + "." + otherColumn
                + " "
        }

        // The condition "t.key operator value" with a checked column and operator.
        function comparison(key, operator, value) {
            return Sql.statement(" AND t." + Sql.checkName(key, "column") + " " + Sql.checkOperator(operator) + " ")
                .bind(value)
        }

        // The statements storing obj: key updates, the record, bridge rows.
        function creationStatements(obj) {
            var key = obj[_top.primaryKey]
            var columns = []
            var values = []
            var keyUpdates = []
            var bridges = []
            for (var name in obj) {
                var value = obj[name]
                if (typeof value !== "object" || value === null) {
                    columns.push(Sql.checkName(name, "column"))
                    values.push(Sql.sqlValue(value))
                } else if (Array.isArray(value)) {
                    if (value.length === 0)
                        continue
                    var related = relation(name)
                    if (related.bridgeTable) {
                        bridges = bridges.concat(StoreSql.insertStatements(related.bridgeTable,
                            [_top.table + "_" + _top.primaryKey, related.foreignTable + "_" + related.theirKey],
                            value.map(function (element) { return [key, element[related.theirKey]] })))
                    } else {
                        value.forEach(function (element) {
                            keyUpdates.push(Sql.statement("UPDATE " + related.foreignTable + " SET " + related.theirKey + " = ")
                                .bind(key).add(", updated_at = CURRENT_TIMESTAMP WHERE guid = ").bind(element.guid).add(";")
                                .entry())
                        })
                    }
                } else {
                    var pair = getRelation(obj, name)
                    columns.push(pair.key)
                    values.push(Sql.sqlValue(pair.value))
                }
            }
            return keyUpdates.concat(StoreSql.insertStatements(_top.table, columns, [values]), bridges)
        }

        // Stores obj after the leading statements, all in one transaction;
        // the stored record, or false (logged) when anything failed.
        function store(obj, leading) {
            if (!obj.guid && _top.primaryKey === "guid")
                obj.guid = TUtils.jsonGuid()
            var statements
            try {
                statements = leading.concat(creationStatements(obj))
            } catch (error) {
                console.log("ERROR: tpresets::TModel::createBase(" + _top.table + ") refused: ", error.message)
                return false
            }
            if (!local().queryBatch(statements))
                return false
            return _top.castToObject(_top.find(obj[_top.primaryKey]))
        }

        // A new group key and the statement that writes its key row.
        function groupKey() {
            var guid = TUtils.jsonGuid()
            return { "guid": guid,
                     "statement": Sql.statement("INSERT INTO " + _top.morphInfo.table + " (guid) VALUES (").bind(guid).add(");")
                         .entry() }
        }

        // The create of a model whose records hang on a key table: the key
        // row and the record in one transaction.
        function createInGroup(obj) {
            var group = groupKey()
            obj[_top.morphInfo.column] = group.guid
            return store(obj, [group.statement])
        }

        // The rows of a finder's statement; a long IN list runs in pieces.
        function listRows(frame, key, list, order, sort) {
            var pieces = Sql.chunks(list, Sql.listRoom(frame.values.length))
            var rows = []
            pieces.forEach(function (piece) {
                var s = Sql.statement(frame.text, frame.values).add(" AND t." + key + " IN ").bindList(piece)
                    .add(order).add(";")
                rows = rows.concat(local().query(s.text, s.values))
            })
            return pieces.length > 1 && sort ? Sql.sortRows(rows, sort) : rows
        }

        // "UPDATE target SET fixed column = user, ..., updated_at WHERE keyColumn
        // IN listed" for the rows that the user or nobody created.
        function markStatement(target, fixed, userColumns, keyColumn, listed, userGuid) {
            var s = Sql.statement("UPDATE " + target + " SET " + fixed)
            userColumns.forEach(function (column) {
                s.add(column + " = ").bind(userGuid).add(", ")
            })
            return s.add("updated_at = CURRENT_TIMESTAMP WHERE " + keyColumn + " IN ").add(listed)
                .add(" AND (created_by = ").bind(userGuid).add(" OR created_by IS NULL);").entry()
        }

        // The model rows listed by guid, as a subquery of one of their columns.
        function listedRows(column, pks) {
            return Sql.statement("(SELECT t." + column + " FROM " + _top.table + " as t WHERE t.guid IN ").bindList(pks)
                .add(")")
        }

        function shareStatements(pks, userGuid) {
            var owner = ["shared_by", "created_by", "updated_by"]
            var marker = ["shared_by", "updated_by"]
            var statements = [markStatement(_top.table, "", owner, "guid", Sql.statement().bindList(pks), userGuid)]
            var bridgeColumn = _top.table + "_" + _top.primaryKey
            Object.keys(_top.relations || {}).sort().forEach(function (name) {
                var r = _top.relations[name]
                if (r.type === "belongsToMany") {
                    statements.push(markStatement(r.bridgeTable, "", owner, bridgeColumn, listedRows(_top.primaryKey, pks),
                                                  userGuid))
                    // Only rows still linked are carried along: a detached link publishes nothing.
                    if (r.foreignTable !== "user") {
                        var linked = Sql.statement("(SELECT b." + r.foreignTable + "_" + r.theirKey + " FROM " + r.bridgeTable
                                                   + " as b WHERE b." + bridgeColumn + " IN ")
                            .add(listedRows(_top.primaryKey, pks)).add(" AND b.deleted_at IS NULL)")
                        statements.push(markStatement(r.foreignTable, "", marker, r.theirKey, linked, userGuid))
                    }
                } else if (r.type === "morphTo") {
                    statements.push(markStatement(r.foreignTable, "", marker, r.theirKey, listedRows(r.myKey, pks), userGuid))
                    // The group table and its key column from "<table>_<key>".
                    var split = r.theirKey.lastIndexOf("_")
                    if (split > 0) {
                        statements.push(markStatement(r.theirKey.substring(0, split), "", marker, r.theirKey.substring(split + 1),
                                                      listedRows(r.myKey, pks), userGuid))
                    }
                }
            })
            return statements
        }
    }

    function create(obj) {
        return createBase(obj)
    }

    function createBase(obj) {
        return p.store(obj, [])
    }

    function update(value, obj) {
        var assignments = []
        var s = Sql.statement("UPDATE " + table + " SET ")
        try {
            for (var name in obj) {
                var member = obj[name]
                var pair = typeof member === "object" && member !== null ? p.getRelation(obj, name)
                                                                          : { "key": name, "value": member }
                assignments.push(Sql.statement(Sql.checkName(pair.key, "column") + " = ").bind(pair.value))
            }
        } catch (error) {
            console.log("ERROR: tpresets::TModel::update(" + table + ") refused: ", error.message)
            throw error
        }
        assignments.forEach(function (assignment, i) {
            s.add(i > 0 ? ", " : "").add(assignment)
        })
        s.add(", updated_at = CURRENT_TIMESTAMP WHERE " + primaryKey + " = ").bind(value).add(";")
        return p.local().query(s.text, s.values)
    }

    function share(pks, userGuid) {
        if (!Array.isArray(pks))
            throw new TypeError("tpresets::TModel::share(): the keys are no list")
        if (!p.local().queryBatch(p.shareStatements(pks, userGuid)))
            throw new Error("tpresets::TModel::share(" + table + "): nothing was shared")
    }

    function unShare(pks, userGuid) {
        if (!Array.isArray(pks))
            throw new TypeError("tpresets::TModel::unShare(): the keys are no list")
        var s = p.markStatement(table, "shared_by = NULL, ", ["updated_by"], "guid", Sql.statement().bindList(pks), userGuid)
        p.local().query(s.statement, s.values)
    }

    function deleteItem(value) {
        var s = Sql.statement("UPDATE " + table + " SET deleted_at = CURRENT_TIMESTAMP, updated_at = CURRENT_TIMESTAMP WHERE "
                              + primaryKey + " = ").bind(value).add(";")
        return p.local().query(s.text, s.values)
    }

    function touch(value) {
        var s = Sql.statement("UPDATE " + table + " SET updated_at = CURRENT_TIMESTAMP WHERE " + primaryKey + " = ")
            .bind(value).add(";")
        return p.local().query(s.text, s.values)
    }

    function all(options) {
        var s = getSelect(options).add(sort(options)).add(";")
        return castToObject(p.local().query(s.text, s.values), options)
    }

    function find(value, options) {
        var s = getSelect(options).add(" AND t." + primaryKey + " = ").bind(value).add(" LIMIT 1;")
        return castToObject(p.local().queryOne(s.text, s.values), options)
    }

    function findOrCreate(value) {
        return undefined
    }

    // A refused column or operator fails as a rejected statement does: false.
    function whereOne(key, operator, value, options) {
        var condition
        try {
            condition = p.comparison(key, operator, value)
        } catch (refused) {
            console.log("ERROR: tpresets::TModel::whereOne(" + table + ") refused: ", refused.message)
            return false
        }
        try {
            var s = getSelect(options).add(condition).add(" LIMIT 1;")
            return castToObject(p.local().queryOne(s.text, s.values), options)
        } catch (error) {
            console.log("ERROR: tpresets::TModel::whereOne(): exception: ", error.message)
            throw error
        }
    }

    function whereAll(key, operator, value, options) {
        var condition = p.comparison(key, operator, value)
        var s = getSelect(options).add(condition).add(sort(options)).add(";")
        return castToObject(p.local().query(s.text, s.values), options)
    }

    // Condition fragments are code of the table models, never outside text.
    function whereRaw(statement, options) {
        var s = getSelect(options).add(" AND ").add(statement).add(" LIMIT 1;")
        return castToObject(p.local().query(s.text, s.values), options)
    }

    function whereIn(key, values, options) {
        if (!Array.isArray(values))
            throw new TypeError("tpresets::TModel::whereIn(): the values are no list")
        var order = sort(options)
        var texts = values.length === 0 ? [""] : values.map(function (value) {
            return value === null || value === undefined ? "" : String(value)
        })
        var rows = p.listRows(getSelect(options), Sql.checkName(key, "column"), texts, order, options && options.sort)
        return castToObject(rows, options)
    }

    function contains(value) {
        return !!find(value)
    }

    function castToObject(obj, options) {
        var effective = p.setUpOptions(options)
        if (!obj)
            return obj
        if (Array.isArray(obj)) {
            for (var i = 0; i < obj.length; ++i)
                obj[i] = p.merge(p.dereference(relations), obj[i])
            if (effective.include)
                obj = p.includeAll(obj, effective.include)
            if (effective.load && effective.flatten)
                obj = p.flattenAll(obj, effective.flatten)
            if (effective.checkRelations)
                obj = p.flattenAllBooleans(obj, effective.checkRelations)
            return obj
        }
        var result = p.merge(p.dereference(relations), obj)
        if (effective.include)
            result = p.includeObject(result, effective.include)
        if (effective.load && effective.flatten)
            result = p.flattenObject(result, effective.flatten)
        return result
    }

    function load(objects, options) {
        if (!options)
            options = {}
        options.load = true
        return castToObject(objects, options)
    }

    // A new key row of the key table; its guid, or false when it was not written.
    function morph() {
        var group = p.groupKey()
        return p.local().queryBatch([group.statement]) ? group.guid : false
    }

    function fetch(tableName, key, value) {
        var s = Sql.statement("SELECT * FROM " + tableName + " WHERE " + key + " = ").bind(value)
            .add(" AND deleted_at IS NULL LIMIT 1;")
        return p.local().queryOne(s.text, s.values)
    }

    function fetchAll(tableName, key, value) {
        var s = Sql.statement("SELECT * FROM " + tableName + " WHERE " + key + " = ").bind(value)
            .add(" AND deleted_at IS NULL;")
        return p.local().query(s.text, s.values)
    }

    // The relation builders return the callable with its descriptor merged
    // onto it; the operations carry their relation's name and their type.
    function hasOne(foreignTable, theirKey, myKey) {
        theirKey = p.orGuid(theirKey)
        myKey = p.orGuid(myKey)
        return p.merge(function () {
            return fetch(foreignTable, theirKey, this[myKey])
        }, { "type": "hasOne", "foreignTable": foreignTable, "myKey": myKey, "theirKey": theirKey })
    }

    function belongsTo(foreignTable, myKey, theirKey) {
        theirKey = p.orGuid(theirKey)
        myKey = p.orGuid(myKey)
        return p.merge(function () {
            return fetch(foreignTable, theirKey, this[myKey])
        }, { "type": "belongsTo", "foreignTable": foreignTable, "myKey": myKey, "theirKey": theirKey })
    }

    function morphTo(foreignTable, myKey, theirKey) {
        theirKey = p.orGuid(theirKey)
        myKey = p.orGuid(myKey)
        return p.merge(function () {
            var s = Sql.statement("SELECT f.* FROM " + foreignTable + " as f INNER JOIN " + table + " as t ON t." + myKey
                                  + " = f." + theirKey + " WHERE t." + primaryKey + " = ").bind(this[primaryKey])
                .add(" AND f.deleted_at IS NULL LIMIT 1;")
            return p.local().queryOne(s.text, s.values)
        }, { "type": "morphTo", "foreignTable": foreignTable, "myKey": myKey, "theirKey": theirKey, "polyKey": theirKey })
    }

    function morphToMany(foreignTable, bridgeTable, theirKey) {
        theirKey = p.orGuid(theirKey)
        return p.merge(function () {
            var s = Sql.statement("SELECT f.* FROM " + foreignTable + " as f INNER JOIN " + bridgeTable + " as b ON b."
                                  + theirKey + " = f." + theirKey + " WHERE b." + table + "_" + primaryKey + " = ")
                .bind(this[primaryKey]).add(" LIMIT 1;")
            return p.local().queryOne(s.text, s.values)
        }, { "type": "morphToMany", "foreignTable": foreignTable, "bridgeTable": bridgeTable, "theirKey": theirKey,
             "polyKey": theirKey, "myKey": table + "_" + primaryKey })
    }

    function morphParents(tables, theirKey) {
        theirKey = p.orGuid(theirKey)
        return p.merge(function () {
            var columns = []
            var joins = ""
            tables.forEach(function (entry, i) {
                entry.myKey = p.orGuid(entry.myKey)
                columns.push("t" + i + "." + entry.myKey + " as " + entry.tableName + "_" + entry.theirKey)
                joins += " LEFT OUTER JOIN " + entry.tableName + " as t" + i + " ON t" + i + "." + entry.theirKey + " = t."
                    + theirKey
            })
            var s = Sql.statement("SELECT " + columns.join(", ") + " FROM " + table + " as t" + joins + " WHERE t." + theirKey
                                  + " = ").bind(this[theirKey]).add(" LIMIT 1;")
            return p.local().queryOne(s.text, s.values)
        }, { "type": "morphParents", "tables": tables, "theirKey": theirKey })
    }

    function hasMany(foreignTable, theirKey, myKey) {
        theirKey = p.orGuid(theirKey)
        myKey = p.orGuid(myKey)
        return p.merge(function () {
            return fetchAll(foreignTable, theirKey, this[myKey])
        }, { "type": "hasMany", "foreignTable": foreignTable, "myKey": myKey, "theirKey": theirKey })
    }

    function hasManyThrough(foreignTable, throughRelation, theirKey, throughKey) {
        return p.merge(function () {
            var through = p.relation(throughRelation)
            var s = Sql.statement("SELECT f.* FROM " + through.foreignTable + " as tt INNER JOIN " + foreignTable + " as f ON tt."
                                  + theirKey + " = f." + throughKey + " WHERE " + through.theirKey + " = ")
                .bind(this[primaryKey]).add(" AND f.deleted_at IS NULL;")
            return p.local().query(s.text, s.values)
        }, { "type": "hasManyThrough", "foreignTable": foreignTable, "theirKey": theirKey,
             "throughRelation": throughRelation, "throughKey": throughKey })
    }

    function belongsToMany(foreignTable, bridgeTable, myKey, theirKey) {
        theirKey = p.orGuid(theirKey)
        myKey = p.orGuid(myKey)
        return p.merge(function () {
            var s = Sql.statement("SELECT " + foreignTable + ".* FROM " + foreignTable + " INNER JOIN " + bridgeTable + " ON "
                                  + foreignTable + "." + theirKey + " = " + bridgeTable + "." + foreignTable + "_" + theirKey
                                  + " WHERE " + bridgeTable + "." + table + "_" + myKey + " = ").bind(this[myKey]).add(";")
            return p.local().query(s.text, s.values)
        }, { "type": "belongsToMany", "foreignTable": foreignTable, "bridgeTable": bridgeTable, "myKey": myKey,
             "theirKey": theirKey })
    }

    function intersects(foreignTable, bridgeTable, otherTable, myKey, theirKey, otherKey) {
        theirKey = p.orGuid(theirKey)
        myKey = p.orGuid(myKey)
        otherKey = p.orGuid(otherKey)
        return p.merge(function () {
            var foreignColumn = foreignTable + "_" + theirKey
            var s = Sql.statement("SELECT ot." + otherKey + " as " + otherTable + ", bt." + foreignColumn + " as " + foreignColumn
                                  + " FROM " + table + " as pt INNER JOIN " + bridgeTable + " as bt ON pt." + primaryKey
                                  + " = bt." + table + "_" + primaryKey + " INNER JOIN " + otherTable + " as ot ON bt."
                                  + otherTable + "_" + otherKey + " = ot." + otherKey + " WHERE pt." + primaryKey + " = ")
                .bind(this[primaryKey]).add(";")
            return p.local().query(s.text, s.values)
        }, { "type": "intersects", "foreignTable": foreignTable, "bridgeTable": bridgeTable, "otherTable": otherTable,
             "myKey": myKey, "theirKey": theirKey, "otherKey": otherKey })
    }

    function intersectsThrough(foreignTable, bridgeTable, otherTable, myKey, theirKey, otherKey) {
        theirKey = p.orGuid(theirKey)
        myKey = p.orGuid(myKey)
        otherKey = p.orGuid(otherKey)
        return p.merge(function (secondKey) {
            var s = Sql.statement("SELECT ft.* FROM " + foreignTable + " as ft INNER JOIN " + bridgeTable + " as bt ON ft."
                                  + theirKey + " = bt." + foreignTable + "_" + theirKey + " WHERE bt." + table + "_"
                                  + primaryKey + " = ").bind(this[primaryKey])
                .add(" AND bt." + otherTable + "_" + otherKey + " = ").bind(secondKey).add(" LIMIT 1;")
            return p.local().queryOne(s.text, s.values)
        }, { "type": "intersectsThrough", "foreignTable": foreignTable, "bridgeTable": bridgeTable,
             "otherTable": otherTable, "myKey": myKey, "theirKey": theirKey, "otherKey": otherKey })
    }

    function attach(relation) {
        return p.merge(function (checkValue) {
            var r = p.relation(relation)
            var s = Sql.statement("INSERT OR REPLACE INTO " + r.bridgeTable + " (" + table + "_" + primaryKey + ", "
                                  + r.foreignTable + "_" + r.theirKey + ") VALUES (").bind(this[r.myKey]).add(", ")
                .bind(p.targetKey(checkValue, r.theirKey)).add(");")
            return p.local().query(s.text, s.values)
        }, { "relation": relation, "type": "attach" })
    }

    function attachIntersection(relation) {
        return p.merge(function (checkValue, otherCheckValue) {
            var r = p.relation(relation)
            var s = Sql.statement("INSERT OR REPLACE INTO " + r.bridgeTable + " (" + table + "_" + primaryKey + ", "
                                  + r.foreignTable + "_" + r.theirKey + ", " + r.otherTable + "_" + r.otherKey + ") VALUES (")
                .bind(this[r.myKey]).add(", ").bind(p.targetKey(checkValue, r.theirKey)).add(", ")
                .bind(p.targetKey(otherCheckValue, r.otherKey)).add(");")
            return p.local().query(s.text, s.values)
        }, { "relation": relation, "type": "attachIntersection" })
    }

    function detach(relation) {
        return p.merge(function (checkValue) {
            var r = p.relation(relation)
            var s = Sql.statement("UPDATE " + r.bridgeTable + " SET deleted_at = CURRENT_TIMESTAMP, updated_at = CURRENT_TIMESTAMP"
                                  + " WHERE " + table + "_" + r.myKey + " = ").bind(this[r.myKey])
                .add(" AND " + r.foreignTable + "_" + r.theirKey + " = ").bind(p.targetKey(checkValue, r.theirKey)).add(";")
            return p.local().query(s.text, s.values)
        }, { "relation": relation, "type": "detach" })
    }

    // A failed count answers false.
    function checkRelation(relation) {
        return p.merge(function (checkValue) {
            var r = p.relation(relation)
            var s = Sql.statement("SELECT COUNT(*) as count FROM " + r.bridgeTable + " WHERE " + table + "_" + r.myKey + " = ")
                .bind(this[r.myKey]).add(" AND " + r.foreignTable + "_" + r.theirKey + " = ")
                .bind(p.targetKey(checkValue, r.theirKey)).add(" AND deleted_at IS NULL;")
            var counted = p.local().queryOne(s.text, s.values)
            return !!counted && counted.count > 0
        }, { "relation": relation, "type": "checkRelation" })
    }

    function sync(relation) {
        return function (things) {
            if (things.length === 0)
                return {}
            if (typeof things[0] === "object") {
                for (var i = 0; i < things.length; ++i)
                    things[i] = things[i].guid
            }
            var r = p.relation(relation)
            if (r.bridgeTable)
                return { "broken": "broken" }
            var s = Sql.statement("UPDATE " + r.foreignTable + " SET " + r.theirKey + " = ").bind(this[r.myKey])
                .add(" WHERE guid IN ").bindList(things).add(";")
            return p.local().query(s.text, s.values)
        }
    }

    function makeSqlVariable(v) {
        return Sql.sqlValue(v)
    }

    function getSelect(options) {
        var effective = p.setUpOptions(options)
        var frame = Sql.statement("\n    SELECT " + p.rows(effective)).add(p.rowsRaw(effective))
        var joins = ""
        var counter = 0
        for (var name in effective.flatten) {
            var flattened = p.relation(name)
            var alias = "t" + counter++
            frame.add(p.separator + alias + "." + effective.flatten[name] + " as " + name)
            joins += p.join(flattened.foreignTable, alias, flattened.myKey, flattened.theirKey)
        }
        for (name in effective.join) {
            var bridged = p.relation(name)
            joins += p.join(bridged.bridgeTable, effective.join[name], bridged.myKey, table + "_" + bridged.myKey)
        }
        return frame.add("\n      FROM " + table + " as t ").add(joins).add(p.joinsRaw(effective))
            .add("\n     " + (effective.showDeleted ? "WHERE 1" : "WHERE t.deleted_at IS NULL") + " ")
    }

    function sort(options) {
        if (!options || !options.sort)
            return ""
        Sql.checkSort(options.sort)
        return "\n  ORDER BY " + options.sort.sortBy + " COLLATE NOCASE " + options.sort.direction
    }
}
