import QtQuick 2.5
import QtTest 1.1
import TBase 1.0

// Saving presets with their links, the refused save, thumbnails and the
// hidden row of the last applied parameters.
TestCase {
    name: "PresetSaving"

    PresetFixture {
        id: fx
    }

    property var controller: fx.controller

    function init() {
        fx.clear()
        fx.addCategory("test-cat-1", "Warm")
        fx.addCategory("test-cat-2", "Cold")
        fx.addPack("test-pack-1", "Starter")
        fx.syncs = 0
    }

    function cleanupTestCase() {
        fx.clear()
    }

    function links(table, guid) {
        return fx.rows("SELECT * FROM " + table + " WHERE preset_guid = ? ORDER BY rowid;", [guid])
    }

    function test_saving_data() {
        return [
            { tag: "logged out, no links", user: false, favorite: false, categories: [], packs: [],
              flag: 0, pack: null, favourites: 0, downloads: 0 },
            { tag: "logged out, favourite, two categories", user: false, favorite: true,
              categories: ["test-cat-1", "test-cat-2"], packs: [""], flag: 1, pack: null, favourites: 0, downloads: 0 },
            { tag: "logged in, favourite, empty pack", user: true, favorite: true, categories: ["test-cat-2"],
              packs: [""], flag: 1, pack: null, favourites: 1, downloads: 1 },
            { tag: "logged in, one pack", user: true, favorite: false, categories: [], packs: ["test-pack-1"],
              flag: 0, pack: "test-pack-1", favourites: 0, downloads: 1 }
        ]
    }

    function test_saving(data) {
        if (data.user)
            fx.login()
        var guid = controller.savePreset("Golden Hour", "warm light", "{\"className\":\"TVelarte\"}", "", "",
                                         data.categories, data.packs, data.favorite)
        compare(guid.length, 36, "a new guid")
        compare(fx.syncs, 1)
        var row = fx.rows("SELECT p.*, s.en_US AS name, d.en_US AS description, n.type AS node FROM preset AS p"
                          + " JOIN internationalString AS s ON s.string_type_guid = p.name_guid"
                          + " JOIN internationalString AS d ON d.string_type_guid = p.description_guid"
                          + " JOIN nodeType AS n ON n.guid = p.parentNode_guid WHERE p.guid = ?;", [guid])[0]
        compare([row.name, row.description, row.node, row.params], ["Golden Hour", "warm light", "", "{\"className\":\"TVelarte\"}"])
        compare([row.version, row.className, row.module_uid], ["200", fx.moduleUid, fx.moduleUid])
        compare([row.favorite, row.local, row.pack_guid, row.image_guid], [data.flag, 1, data.pack, null])
        compare(row.created_by, data.user ? fx.me.guid : null)
        compare(links("preset_category", guid).map(function (l) { return l.presetCategory_guid }), data.categories)
        compare(links("favorite_preset", guid).length, data.favourites)
        compare(links("download_preset", guid).length, data.downloads)
        if (data.user)
            compare(links("download_preset", guid)[0].user_guid, fx.me.guid)
    }

    function test_saving_the_same_guid_twice_replaces_the_row() {
        var guid = TUtils.jsonGuid()
        compare(controller.savePreset("First", "", "{}", "", "", ["test-cat-1"], [], true, guid), guid)
        controller.updatePreset(guid, { "local": 0 })
        compare(fx.column("preset", guid, "local"), 0)
        compare(controller.savePreset("Second", "", "{\"v\":2}", "", "", ["test-cat-2"], [], false, guid), guid)
        compare(fx.count("preset", "guid = ?", [guid]), 1)
        compare([fx.column("preset", guid, "favorite"), fx.column("preset", guid, "local"), fx.column("preset", guid, "params")],
                [0, 1, "{\"v\":2}"], "unset columns are back at their defaults")
        compare(links("preset_category", guid).map(function (l) { return l.presetCategory_guid }), ["test-cat-1", "test-cat-2"],
                "old links stay, new ones are added")
        compare(fx.syncs, 2)
    }

    function test_a_refused_save_reports_and_leaves_nothing() {
        fx.login()
        var guid = TUtils.jsonGuid()
        compare(controller.savePreset("Broken", "", null, "", "", ["test-cat-1"], [], true, guid), "")
        compare(fx.syncs, 0, "no synchronisation")
        compare(fx.count("preset", "guid = ?", [guid]), 0)
        ;["preset_category", "favorite_preset", "download_preset"].forEach(function (table) {
            compare(links(table, guid).length, 0, table)
        })
    }

    function test_a_new_node_type_is_made_once() {
        var first = controller.savePreset("A", "", "{}", "test-node", "", [], [], false)
        var second = controller.savePreset("B", "", "{}", "test-node", "", [], [], false)
        compare(fx.count("nodeType", "type = 'test-node' AND deleted_at IS NULL"), 1)
        compare(fx.column("preset", first, "parentNode_guid"), fx.column("preset", second, "parentNode_guid"))
        fx.rows("DELETE FROM preset WHERE guid IN (?, ?);", [first, second])
        fx.rows("DELETE FROM nodeType WHERE type = 'test-node';")
    }

    function test_a_thumbnail_is_recorded_and_linked() {
        var meta = [{ "extension": "_thumb.jpg", "type": "thumbnail" }, { "extension": ".tx", "type": "original" }]
        var resource = controller.saveImage("presetThumbnail/", meta)
        compare(resource.storageUrl, "presetThumbnail/")
        compare(meta[0].image, resource.guid)
        compare(fx.rows("SELECT resourceExtension_uid AS e, resourceType_uid AS t FROM resource_extension_type"
                        + " WHERE resource_guid = ? ORDER BY rowid;", [resource.guid]),
                [{ "e": "_thumb.jpg", "t": "thumbnail" }, { "e": ".tx", "t": "original" }])
        var guid = controller.savePreset("With picture", "", "{}", "", resource.guid, [], [], false)
        compare(fx.column("preset", guid, "image_guid"), resource.resource_type_guid)
    }

    function test_the_hidden_last_applied_row() {
        compare(controller.getLastAppliedPreset().params, "", "empty before the first store")
        var text = "{\"className\":\"TVelarte\",\"title\":\"it's \\\"quoted\\\"\",\"x\":'single'}"
        controller.storeLastAppliedPreset(text)
        compare(controller.getLastAppliedPreset().params, text)
        compare(controller.getLastAppliedPreset().guid, controller.getLastAppliedPresetGuid())
        compare(controller.getLastAppliedPresetGuid(), "c564655c-8b88-4378-b35f-29c4d526ce6a")
        fx.database.module_uid = "TVelarte"
        var listed = controller.getPresets({ "text": "All" }, { "text": "All" }, "Both", "(A-Z)", "")
        verify(listed.length > 0, "the factory presets are listed")
        verify(listed.every(function (p) { return p.guid !== controller.getLastAppliedPresetGuid() }), "never listed")
        verify(controller.fullTextSearch("a").every(function (p) { return p.guid !== controller.getLastAppliedPresetGuid() }))
    }
}
