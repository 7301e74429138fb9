import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TPresets 1.0
import TPresetsTest 1.0

// The operations of the table models over the seeded store: the gallery
// search, the name search, the last applied row, downloads, textures of a
// group, image variants, English texts and the remembered login.
TestCase {
    name: "TableModels"

    TDatabaseInterface {
        id: facade
    }

    // What the models use of the facade; the tests pick the module and the user.
    QtObject {
        id: tDatabase
        property var local: facade.local
        property string module_uid: "TTest"
        property QtObject user: QtObject {
            property var authed: null
        }
    }

    TModelPreset {
        id: presets
    }

    TModelTexture {
        id: textures
    }

    TModelResource {
        id: resources
    }

    TModelResourceExtension {
        id: extensions
    }

    TModelResourceType {
        id: types
    }

    TModelInternationalString {
        id: strings
    }

    readonly property var me: ({ "guid": "test-me", "username": "me" })
    readonly property string other: "test-other"
    readonly property var all: ({ "text": "All", "guid": "" })
    readonly property var byName: ({ "sort": { "sortBy": "name", "direction": "asc" } })

    // guid, name, created_by, local, favorite, shared_by, pack
    readonly property var fixture: [
        ["test-mine", "Mine 'quoted' \"x\"", "test-me", 0, 0, null, null],
        ["test-nobody", "Nobody", null, 1, 1, null, null],
        ["test-other-1", "Other", "test-other", 0, 0, "test-other", "test-pack"],
        ["test-noname", null, "test-other", 0, 0, null, null]
    ]

    function run(statement, values) {
        return facade.local.query(statement, values)
    }

    function init() {
        run("INSERT INTO user (guid, username) VALUES ('test-me', 'me'), ('test-other', 'other');")
        fixture.forEach(function (f) {
            run("INSERT INTO preset (guid, params, parentNode_guid, name_guid, description_guid, module_uid, created_by, local,"
                + " favorite, shared_by, pack_guid) VALUES (?, '{}', 'x', ?, 'x', 'TTest', ?, ?, ?, ?, ?);",
                [f[0], "test-n-" + f[0], f[2], f[3], f[4], f[5], f[6]])
            if (f[1] !== null)
                run("INSERT INTO internationalString (guid, string_type_guid, en_US) VALUES (?, ?, ?);", ["test-s-" + f[0], "test-n-" + f[0], f[1]])
        })
        run("INSERT INTO preset (guid, params, parentNode_guid, name_guid, description_guid, module_uid, deleted_at)"
            + " VALUES ('test-gone', '{}', 'x', 'test-n-test-nobody', 'x', 'TTest', CURRENT_TIMESTAMP);")
        run("INSERT INTO favorite_preset (user_guid, preset_guid, deleted_at) VALUES ('test-me', 'test-other-1', NULL),"
            + " ('test-other', 'test-other-1', NULL), ('test-me', 'test-mine', CURRENT_TIMESTAMP);")
        run("INSERT INTO download_preset (preset_guid, user_guid, deleted_at) VALUES ('test-mine', 'test-me', NULL),"
            + " ('test-other-1', 'test-other', CURRENT_TIMESTAMP);")
        run("INSERT INTO preset_category (preset_guid, presetCategory_guid) VALUES ('test-other-1', 'test-cat');")
        tDatabase.module_uid = "TTest"
        tDatabase.user.authed = null
    }

    function cleanup() {
        [
            "DELETE FROM preset WHERE module_uid = 'TTest';",
            "DELETE FROM internationalString WHERE guid LIKE 'test-%';",
            "DELETE FROM favorite_preset WHERE preset_guid LIKE 'test-%';",
            "DELETE FROM download_preset WHERE preset_guid LIKE 'test-%';",
            "DELETE FROM preset_category WHERE preset_guid LIKE 'test-%';",
            "DELETE FROM user WHERE guid LIKE 'test-%';",
            "DELETE FROM resource_extension_type WHERE resource_guid LIKE 'test-%';"
        ].forEach(function (statement) { run(statement) })
    }

    function guids(rows) {
        return rows.map(function (r) { return r.guid })
    }

    function test_searchPresets_data() {
        var category = function (text, guid) { return { "text": text, "guid": guid || "" } }
        return [
            { tag: "all", category: all, user: null, list: ["test-noname", "test-mine", "test-nobody", "test-other-1"] },
            { tag: "all with a user: once per preset", category: all, user: me,
              list: ["test-noname", "test-mine", "test-nobody", "test-other-1"] },
            { tag: "my effects", category: category("My Effects"), user: null, list: ["test-nobody"] },
            { tag: "my effects with a user", category: category("My Effects"), user: me, list: ["test-mine", "test-nobody"] },
            { tag: "favorite", category: category("Favorite"), user: null, list: ["test-nobody"] },
            { tag: "favorite with a user", category: category("Favorite"), user: me, list: ["test-nobody", "test-other-1"] },
            { tag: "a real category", category: category("Portraits", "test-cat"), user: me, list: ["test-other-1"] },
            { tag: "a pack", pack: { "text": "Pack", "guid": "test-pack" }, list: ["test-other-1"] },
            { tag: "pack All with a guid", pack: { "text": "All", "guid": "test-pack" },
              list: ["test-noname", "test-mine", "test-nobody", "test-other-1"] },
            { tag: "local", community: "Local", list: ["test-nobody"] },
            { tag: "local with a user", community: "Local", user: me, list: ["test-mine", "test-nobody"] },
            { tag: "community", community: "Community", list: ["test-other-1"] },
            { tag: "another community value", community: "Elsewhere",
              list: ["test-noname", "test-mine", "test-nobody", "test-other-1"] },
            { tag: "search", search: "oth", list: ["test-other-1"] },
            { tag: "search with quotes", search: "\"'quo\"ted'", user: me, list: ["test-mine"] },
            { tag: "only double quotes", search: "\"\"", list: ["test-mine", "test-nobody", "test-other-1"] },
            { tag: "search as statement text", search: "%' OR 1 = 1 --", list: [] }
        ]
    }

    function test_searchPresets(data) {
        var options = { "sort": byName.sort }
        var rows = presets.searchPresets(data.pack || all, data.category || all, data.user || null, data.community || "Both",
                                         data.search || "", options)
        compare(guids(rows), data.list)
        compare(options.joinsRaw, presets.creatorJoins, "the search's keys are written into the options")
    }

    function test_searchPresets_columns() {
        var rows = presets.searchPresets(all, all, me, "Both", "", { "sort": byName.sort })
        var other1 = rows[3]
        compare(other1.downloads, 1, "deleted downloads counted")
        compare(other1.user_favorite, 1)
        compare(rows[1].user_favorite, 0, "a removed mark")
        compare(rows[1].user_download, 1)
        compare(rows[1].name, "Mine 'quoted' \"x\"")
        compare(rows[1].author.username, "me", "the default include")
        compare(rows[1].created_by_admin, null)
    }

    function test_module_filter_and_the_last_applied_row() {
        tDatabase.module_uid = "TVelarte"
        var rows = presets.searchPresets(all, all, null, "Both", "", { "sort": byName.sort })
        compare(rows.length, 24)
        verify(guids(rows).indexOf(presets.lastAppliedGuid) < 0)
        verify(rows.every(function (r) { return r.created_by_admin === 1 }))
        compare(presets.fullTextSearch("", null, {}).length, 24)
        var record = "{\"className\":\"TVelarte\",\"note\":\"it's \\\"here\\\"\"}"
        presets.storeLastAppliedPreset(record)
        compare(run("SELECT params FROM preset WHERE guid = ?", [presets.lastAppliedGuid])[0].params, record)
        compare(facade.preset.getLastAppliedPreset().params, record, "the facade reads the soft-deleted row")
        facade.preset.storeLastAppliedPreset("{}")
        compare(facade.preset.getLastAppliedPreset().params, "{}")
        compare(facade.preset.getLastAppliedPresetGuid(), "c564655c-8b88-4378-b35f-29c4d526ce6a")
    }

    function test_fullTextSearch() {
        compare(guids(presets.fullTextSearch("Oth", null, { "sort": byName.sort })), ["test-other-1"])
        compare(guids(presets.fullTextSearch("'quoted' \"", null, {})), ["test-mine"])
        var withUser = presets.fullTextSearch("Oth", me, { "sort": byName.sort })
        compare(withUser.length, 2, "one row per joined favourite")
        compare(withUser.map(function (r) { return r.userFavorite }).sort(), [0, 1])
    }

    function test_download_twice_and_revive() {
        presets.download("test-other-1")
        compare(run("SELECT local FROM preset WHERE guid = 'test-other-1'")[0].local, 1)
        compare(run("SELECT COUNT(*) AS n FROM download_preset WHERE preset_guid = 'test-other-1'")[0].n, 1, "no user: no row")
        tDatabase.user.authed = me
        presets.download("test-other-1")
        presets.download("test-other-1")
        var downloads = "FROM download_preset WHERE preset_guid = 'test-other-1' AND user_guid = 'test-me'"
        compare(run("SELECT COUNT(*) AS n " + downloads)[0].n, 1)
        run("UPDATE download_preset SET deleted_at = CURRENT_TIMESTAMP WHERE preset_guid = 'test-other-1'")
        presets.download("test-other-1")
        compare(run("SELECT deleted_at, shared_by, created_by " + downloads)[0],
                { "deleted_at": null, "shared_by": "test-me", "created_by": "test-me" })
    }

    function test_textures_of_a_group_data() {
        return [
            { tag: "brushes", uid: "VelarteBrushes", count: 17, extension: "_thumb.png" },
            { tag: "unknown", uid: "NoGroup", count: 0 },
            { tag: "quoted", uid: "VelarteBrushes' OR '1' = '1", count: 0 }
        ]
    }

    function test_textures_of_a_group(data) {
        var rows = textures.getTexturesForCategoryGroup(data.uid)
        compare(rows.length, data.count)
        if (!data.count)
            return
        var names = rows.map(function (r) { return r.name })
        compare(names, names.slice().sort())
        compare(names[0], "type01")
        verify(rows.every(function (r) { return r.extension === data.extension && r.textureCategoryGroup === data.uid }))
        compare(rows[0].image.resource_type_guid, rows[0].image_guid, "the image included")
    }

    function test_addImageMeta() {
        var bridge = "FROM resource_extension_type WHERE resource_guid = 'test-res'"
        var meta = { "image": { "guid": "test-res" }, "extension": extensions.find("_thumb.png"), "type": types.find("thumbnail") }
        resources.addImageMeta(meta)
        compare(meta, { "image": "test-res", "extension": "_thumb.png", "type": "thumbnail" }, "keys in the caller's object")
        resources.addImageMeta({ "image": "test-res", "extension": ".png", "type": "original" })
        resources.addImageMeta({ "image": "test-res", "extension": ".png", "type": "original" })
        compare(run("SELECT resourceExtension_uid AS e, resourceType_uid AS t " + bridge + " ORDER BY e"),
                [{ "e": ".png", "t": "original" }, { "e": "_thumb.png", "t": "thumbnail" }])
        var thrown = false
        try {
            resources.addImageMeta({ "image": "test-res", "extension": ".png" })
        } catch (error) {
            thrown = true
        }
        verify(thrown, "a variant without a type")
    }

    function test_createEnglish() {
        var empty = strings.createEnglish("")
        compare(empty.en_US, "")
        var spaced = strings.createEnglish("  it's \"so\"  ")
        compare(spaced.en_US, "  it's \"so\"  ", "stored unchanged")
        verify(spaced.string_type_guid !== empty.string_type_guid)
        compare(run("SELECT COUNT(*) AS n FROM string_type WHERE guid IN (?, ?)", [empty.string_type_guid, spaced.string_type_guid])[0].n, 2)
        run("DELETE FROM internationalString WHERE guid IN (?, ?)", [empty.guid, spaced.guid])
    }
}
