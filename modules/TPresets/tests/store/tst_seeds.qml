import QtQuick 2.5
import QtTest 1.1
import TPresets 1.0

// The rows the seeds write, their markers, the guid book, and a second start.
TestCase {
    name: "StoreSeeds"

    readonly property string maker: "c2edfc8a-db0f-47ec-afae-e3b43cf332ad"

    TDatabase {
        id: store
    }

    Component {
        id: secondStore
        TDatabase {}
    }

    TSeed {
        id: bookSeed
        guidBook: ["g1", "g2"]
    }

    TSeed {
        id: brokenSeed
        key: "test_broken_seed"
        local: store
        queries: ["INSERT OR REPLACE INTO module (uid) VALUES ('TBrokenSeed');", "INSERT INTO nowhere VALUES (1);"]
    }

    TSeed {
        id: emptySeed
        key: "test_empty_seed"
        local: store
    }

    function count(sql, values) {
        return store.query(sql, values)[0].n
    }

    function test_seed_markers() {
        var keys = store.query("SELECT name FROM migration WHERE batch = 1 ORDER BY name").map(function (r) { return r.name })
        ;["2016_04_13_161758_seed_initial_tables", "2016_04_13_161806_seed_velarte_brushes",
          "2016_04_13_161822_seed_velarte_canvases", "2016_06_01_0541415_seed_velarte_last_applied",
          "2016_04_13_161908_seed_velarte_v110_presets", "2016_05_11_113023_seed_light_flare_presets",
          "2016_06_06_135710_seed_user_admin"].forEach(function (key) {
            verify(keys.indexOf(key) >= 0, key)
        })
    }

    function test_fixed_rows_data() {
        return [
            { tag: "machine", sql: "SELECT COUNT(*) AS n FROM machine", n: 1 },
            { tag: "modules", sql: "SELECT COUNT(*) AS n FROM module WHERE uid IN ('TLumora', 'TVelarte', 'TOmbriel', 'TLightFlare')", n: 4 },
            { tag: "accounts", sql: "SELECT COUNT(*) AS n FROM user WHERE (guid = 'c2edfc8a-db0f-47ec-afae-e3b43cf332ad' AND username = 'Zanther') OR (guid = '0e2b0bd6-4054-403a-901f-02a93427e164' AND username = 'guest')", n: 2 },
            { tag: "resource kinds", sql: "SELECT COUNT(*) AS n FROM resourceType WHERE uid IN ('encrypted', 'thumbnail', 'original', 'json', 'normal')", n: 5 },
            { tag: "node types", sql: "SELECT COUNT(*) AS n FROM nodeType WHERE (guid = '053d4087-9958-4222-9429-935d1329ca0c' AND type = 'Sprite') OR (guid = 'be890437-24d3-4a4d-aa34-885a40a2140a' AND type = '')", n: 2 },
            { tag: "flare categories", sql: "SELECT COUNT(*) AS n FROM presetCategory WHERE module_uid = 'TLightFlare'", n: 6 },
            { tag: "packs", sql: "SELECT COUNT(*) AS n FROM pack", n: 3 },
            { tag: "admin", sql: "SELECT COUNT(*) AS n FROM user_permission WHERE user_guid = 'c2edfc8a-db0f-47ec-afae-e3b43cf332ad' AND userPermission_uid = 'admin'", n: 1 },
            { tag: "brush variants", sql: "SELECT COUNT(*) AS n FROM resource_extension_type e JOIN resource r ON r.guid = e.resource_guid WHERE r.storageUrl = 'brush/'", n: 51 },
            { tag: "canvas variants", sql: "SELECT COUNT(*) AS n FROM resource_extension_type e JOIN resource r ON r.guid = e.resource_guid WHERE r.storageUrl = 'canvas/'", n: 142 },
            { tag: "water drops", sql: "SELECT COUNT(*) AS n FROM texture t JOIN internationalString i ON i.string_type_guid = t.name_guid WHERE t.guid = '2cefd28d-e3b4-4686-a0f9-fdf145a7a8f6' AND i.en_US = 'Water Drops 01'", n: 1 }
        ]
    }

    function test_fixed_rows(data) {
        compare(count(data.sql), data.n)
    }

    function texturesOf(group) {
        return store.query("SELECT t.guid AS guid, t.image_guid AS image, i.en_US AS name, r.guid AS resource, t.created_by AS creator "
                           + "FROM texture t JOIN textureCategory c ON c.guid = t.textureCategory_guid "
                           + "JOIN internationalString i ON i.string_type_guid = t.name_guid "
                           + "JOIN resource r ON r.resource_type_guid = t.image_guid "
                           + "WHERE c.textureCategoryGroup_uid = ? ORDER BY t.rowid", [group])
    }

    function test_brushes_and_canvases() {
        var brushes = texturesOf("VelarteBrushes")
        compare(brushes.length, 17)
        compare(brushes[0], { guid: "d7ad9eba-3e01-4016-acbb-e2cd4c0610b6", image: "3647d70c-2a2a-43eb-be4c-1e7f9a0afa75",
                              name: "type01", resource: "e626558c-77dc-4b33-b795-ca2642b2ed21", creator: maker })
        compare(brushes[16].name, "type17")
        compare(brushes[16].resource, "0bd6f8d1-a48a-4415-ae9a-9356fc18a235")
        var canvases = texturesOf("VelarteCanvases")
        compare(canvases.length, 71)
        compare(canvases[0], { guid: "d5d3b5a4-ed23-4651-b990-60dc452174f9", image: "a58a77c2-0655-4a1b-aa05-cbf12cc081dc",
                               name: "Angled Weave", resource: "7648351e-1332-4812-883b-4d8e92f49613", creator: maker })
        compare(canvases[6].guid, "7a71d431-4243-402b-8616-e83b389fb039")
        var planks = canvases.filter(function (c) { return c.name === "Wood Plank II" })
        compare(planks.map(function (c) { return c.guid }),
                ["213eccbe-7c5b-4646-90d0-c10815227110", "7982d0b1-96f9-4e74-96ba-1fe074f97037"])
        compare(planks.map(function (c) { return c.resource }),
                ["fc8e6bfb-4327-4ef5-b551-2aed2ce6ba13", "4669aef1-9c70-4dcf-bf7d-60b1b1c1c79c"])
    }

    function test_light_flare_presets() {
        var presets = store.query("SELECT p.guid, p.params, p.className, p.favorite, p.image_guid, n.en_US AS name, d.en_US AS description "
                                  + "FROM preset p JOIN internationalString n ON n.string_type_guid = p.name_guid "
                                  + "JOIN internationalString d ON d.string_type_guid = p.description_guid "
                                  + "WHERE p.module_uid = 'TLightFlare' ORDER BY p.rowid")
        compare(presets.map(function (p) { return p.name }), ["Rainbow", "Particles", "Rings", "Watch", "Sun", "Depths"])
        var elementCounts = [8, 9, 9, 11, 12, 11]
        presets.forEach(function (preset, i) {
            compare([preset.className, preset.favorite, preset.description], [null, 0, ""], preset.name)
            verify(preset.params.indexOf("'") < 0)
            var root = JSON.parse(preset.params)
            compare([root.className, root.text, root.version, root.blendMode, root.selInvert],
                    ["V2GroupRelativeToOnePxl", "Grouping Relative to One Pixel", 1, 10, true])
            compare(root.inputType, { "TImproc::InputType": 1 })
            compare(root._children_.length, elementCounts[i])
            compare(Object.keys(root), Object.keys(root).slice().sort(), "keys in alphabetical order")
            root._children_.forEach(function (element) {
                compare(element._children_, [])
                compare(Object.keys(element), Object.keys(element).slice().sort())
                verify(element.hasOwnProperty("scaleToSprite") && element.hasOwnProperty("x_offset"))
            })
        })
        compare(JSON.parse(presets[0].params)._children_.map(function (e) { return e.className }),
                ["V2NorthStar", "V2GlowDiscFading", "V2GlowDiscFading", "V2StreakCombo", "V2GlowDiscFading",
                 "V2GlowDiscFading", "V2LensTextureCombo", "V2LensTextureCombo"])
        compare(JSON.parse(presets[0].params).center, { x: 0.75, y: 0.18000000715255737 })
        compare(JSON.parse(presets[5].params).center, { x: 0.7289354517006716, y: 0.70385136532291 })
        compare(JSON.parse(presets[4].params)._children_[0].spikeNum, 14, "a class default")
    }

    function test_last_applied_row_is_soft_deleted() {
        var row = store.queryOne("SELECT params, deleted_at, deleted_by, className, version, module_uid FROM preset WHERE guid = ?",
                                 ["c564655c-8b88-4378-b35f-29c4d526ce6a"])
        compare([row.params, row.deleted_by, row.className, row.version, row.module_uid], ["", maker, "TVelarte", "200", "TVelarte"])
        verify(row.deleted_at !== null)
        compare(count("SELECT COUNT(*) AS n FROM preset WHERE guid = 'c564655c-8b88-4378-b35f-29c4d526ce6a' AND deleted_at IS NULL"), 0)
    }

    function test_guid_book() {
        bookSeed.guidBookCurrentIndex = 0
        compare([bookSeed.getGuid(), bookSeed.getGuid()], ["g1", "g2"])
        var thrown = ""
        try {
            bookSeed.getGuid()
        } catch (e) {
            thrown = e
        }
        compare(thrown, "Seeding Error :: The GuidBook provided was too small for the dataset.")
    }

    function test_failed_seed_leaves_nothing_and_runs_again() {
        brokenSeed.run()
        compare(count("SELECT COUNT(*) AS n FROM module WHERE uid = 'TBrokenSeed'"), 0, "its good statement was rolled back")
        verify(!store.alreadyRanMigration("test_broken_seed"), "not recorded")
        brokenSeed.queries = ["INSERT OR REPLACE INTO module (uid) VALUES ('TBrokenSeed');"]
        brokenSeed.run()
        verify(store.alreadyRanMigration("test_broken_seed"), "runs at the next try")
        store.query("DELETE FROM module WHERE uid = 'TBrokenSeed';")
        store.query("DELETE FROM migration WHERE name = 'test_broken_seed';")
    }

    function test_empty_seed_writes_its_marker() {
        emptySeed.run()
        compare(store.queryOne("SELECT batch FROM migration WHERE name = 'test_empty_seed'").batch, 1)
        store.query("DELETE FROM migration WHERE name = 'test_empty_seed';")
    }

    function test_second_start_writes_nothing() {
        var machine = store.queryOne("SELECT guid FROM machine").guid
        var audits = count("SELECT COUNT(*) AS n FROM audit")
        var migrations = count("SELECT COUNT(*) AS n FROM migration")
        var spy = createTemporaryObject(secondStore, null)
        compare(count("SELECT COUNT(*) AS n FROM audit"), audits)
        compare(count("SELECT COUNT(*) AS n FROM migration"), migrations)
        compare(store.queryOne("SELECT guid FROM machine").guid, machine)
    }
}
