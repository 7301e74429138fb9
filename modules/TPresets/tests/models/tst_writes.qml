import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TPresets 1.0
import TPresetsTest 1.0

// Creation, update, soft delete, touch and sharing, on the store that the
// start-up built, with rows of their own.
TestCase {
    name: "ModelWrites"

    TDatabaseInterface {
        id: facade
    }

    QtObject {
        id: tDatabase
        property var local: facade.local
    }

    TModelPreset {
        id: presets
    }

    TModelUser {
        id: users
    }

    TModelModule {
        id: modules
    }

    TModelInternationalString {
        id: strings
    }

    TModelResource {
        id: resources
    }

    // A preset model with a relation whose tables do not exist.
    TModel {
        id: brokenPresets
        table: "preset"
        relations: ({
            "categories": belongsToMany("presetCategory", "preset_category"),
            "zombies": belongsToMany("zombie", "preset_zombie")
        })
    }

    readonly property string other: "test-other-user"
    readonly property string me: "test-me"

    function presetRow(guid, extra) {
        var row = { "guid": guid, "params": "{}", "parentNode_guid": "p", "name_guid": "test-name-" + guid,
                    "description_guid": "d", "module_uid": "TTest" }
        for (var k in extra)
            row[k] = extra[k]
        return row
    }

    function count(sql) {
        return facade.local.queryOne("SELECT COUNT(*) AS n FROM " + sql).n
    }

    function snapshot() {
        return ["preset", "preset_category", "string_type", "internationalString", "resource_type", "resource", "user"]
            .map(function (table) { return table + ":" + count(table) }).join(" ")
    }

    function column(table, guid, name) {
        return facade.local.queryOne("SELECT " + name + " AS v FROM " + table + " WHERE guid = ?", [guid]).v
    }

    function cleanup() {
        [
            "DELETE FROM preset WHERE module_uid = 'TTest';",
            "DELETE FROM preset_category WHERE preset_guid LIKE 'test-%';",
            "DELETE FROM favorite_preset WHERE preset_guid LIKE 'test-%';",
            "DELETE FROM presetCategory WHERE guid LIKE 'test-%';",
            "DELETE FROM internationalString WHERE guid LIKE 'test-%';",
            "DELETE FROM string_type WHERE guid LIKE 'test-%';",
            "DELETE FROM user WHERE guid LIKE 'test-%';",
            "DELETE FROM module WHERE uid = 'TTestModule';"
        ].forEach(function (statement) { facade.local.query(statement) })
    }

    function test_creation_with_a_new_guid_and_bridge_rows() {
        var obj = presetRow(undefined, { "favorite": true, "pack_guid": null,
                                         "categories": [{ "guid": "test-c1" }, { "guid": "test-c2" }], "textures": [] })
        delete obj.guid
        var created = presets.create(obj)
        verify(/^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/.test(obj.guid), "a new guid in obj")
        compare(created.guid, obj.guid)
        compare(created.favorite, 1, "booleans are stored as 1 or 0")
        compare(created.pack_guid, null)
        compare(typeof created.categories, "function", "the model object carries the relations")
        compare(facade.local.query("SELECT presetCategory_guid AS c FROM preset_category WHERE preset_guid = ? ORDER BY c",
                                   [obj.guid]).map(function (r) { return r.c }), ["test-c1", "test-c2"])
        presets.create(presetRow(obj.guid, { "categories": [{ "guid": "test-c3" }] }))
        compare(count("preset_category WHERE preset_guid = '" + obj.guid + "'"), 3, "earlier links are kept")
        facade.local.query("DELETE FROM preset_category WHERE preset_guid = ?", [obj.guid])
        facade.local.query("DELETE FROM preset WHERE guid = ?", [obj.guid])
    }

    function test_creation_replaces_and_revives() {
        presets.create(presetRow("test-revive", { "favorite": 1, "className": "Old" }))
        presets.deleteItem("test-revive")
        compare(presets.find("test-revive"), undefined)
        var revived = presets.create(presetRow("test-revive", {}))
        compare(revived.deleted_at, null)
        compare(revived.favorite, 0, "unnamed columns take their defaults again")
        compare(revived.className, null)
    }

    function test_creation_of_related_objects_and_key_updates() {
        facade.local.query("INSERT INTO user (guid, username) VALUES (?, 'other');", [other])
        var name = strings.createEnglish("Named")
        var obj = presetRow("test-related", { "author": { "guid": other }, "name": name })
        delete obj.name_guid
        var created = presets.create(obj)
        compare(created.created_by, other)
        compare(created.name_guid, name.string_type_guid)
        compare(created.name, "Named", "flattened by the defaults")
        compare(created.author.username, "other", "included by the defaults")
        users.create({ "guid": me, "username": "me", "presets": [{ "guid": "test-related" }] })
        compare(column("preset", "test-related", "created_by"), me, "a list without bridge moves the foreign key")
        compare(users.create({ "guid": "test-u-fail", "username": null, "presets": [{ "guid": "test-related" }] }), false)
        compare(column("preset", "test-related", "created_by"), me, "the key update went back with the failed record")
        var module = modules.create({ "uid": "TTestModule" })
        compare(module.uid, "TTestModule")
        compare(module.guid, undefined, "no guid on a uid-keyed model")
    }

    function test_failing_creation_writes_nothing_data() {
        return [
            { tag: "no such column", obj: presetRow("test-fail", { "nosuch": 1, "categories": [{ "guid": "test-c1" }] }) },
            { tag: "element without a key", obj: presetRow("test-fail", { "categories": ["test-c1"] }) },
            { tag: "not a plain name", obj: presetRow("test-fail", { "guid) VALUES ('x'); --": 1 }) },
            { tag: "undeclared list relation", obj: presetRow("test-fail", { "friends": [{ "guid": "x" }] }) },
            { tag: "NOT NULL column", obj: presetRow("test-fail", { "categories": [{ "guid": "test-c1" }], "params": null }) }
        ]
    }

    function test_failing_creation_writes_nothing(data) {
        var before = snapshot()
        compare(presets.create(data.obj), false)
        compare(snapshot(), before)
    }

    function test_failing_group_create_writes_nothing() {
        var before = snapshot()
        compare(resources.create({ "storageUrl": "x/", "nosuch": 1 }), false)
        compare(strings.create({ "en_US": "x", "guid": "test-s", "string_type_guid": "ignored", "no column": 1 }), false)
        compare(snapshot(), before)
        var resource = resources.create({ "storageUrl": "x/", "resource_type_guid": "given" })
        verify(resource.resource_type_guid !== "given", "a fresh group key")
        compare(count("resource_type WHERE guid = '" + resource.resource_type_guid + "'"), 1)
        facade.local.query("DELETE FROM resource WHERE guid = ?", [resource.guid])
        var empty = strings.createEnglish("")
        compare(empty.en_US, "")
        compare(count("string_type WHERE guid = '" + empty.string_type_guid + "'"), 1)
        var first = strings.morph()
        var second = strings.morph()
        verify(first !== second)
        compare(count("string_type WHERE guid IN ('" + first + "', '" + second + "')"), 2)
    }

    function test_update_data() {
        return [
            { tag: "true", obj: { "favorite": true }, column: "favorite", stored: 1 },
            { tag: "false", obj: { "favorite": false }, column: "favorite", stored: 0 },
            { tag: "null", obj: { "pack_guid": null }, column: "pack_guid", stored: null },
            { tag: "quotes", obj: { "className": "it's \"x\"" }, column: "className", stored: "it's \"x\"" },
            { tag: "empty text", obj: { "params": "" }, column: "params", stored: "" },
            { tag: "relation", obj: { "author": { "guid": "test-author" } }, column: "created_by", stored: "test-author" }
        ]
    }

    function test_update(data) {
        presets.create(presetRow("test-upd", { "pack_guid": "k" }))
        facade.local.query("UPDATE preset SET updated_at = '2000-01-01 00:00:00', deleted_at = '2001-01-01 00:00:00' WHERE guid = 'test-upd'")
        compare(presets.update("test-upd", data.obj), [])
        compare(column("preset", "test-upd", data.column), data.stored)
        verify(column("preset", "test-upd", "updated_at") > "2001", "updated_at is stamped")
        compare(column("preset", "test-upd", "deleted_at"), "2001-01-01 00:00:00", "a deleted row is updated as it is")
    }

    function test_update_refusals() {
        presets.create(presetRow("test-upd", {}))
        var refused = [{ "x = 1, params": "y" }, { "nosuch": 1 }, { "friends": { "guid": "x" } }]
        refused.forEach(function (obj) {
            var thrown = false
            try {
                presets.update("test-upd", obj)
            } catch (error) {
                thrown = true
            }
            verify(thrown, JSON.stringify(obj))
        })
        compare(column("preset", "test-upd", "params"), "{}")
        presets.update("test-upd", { "updated_at": "1999-01-01 00:00:00" })
        verify(column("preset", "test-upd", "updated_at") > "2001", "the time wins over a member")
        compare(presets.update("no-such", { "favorite": 1 }), [])
    }

    function test_delete_and_touch() {
        presets.create(presetRow("test-del", {}))
        facade.local.query("UPDATE preset SET updated_at = '2000-01-01 00:00:00' WHERE guid = 'test-del'")
        presets.touch("test-del")
        verify(column("preset", "test-del", "updated_at") > "2001")
        compare(column("preset", "test-del", "deleted_at"), null)
        presets.deleteItem("test-del")
        facade.local.query("UPDATE preset SET deleted_at = '2000-01-01 00:00:00' WHERE guid = 'test-del'")
        presets.deleteItem("test-del")
        verify(column("preset", "test-del", "deleted_at") > "2001", "the second delete stamps again")
        compare(count("preset WHERE guid = 'test-del'"), 1, "the row stays")
    }

    function shareFixture() {
        facade.local.query("INSERT INTO user (guid, username) VALUES (?, 'me'), (?, 'other');", [me, other])
        presets.create(presetRow("test-share-1", {}))
        presets.create(presetRow("test-share-2", { "created_by": other }))
        facade.local.query("INSERT INTO presetCategory (guid, name_guid, module_uid, created_by) VALUES "
                           + "('test-c1', 'n', 'TTest', NULL), ('test-c2', 'n', 'TTest', NULL), ('test-c3', 'n', 'TTest', ?);", [other])
        facade.local.query("INSERT INTO preset_category (preset_guid, presetCategory_guid, created_by) VALUES "
                           + "('test-share-1', 'test-c1', NULL), ('test-share-1', 'test-c2', ?), ('test-share-1', 'test-c3', NULL);", [other])
        facade.local.query("INSERT INTO string_type (guid) VALUES ('test-name-test-share-1');")
        facade.local.query("INSERT INTO internationalString (guid, string_type_guid, en_US, created_by) VALUES "
                           + "('test-s1', 'test-name-test-share-1', 'a', NULL), ('test-s2', 'test-name-test-share-1', 'b', ?);", [other])
        facade.local.query("INSERT INTO favorite_preset (user_guid, preset_guid) VALUES (?, 'test-share-1');", [other])
    }

    function sharedBy(table, where) {
        return facade.local.query("SELECT shared_by AS s FROM " + table + " WHERE " + where + " ORDER BY rowid")
            .map(function (r) { return r.s })
    }

    function test_share_and_unshare() {
        shareFixture()
        presets.share(["test-share-1", "test-share-2"], me)
        compare(sharedBy("preset", "guid LIKE 'test-share-%'"), [me, null], "another user's preset is not marked")
        compare(column("preset", "test-share-1", "created_by"), me)
        compare(column("preset", "test-share-2", "created_by"), other)
        compare(sharedBy("preset_category", "preset_guid = 'test-share-1'"), [me, null, me])
        compare(sharedBy("presetCategory", "guid LIKE 'test-c%'"), [me, me, null], "the bridge's owner does not matter")
        compare(column("presetCategory", "test-c1", "created_by"), null)
        compare(sharedBy("internationalString", "guid IN ('test-s1', 'test-s2')"), [me, null])
        compare(sharedBy("string_type", "guid = 'test-name-test-share-1'"), [me])
        compare(sharedBy("favorite_preset", "preset_guid = 'test-share-1'"), [me])
        compare(facade.local.queryOne("SELECT public AS p FROM user WHERE guid = ?", [me]).p, 0)
        verify(column("preset", "test-share-1", "updated_at") !== null)

        presets.unShare(["test-share-1"], me)
        compare(sharedBy("preset", "guid = 'test-share-1'"), [null])
        compare(column("preset", "test-share-1", "created_by"), me)
        compare(sharedBy("presetCategory", "guid = 'test-c1'"), [me], "related rows stay shared")
        presets.share([], me)
    }

    function test_share_passes_over_detached_links() {
        shareFixture()
        facade.local.query("INSERT INTO presetCategory (guid, name_guid, module_uid) VALUES ('test-c4', 'n', 'TTest');")
        facade.local.query("INSERT INTO preset_category (preset_guid, presetCategory_guid, deleted_at) VALUES "
                           + "('test-share-1', 'test-c4', CURRENT_TIMESTAMP);")
        presets.share(["test-share-1"], me)
        compare(sharedBy("presetCategory", "guid IN ('test-c1', 'test-c4')"), [me, null])
    }

    function test_failing_share_changes_nothing() {
        shareFixture()
        var thrown = false
        try {
            brokenPresets.share(["test-share-1"], me)
        } catch (error) {
            thrown = true
        }
        verify(thrown)
        compare(sharedBy("preset", "guid = 'test-share-1'"), [null])
        compare(sharedBy("preset_category", "preset_guid = 'test-share-1'"), [null, null, null])
        thrown = false
        try {
            presets.share("test-share-1", me)
        } catch (error) {
            thrown = true
        }
        verify(thrown, "the keys must be a list")
    }
}
