import QtQuick 2.5
import QtQuick.LocalStorage 2.0
import QtTest 1.1
import TBase 1.0
import TPresets 1.0

// The imports of the 1.x presets: the factory presets the plug-in carries,
// the guid book, tags, renamed canvases, and the user's presets.
TestCase {
    name: "StoreImports"

    readonly property string maker: "c2edfc8a-db0f-47ec-afae-e3b43cf332ad"
    readonly property string userKey: "2016_05_05_093125_seed_velarte_v110_user_presets"

    TDatabase {
        id: store
    }

    // A store stand-in for the factory import alone: the real textures, the
    // given 1.x rows, and the batch it would write.
    QtObject {
        id: fakeLocal
        property var legacyRows: []
        property var batches: []
        property QtObject storeFile: QtObject {
            function databaseExists(name) { return true }
        }
        function alreadyRanMigration(key) { return false }
        function query(statement, values) { return store.query(statement, values) }
        function queryLegacy(statement, name) { return legacyRows }
        function queryBatch(statements) { batches.push(statements); return true }
    }

    TSeedVelarteV110Presets {
        id: factoryImport
        key: "test_factory_import"
        local: fakeLocal
    }

    function count(sql, values) {
        return store.query(sql, values)[0].n
    }

    function legacyRows(n, tags) {
        var rows = []
        for (var i = 0; i < n; ++i)
            rows.push({ name: "P" + i, params: JSON.stringify({ "bg.canvas.texture": "basket-weave-1.png", "stroke.sets": "type03.json" }),
                        tags: tags || "'Modern'" })
        return rows
    }

    // The values of the batch statements writing a table, in order.
    function written(statements, table) {
        return [].concat.apply([], statements.filter(function (s) {
            return typeof s !== "string" && s.statement.indexOf("INTO \"" + table + "\"") > 0
        }).map(function (s) { return s.values }))
    }

    function test_factory_presets_in_store() {
        var presets = store.query("SELECT p.guid, p.params, p.version, p.className, p.created_by, p.parentNode_guid FROM preset p "
                                  + "WHERE p.module_uid = 'TVelarte' AND p.created_by = ? AND p.deleted_at IS NULL ORDER BY p.rowid", [maker])
        compare(presets.length, 24)
        compare(presets[0].guid, "8af1d220-a527-4a97-8bd1-c555187f7916")
        presets.forEach(function (preset) {
            compare([preset.version, preset.className, preset.parentNode_guid], ["101", "TVelarte", "053d4087-9958-4222-9429-935d1329ca0c"])
            var params = TUtils.stringToPreset(preset.params)
            compare(params.version, 101)
            compare(params.className, "TVelarte")
            verify(params["stroke.sets"].indexOf("type") === 0, "1.x keys kept")
            compare(count("SELECT COUNT(*) AS n FROM preset_texture WHERE preset_guid = ?", [preset.guid]), 2, "canvas and brush")
            verify(count("SELECT COUNT(*) AS n FROM preset_category WHERE preset_guid = ?", [preset.guid]) >= 1)
        })
        compare(store.queryOne("SELECT en_US FROM internationalString WHERE string_type_guid = ?",
                               ["f556a120-5bdd-4e54-b2ea-26a2688c194d"]).en_US, "Harbour Morning")
        var canvas = store.queryOne("SELECT i.en_US AS name FROM preset_texture pt JOIN texture t ON t.guid = pt.texture_guid "
                                    + "JOIN textureCategory c ON c.guid = t.textureCategory_guid "
                                    + "JOIN internationalString i ON i.string_type_guid = t.name_guid "
                                    + "WHERE pt.preset_guid = ? AND c.textureCategoryGroup_uid = 'VelarteCanvases'",
                                    ["8af1d220-a527-4a97-8bd1-c555187f7916"])
        compare(canvas.name, "Canvas II", "basket-weave-1 is linked as Canvas II")
        var perCategory = store.query("SELECT i.en_US AS name, COUNT(pc.preset_guid) AS n FROM presetCategory c "
                                      + "JOIN internationalString i ON i.string_type_guid = c.name_guid "
                                      + "LEFT JOIN preset_category pc ON pc.presetCategory_guid = c.guid "
                                      + "WHERE c.module_uid = 'TVelarte' GROUP BY c.guid ORDER BY c.rowid")
        compare(perCategory.map(function (r) { return r.name }),
                ["Featured", "Ancient", "Velarteistic", "Modern", "Painting", "Pencil", "Pictorial", "Charcoal and Pastel"])
        perCategory.forEach(function (r) { verify(r.n >= 3, r.name) })
    }

    function test_guid_book_data() {
        return [
            { tag: "111 rows use the whole book", rows: 111, batch: true, lastPreset: "9c36749b-26ec-403b-a8d5-daff20a95ca1" },
            { tag: "112 rows write nothing", rows: 112, batch: false },
            { tag: "no rows: categories and marker", rows: 0, batch: true }
        ]
    }

    function test_guid_book(data) {
        fakeLocal.batches = []
        fakeLocal.legacyRows = legacyRows(data.rows)
        factoryImport.run()
        compare(fakeLocal.batches.length, data.batch ? 1 : 0)
        if (!data.batch)
            return
        var statements = fakeLocal.batches[0]
        var presets = written(statements, "preset")
        compare(presets.length, data.rows * 9)
        compare(written(statements, "presetCategory").length, 24)
        if (data.lastPreset)
            compare(presets[presets.length - 9], data.lastPreset)
        compare(statements[statements.length - 1], factoryImport.migrationInsert())
    }

    function test_factory_rows_data() {
        var canvasII = store.queryOne("SELECT t.guid FROM texture t JOIN internationalString i ON i.string_type_guid = t.name_guid WHERE i.en_US = 'Canvas II'").guid
        var paperII = store.queryOne("SELECT t.guid FROM texture t JOIN internationalString i ON i.string_type_guid = t.name_guid WHERE i.en_US = 'Paper II'").guid
        var plank = store.query("SELECT t.guid FROM texture t JOIN internationalString i ON i.string_type_guid = t.name_guid WHERE i.en_US = 'Wood Plank II'")
        var brush = store.queryOne("SELECT t.guid FROM texture t JOIN internationalString i ON i.string_type_guid = t.name_guid WHERE i.en_US = 'type03'").guid
        return [
            { tag: "tags Modern and Pencil", tags: "'Modern''Pencil'", canvas: "basket-weave-1.png", links: 2, texture: canvasII },
            { tag: "unknown tag", tags: "'Modern''Nowhere'", canvas: "basket-weave-1", links: 1, texture: canvasII },
            { tag: "Paper II stays", tags: "'Pencil'", canvas: "Paper II.png", links: 1, texture: paperII },
            { tag: "two textures of one name: the later", tags: "'Pencil'", canvas: "Wood Plank II", links: 1, texture: plank[plank.length - 1].guid },
            { tag: "unknown canvas", tags: "'Pencil'", canvas: "No Such Canvas", links: 1, texture: brush }
        ]
    }

    function test_factory_rows(data) {
        fakeLocal.batches = []
        fakeLocal.legacyRows = [{ name: "it's \"one\"", tags: data.tags,
                                  params: JSON.stringify({ "bg.canvas.texture": data.canvas, "stroke.sets": "type03.json" }) }]
        factoryImport.run()
        var statements = fakeLocal.batches[0]
        compare(written(statements, "preset_category").length, data.links * 2)
        compare(written(statements, "preset_texture")[1], data.texture)
        verify(written(statements, "internationalString").indexOf("it's \"one\"") >= 0, "name stored unchanged")
    }

    function test_factory_row_without_brush_writes_nothing() {
        fakeLocal.batches = []
        fakeLocal.legacyRows = [{ name: "x", tags: "'Modern'", params: JSON.stringify({ "bg.canvas.texture": "Fabric" }) }]
        factoryImport.run()
        compare(fakeLocal.batches.length, 0)
    }

    function writeUserDatabase(rows) {
        var db = LocalStorage.openDatabaseSync("VelarteUser", "", "text", 10000)
        db.transaction(function (tx) {
            tx.executeSql("CREATE TABLE IF NOT EXISTS presets (name text, params text, tags text);")
            tx.executeSql("DELETE FROM presets;")
            rows.forEach(function (row) {
                tx.executeSql("INSERT INTO presets (name, params, tags) VALUES (?, ?, ?);", [row.name, row.params, row.tags])
            })
        })
    }

    function test_user_import() {
        verify(!store.alreadyRanMigration(userKey), "pending without a 1.x user file")
        writeUserDatabase([
            { name: "Mine 'quoted' \"too\"", params: "{\"stroke.sets\":\"type01\",\"x\":\"a'b\"}", tags: "''All Effects''Modern'" },
            { name: "Second", params: "{}", tags: "''Modern''Modern''Unknown'" }
        ])
        var before = count("SELECT COUNT(*) AS n FROM preset")
        store.seedVelarteV110UserPresets.run()
        verify(store.alreadyRanMigration(userKey))
        compare(count("SELECT COUNT(*) AS n FROM preset"), before + 2)
        var mine = store.queryOne("SELECT p.guid, p.params, p.created_by FROM preset p JOIN internationalString i ON i.string_type_guid = p.name_guid WHERE i.en_US = ?",
                                  ["Mine 'quoted' \"too\""])
        compare(mine.created_by, null)
        compare(TUtils.stringToPreset(mine.params).x, "a'b")
        var modern = store.queryOne("SELECT c.guid FROM presetCategory c JOIN internationalString i ON i.string_type_guid = c.name_guid WHERE i.en_US = 'Modern' AND c.module_uid = 'TVelarte'").guid
        compare(store.query("SELECT presetCategory_guid AS c FROM preset_category WHERE preset_guid = ?", [mine.guid]), [{ c: modern }])
        var second = store.queryOne("SELECT p.guid FROM preset p JOIN internationalString i ON i.string_type_guid = p.name_guid WHERE i.en_US = 'Second'").guid
        compare(count("SELECT COUNT(*) AS n FROM preset_category WHERE preset_guid = ?", [second]), 1, "a tag named twice links once")
    }
}
