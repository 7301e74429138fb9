import QtQuick 2.5
import QtTest 1.1

// Categories and packs with their pseudo entries, the gallery's preset query
// and the name search, over four presets of the tests' module.
TestCase {
    name: "PresetQueries"

    PresetFixture {
        id: fx
    }

    property var controller: fx.controller
    property var saved: ({})

    readonly property var all: ({ "text": "All" })

    function save(name, categories, packs, favorite, createdAt) {
        var guid = controller.savePreset(name, "", "{}", "", "", categories, packs, favorite)
        fx.rows("UPDATE preset SET created_at = ? WHERE guid = ?;", [createdAt, guid])
        saved[name] = guid
        return guid
    }

    // apple Pie: no creator, category Sweet, pack Starter, my live favourite
    // link; Banana: mine, favourite; cherry: another's, shared, not local,
    // downloaded by me and (deleted) by the other; Crab Cake: no creator, my
    // favourite link deleted; a deleted preset and one of another module.
    function initTestCase() {
        fx.clear()
        fx.addCategory("test-cat-sweet", "Sweet")
        fx.addCategory("test-cat-effects", "My Effects")
        fx.addPack("test-pack-starter", "Starter")
        save("apple Pie", ["test-cat-sweet"], ["test-pack-starter"], false, "2020-01-01 00:00:00")
        fx.login()
        save("Banana", [], [], true, "2021-01-01 00:00:00")
        fx.logout()
        var cherry = save("cherry", [], [], false, "2019-01-01 00:00:00")
        fx.rows("UPDATE preset SET local = 0, created_by = ?, shared_by = ? WHERE guid = ?;", [fx.other.guid, fx.other.guid, cherry])
        fx.rows("INSERT INTO download_preset (preset_guid, user_guid, deleted_at) VALUES (?, ?, NULL), (?, ?, CURRENT_TIMESTAMP);",
                [cherry, fx.me.guid, cherry, fx.other.guid])
        var crab = save("Crab Cake", [], [], false, "2022-01-01 00:00:00")
        fx.rows("INSERT INTO favorite_preset (user_guid, preset_guid, deleted_at) VALUES (?, ?, NULL), (?, ?, CURRENT_TIMESTAMP);",
                [fx.me.guid, saved["apple Pie"], fx.me.guid, crab])
        controller.deletePreset(save("Gone pie", [], [], true, "2023-01-01 00:00:00"))
        fx.database.module_uid = "TVelarte"
        controller.savePreset("apple elsewhere", "", "{}", "", "", [], [], true)
        fx.database.module_uid = fx.moduleUid
    }

    function cleanupTestCase() {
        fx.rows("DELETE FROM download_preset WHERE preset_guid IN (SELECT p.guid FROM preset AS p JOIN internationalString AS s"
                + " ON s.string_type_guid = p.name_guid WHERE s.en_US = 'apple elsewhere');")
        fx.rows("DELETE FROM preset WHERE guid IN (SELECT p.guid FROM preset AS p JOIN internationalString AS s"
                + " ON s.string_type_guid = p.name_guid WHERE s.en_US = 'apple elsewhere');")
        fx.clear()
    }

    function init() {
        fx.logout()
    }

    function names(presets) {
        return presets.map(function (p) { return p.name })
    }

    function test_categories_and_packs() {
        compare(controller.getCategories(true).slice(0, 3), [{ "text": "All" }, { "text": "My Effects" }, { "text": "Favorite" }])
        compare(controller.getCategories(false).map(function (c) { return c.text }).sort(), ["My Effects", "Sweet"])
        compare(controller.getPresetPacks(true), [{ "text": "All" }, { "guid": "test-pack-starter", "text": "Starter" }])
        compare(controller.getCategoriesForPreset(saved["apple Pie"]), [{ "guid": "test-cat-sweet", "name": "Sweet" }])
        compare(controller.getCategoriesForPreset(saved["Banana"]), [])
        fx.database.module_uid = "TNoSuchModule"
        compare(controller.getCategories(true), [{ "text": "All" }, { "text": "My Effects" }, { "text": "Favorite" }])
        compare(controller.getPresetPacks(false), [])
        fx.database.module_uid = fx.moduleUid
    }

    function test_query_data() {
        var sweet = { "guid": "test-cat-sweet", "text": "Sweet" }
        var starter = { "guid": "test-pack-starter", "text": "Starter" }
        var everyone = ["apple Pie", "Banana", "cherry", "Crab Cake"]
        return [
            { tag: "all by name ignoring case", names: everyone },
            { tag: "(Z-A)", sort: "(Z-A)", names: everyone.slice().reverse() },
            { tag: "New", sort: "New", names: ["Crab Cake", "Banana", "apple Pie", "cherry"] },
            { tag: "Local without a user", community: "Local", names: ["apple Pie", "Banana", "Crab Cake"] },
            { tag: "Local with a user", user: true, community: "Local", names: everyone },
            { tag: "Community", community: "Community", names: ["cherry"] },
            { tag: "unknown community", community: "Elsewhere", names: everyone },
            { tag: "My Effects without a user", category: { "text": "My Effects" }, names: ["apple Pie", "Crab Cake"] },
            { tag: "My Effects with a user", user: true, category: { "text": "My Effects" },
              names: ["apple Pie", "Banana", "Crab Cake"] },
            { tag: "a real category named My Effects", category: { "guid": "test-cat-effects", "text": "My Effects" },
              names: ["apple Pie", "Crab Cake"] },
            { tag: "Favorite without a user", category: { "text": "Favorite" }, names: ["Banana"] },
            { tag: "Favorite with a user", user: true, category: { "text": "Favorite" }, names: ["apple Pie", "Banana"] },
            { tag: "real category", category: sweet, names: ["apple Pie"] },
            { tag: "pack", pack: starter, names: ["apple Pie"] },
            { tag: "pack All with a guid", pack: { "guid": "test-pack-starter", "text": "All" }, names: everyone },
            { tag: "search ignores case", search: "PIE", names: ["apple Pie"] },
            { tag: "search without double quotes", search: "a\"b", names: ["Crab Cake"] },
            { tag: "search with an apostrophe", search: "it's", names: [] },
            { tag: "no pack", pack: null, names: [] },
            { tag: "no category", category: undefined, names: [] }
        ]
    }

    function test_query(data) {
        if (data.user)
            fx.login()
        var pack = "pack" in data ? data.pack : all
        var category = "category" in data ? data.category : all
        var found = controller.getPresets(pack, category, data.community || "Both", data.sort || "(A-Z)", data.search || "")
        compare(names(found), data.names)
    }

    function test_downloads_order() {
        var found = controller.getPresets(all, all, "Both", "Downloads", "")
        compare(names(found).slice(0, 2), ["cherry", "Banana"])
        compare(found[0].downloads, 2, "deleted download rows count")
    }

    function test_favourite_marks_only_with_a_user() {
        var found = controller.getPresets(all, all, "Both", "(A-Z)", "")
        verify(found.every(function (p) { return typeof p.favoritedByUser === "function" }), "only the link check")
        fx.login()
        found = controller.getPresets(all, all, "Both", "(A-Z)", "")
        compare(found.map(function (p) { return p.favoritedByUser }), [true, true, false, false])
    }

    function test_caller_options_win() {
        var found = controller.getPresets(all, all, "Both", "(A-Z)", "", { "sort": { "direction": "DESC" } })
        compare(names(found), ["Crab Cake", "cherry", "Banana", "apple Pie"])
    }

    function test_full_text_search() {
        compare(controller.fullTextSearch(""), [])
        compare(names(controller.fullTextSearch("an")), ["Banana"])
        compare(names(controller.fullTextSearch("a")), ["apple Pie", "Banana", "Crab Cake"])
        compare(typeof controller.fullTextSearch("an")[0].favoritedByUser, "function")
        fx.login()
        compare(controller.fullTextSearch("an")[0].favoritedByUser, true)
    }
}
