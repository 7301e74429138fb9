import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TPresets 1.0
import TPresetsTest 1.0

// Model objects: loading, includes, flattening and relation flags, the
// relations themselves on the seeded resources and textures, and the
// favourite marks, on the store that the start-up built.
TestCase {
    name: "ModelLoading"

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

    TModelResource {
        id: resources
    }

    TModelTextureCategoryGroup {
        id: groups
    }

    TModelTexture {
        id: textures
    }

    TModelUser {
        id: users
    }

    // Declarations the table models do not have.
    TModel {
        id: spare
        table: "resource"
        relations: ({
            "pairs": intersects("resourceExtension", "resource_extension_type", "resourceType", "", "uid", "uid"),
            "texture": hasOne("texture", "image_guid", "resource_type_guid"),
            "owner": belongsTo("texture", "resource_type_guid", "image_guid"),
            "moveTextures": sync("textureList"),
            "textureList": hasMany("texture", "image_guid", "resource_type_guid"),
            "markExtension": attachIntersection("pairs")
        })
    }

    readonly property string brushResource: "e626558c-77dc-4b33-b795-ca2642b2ed21"
    readonly property string brushTexture: "d7ad9eba-3e01-4016-acbb-e2cd4c0610b6"
    readonly property string guest: "0e2b0bd6-4054-403a-901f-02a93427e164"
    readonly property string maker: "c2edfc8a-db0f-47ec-afae-e3b43cf332ad"
    readonly property string factoryPreset: "8af1d220-a527-4a97-8bd1-c555187f7916"

    function cleanup() {
        [
            "DELETE FROM preset WHERE module_uid = 'TTest';",
            "DELETE FROM favorite_preset WHERE preset_guid LIKE 'test-%' OR preset_guid = '" + factoryPreset + "';",
            "DELETE FROM user WHERE guid LIKE 'test-%';",
            "DELETE FROM pack WHERE guid LIKE 'test-%';",
            "DELETE FROM resource_extension_type WHERE resource_guid = '" + brushResource + "' AND resourceType_uid = 'original';"
        ].forEach(function (statement) { facade.local.query(statement) })
    }

    function test_merge_and_dereference() {
        var destination = { "a": 1, "b": 2 }
        var list = [1]
        compare(presets.p.merge(destination, { "a": 3, "l": list }, null, { "a": 4, "b": undefined }), destination)
        compare(destination.a, 4)
        verify(destination.hasOwnProperty("b") && destination.b === undefined, "a member without value overwrites")
        verify(destination.l === list, "shallow")
        var copy = presets.p.dereference(destination)
        copy.a = 5
        compare(destination.a, 4)
        verify(copy.l === list)
        compare(JSON.stringify(presets.p.dereference(null)), "{}")
    }

    function test_castToObject() {
        compare(presets.castToObject(undefined), undefined)
        compare(presets.castToObject(null), null)
        var empty = []
        verify(presets.castToObject(empty) === empty)
        var row = { "guid": "test-x", "created_by": null, "name": "a column" }
        var object = presets.castToObject(row, { "ignoreDefaults": true })
        verify(object !== row)
        compare(row.author, undefined, "the row gains nothing")
        compare(typeof object.author, "function")
        compare(object.name, "a column", "a column hides the relation")
    }

    function test_flatten_needs_load() {
        var rows = [{ "guid": factoryPreset, "name_guid": presets.find(factoryPreset).name_guid, "created_by": maker }]
        var cast = presets.castToObject(rows.map(function (r) { return presets.p.dereference(r) }))
        compare(typeof cast[0].name, "function", "flatten without load does nothing in memory")
        compare(cast[0].author.username, "Zanther", "the default include")
        compare(presets.load(rows.map(function (r) { return presets.p.dereference(r) }))[0].name, "Harbour Morning")
        var options = { "ignoreDefaults": true, "flatten": { "name": "en_us" } }
        compare(presets.load(rows, options)[0].name, "Harbour Morning", "a member that differs only in case")
        compare(options.load, true, "load marks the caller's options")
        compare(typeof rows[0].author, "function", "ignoreDefaults: no default include")
    }

    function insertFixture() {
        facade.local.query("INSERT INTO user (guid, username) VALUES ('test-k', 'the user'), ('test-gone', 'gone');")
        facade.local.query("UPDATE user SET deleted_at = CURRENT_TIMESTAMP WHERE guid = 'test-gone';")
        facade.local.query("INSERT INTO pack (guid, name_guid, description_guid, module_uid) VALUES ('test-k', 'n', 'd', 'TTest');")
        facade.local.query("INSERT INTO preset (guid, params, parentNode_guid, name_guid, description_guid, module_uid, created_by,"
                           + " pack_guid) VALUES ('test-p1', '{}', 'x', 'x', 'x', 'TTest', 'test-k', 'test-k'),"
                           + " ('test-p2', '{}', 'x', 'x', 'x', 'TTest', 'test-k', NULL),"
                           + " ('test-p3', '{}', 'x', 'x', 'x', 'TTest', 'test-gone', NULL),"
                           + " ('test-p4', '{}', 'x', 'x', 'x', 'TTest', '', NULL);")
    }

    function test_include_for_a_list() {
        insertFixture()
        var rows = presets.whereAll("module_uid", "=", "TTest", { "ignoreDefaults": true, "include": ["author", "pack"],
                                                                  "sort": { "sortBy": "guid", "direction": "asc" } })
        compare(rows[0].author.username, "the user")
        compare(rows[0].pack.module_uid, "TTest", "equal keys of two relations: each its own row")
        verify(rows[0].author === rows[1].author, "the same key: the same object")
        compare(typeof rows[1].pack, "function", "an empty key keeps the accessor")
        compare(rows[2].author, undefined, "a soft-deleted row is never included")
        compare(typeof rows[3].author, "function", "so does an empty text")
        var flags = presets.load(rows, { "ignoreDefaults": true, "checkRelations": { "favoritedByUser": { "relation": "test-k" } } })
        compare(flags.map(function (r) { return r.favoritedByUser }), [false, false, false, false])
    }

    function test_flags_skip_soft_deleted_rows() {
        insertFixture()
        facade.local.query("INSERT INTO favorite_preset (user_guid, preset_guid, deleted_at) VALUES ('test-k', 'test-p1', NULL),"
                           + " ('test-k', 'test-p2', CURRENT_TIMESTAMP), ('test-k', 'test-p3', NULL);")
        facade.local.query("UPDATE preset SET deleted_at = CURRENT_TIMESTAMP WHERE guid = 'test-p3';")
        var rows = [{ "guid": "test-p1" }, { "guid": "test-p2" }, { "guid": "test-p3" }, { "guid": "" }]
        var user = { "guid": "test-k", "username": "the user" }
        presets.load(rows, { "ignoreDefaults": true, "checkRelations": { "favoritedByUser": { "relation": user } } })
        compare(rows.slice(0, 3).map(function (r) { return r.favoritedByUser }), [true, false, false])
        compare(typeof rows[3].favoritedByUser, "function", "a row without key keeps the operation")
    }

    function test_many_rows_give_the_result_of_few() {
        facade.local.query("INSERT INTO user (guid, username) VALUES ('test-k', 'the user');")
        facade.local.query("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
                           + "INSERT INTO preset (guid, params, parentNode_guid, name_guid, description_guid, module_uid, created_by) "
                           + "SELECT 'test-big-' || i, '{}', '053d4087-9958-4222-9429-935d1329ca0c', 'x', 'x', 'TTest', "
                           + "CASE WHEN i % 3 = 0 THEN 'test-k' ELSE NULL END FROM n;")
        facade.local.query("INSERT INTO favorite_preset (user_guid, preset_guid) SELECT 'test-k', guid FROM preset "
                           + "WHERE module_uid = 'TTest' AND CAST(substr(guid, 10) AS INTEGER) % 7 = 0;")
        var stored = facade.local.query("SELECT * FROM preset WHERE module_uid = 'TTest' ORDER BY rowid;")
        function described(count) {
            var rows = presets.load(stored.slice(0, count).map(presets.p.dereference), {
                "ignoreDefaults": true, "include": ["author"], "flatten": { "parentNode": "type" },
                "checkRelations": { "favoritedByUser": { "relation": "test-k" } } })
            return rows.map(function (r) {
                return [r.guid, r.author ? r.author.username : "-", r.parentNode, r.favoritedByUser].join(" ")
            })
        }
        var all = described(40000)
        compare(all.length, 40000)
        compare(all.slice(0, 100), described(100))
        compare(all.filter(function (d) { return / the user /.test(d) }).length, 13333)
        compare(all.filter(function (d) { return / true$/.test(d) }).length, 5714)
        compare(all.filter(function (d) { return d.indexOf(" Sprite ") < 0 }).length, 0)
    }

    function test_one_object_passes() {
        var resource = resources.find(brushResource)
        compare(resource.extensions.map(function (r) { return r.uid }).sort(), [".json", "_thumb.png", "normal.png"])
        compare(resource.types.length, 3, "included by the defaults")
        var texture = textures.find(brushTexture)
        compare(texture.image.guid, brushResource)
        compare(texture.name, "type01")
        compare(texture.author, "Zanther")
        var bare = users.find("no-such-user")
        compare(bare, undefined)
        var user = users.castToObject({ "guid": "test-nobody" }, { "include": ["presets", "favorite_presets"] })
        compare(user.presets, [], "an empty list replaces the accessor")
        var object = presets.castToObject({ "guid": "test-nothing", "created_by": "nobody" }, { "include": ["author"] })
        compare(typeof object.author, "function", "nothing found keeps the accessor")
    }

    function test_relations_on_the_seeded_resources() {
        var resource = resources.find(brushResource)
        compare(resource.getExtension("thumbnail").uid, "_thumb.png")
        compare(resource.getType("_thumb.png").uid, "thumbnail")
        compare(resource.getExtension("original"), undefined)
        compare(resource.getExtension(), undefined)
        compare(resource.parent().texture_image_guid, brushTexture)
        compare(resource.parent().preset_image_guid, null)
        var own = spare.find(brushResource)
        compare(own.pairs().map(function (r) { return r.resourceType + ">" + r.resourceExtension_uid }).sort(),
                ["json>.json", "normal>normal.png", "thumbnail>_thumb.png"])
        compare(own.texture().guid, brushTexture)
        compare(own.owner().guid, brushTexture, "hasOne and belongsTo alike")
        compare(own.textureList().length, 1)
        compare(spare.relations.pairs.myKey, "guid")
        own.markExtension("_thumb.png", { "uid": "original" })
        compare(resource.getExtension("original").uid, "_thumb.png")
        compare(spare.relations.moveTextures.call(own, []), {})
        compare(spare.relations.moveTextures.relation, undefined)
        var group = groups.find("VelarteBrushes")
        compare(group.textures().length, 17, "a group's textures through its categories")
        compare(group.categories().length, 1)
        compare(groups.castToObject({ "uid": "no-group" }).textures(), [])
    }

    function test_favourite_marks() {
        var preset = presets.find(factoryPreset)
        var user = users.find(guest)
        compare(presets.relations.favoritedByUser.relation, "userFavorite")
        compare(presets.relations.favoritedByUser.type, "checkRelation")
        compare(preset.unFavoriteUser(user), [], "nothing to remove")
        verify(!preset.favoritedByUser(guest))
        preset.favoriteUser(user)
        preset.favoriteUser(guest)
        verify(preset.favoritedByUser(user))
        verify(!preset.favoritedByUser(maker), "another user's mark")
        var links = "favorite_preset WHERE preset_guid = '" + factoryPreset + "'"
        compare(facade.local.queryOne("SELECT COUNT(*) AS n FROM " + links).n, 1)
        preset.unFavoriteUser(guest)
        verify(!preset.favoritedByUser(user))
        compare(facade.local.queryOne("SELECT COUNT(*) AS n FROM " + links + " AND deleted_at IS NOT NULL").n, 1)
        compare(preset.userFavorite().length, 1, "belongsToMany lists a removed link")
        preset.favoriteUser(user)
        verify(preset.favoritedByUser(user))
        compare(facade.local.queryOne("SELECT COUNT(*) AS n FROM " + links + " AND deleted_at IS NULL").n, 1)
        var thrown = false
        try {
            preset.favoriteUser(null)
        } catch (error) {
            thrown = true
        }
        verify(thrown, "a null target")
        var syncUser = presets.sync("userFavorite")
        compare(syncUser.call(preset, [{ "guid": guest }]), { "broken": "broken" })
        var things = [{ "guid": "test-a" }, { "guid": "test-b" }]
        spare.relations.moveTextures.call(spare.find(brushResource), things)
        compare(things, ["test-a", "test-b"])
    }
}
