import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TPresets 1.0
import TPresetsTest 1.0

// Query options, the select frame and the finders, on the store that the
// start-up built, with a few rows of their own.
TestCase {
    name: "ModelQuery"

    TDatabaseInterface {
        id: facade
    }

    // What the models use of the facade.
    QtObject {
        id: tDatabase
        property var local: facade.local
        property string module_uid: "TVelarte"
    }

    TModel {
        id: plain
        table: "presetCategory"
    }

    TModel {
        id: categories
        table: "presetCategory"
        defaultOptions: ({ "showDeleted": true, "flatten": { "name": "en_US" } })
        relations: ({
            "name": morphTo("internationalString", "name_guid", "string_type_guid"),
            "module": belongsTo("module", "module_uid", "uid"),
            "presets": belongsToMany("preset", "preset_category")
        })
    }

    TModelModule {
        id: modules
    }

    TModelSession {
        id: sessions
    }

    TModelMigration {
        id: migrations
    }

    readonly property var fixtureKeys: ["test-cat-a", "test-cat-b", "test-cat-gone", "test-cat-quote"]

    function statementsRun() {
        return TestEnv.messages().filter(function (m) { return /^\s*(SELECT|UPDATE|INSERT)/.test(m) })
    }

    function init() {
        facade.local.query("DELETE FROM presetCategory WHERE guid LIKE 'test-%';")
        facade.local.query("DELETE FROM internationalString WHERE guid LIKE 'test-%';")
        facade.local.query("INSERT INTO internationalString (guid, string_type_guid, en_US) VALUES "
                           + "('test-s-a', 'test-name-a', 'Alpha'), ('test-s-b', 'test-name-b', 'beta');")
        facade.local.query("INSERT INTO presetCategory (guid, name_guid, module_uid, deleted_at) VALUES "
                           + "('test-cat-a', 'test-name-a', 'TVelarte', NULL), ('test-cat-b', 'test-name-b', 'TNoModule', NULL), "
                           + "('test-cat-gone', 'test-name-a', 'TVelarte', CURRENT_TIMESTAMP), "
                           + "('test-cat-quote', 'it''s \"q\"', 'TVelarte', NULL);")
    }

    function cleanupTestCase() {
        facade.local.query("DELETE FROM presetCategory WHERE guid LIKE 'test-%';")
        facade.local.query("DELETE FROM internationalString WHERE guid LIKE 'test-%';")
    }

    function test_defaults_and_effective_options() {
        compare(Object.keys(plain.defaultOptions), ["limit"])
        compare(plain.defaultOptions.limit, 1000)
        var effective = plain.p.setUpOptions()
        compare(JSON.stringify(effective), "{\"limit\":1000}")
        verify(effective !== plain.defaultOptions, "a fresh copy")
        compare(categories.p.setUpOptions({ "showDeleted": false }).showDeleted, false, "an explicit false wins")
        var own = { "ignoreDefaults": true, "rows": ["guid"] }
        compare(categories.p.setUpOptions(own), own, "ignoreDefaults: the caller's own map")
        categories.find("test-cat-gone", { "showDeleted": true, "ignoreDefaults": false })
        compare(categories.defaultOptions.load, undefined)
        categories.load([], { "checkRelations": {} })
        compare(JSON.stringify(Object.keys(categories.defaultOptions)), "[\"showDeleted\",\"flatten\"]", "nothing stays")
    }

    function test_makeSqlVariable_data() {
        var list = [1, 2]
        return [
            { tag: "single quote", v: "it's", bound: "it's" },
            { tag: "double quote", v: "a \"b\"", bound: "a \"b\"" },
            { tag: "true", v: true, bound: 1 },
            { tag: "false", v: false, bound: 0 },
            { tag: "null", v: null, bound: null },
            { tag: "zero", v: 0, bound: 0 },
            { tag: "empty text", v: "", bound: "" },
            { tag: "list", v: list, bound: list }
        ]
    }

    function test_makeSqlVariable(data) {
        compare(plain.makeSqlVariable(data.v), data.bound)
        verify(plain.makeSqlVariable(data.v) === data.bound)
    }

    function test_orGuid_data() {
        return [
            { tag: "undefined", a: undefined, key: "guid" },
            { tag: "null", a: null, key: "guid" },
            { tag: "empty", a: "", key: "guid" },
            { tag: "zero", a: 0, key: "guid" },
            { tag: "uid", a: "uid", key: "uid" }
        ]
    }

    function test_orGuid(data) {
        compare(plain.p.orGuid(data.a), data.key)
    }

    function test_showDeleted_does_not_stick() {
        compare(plain.find("test-cat-gone", { "showDeleted": true }).guid, "test-cat-gone")
        compare(plain.find("test-cat-gone"), undefined)
        verify(!plain.contains("test-cat-gone"))
    }

    function test_frame_text() {
        var frame = plain.getSelect()
        compare(frame.text, "\n    SELECT t.*\n      FROM presetCategory as t \n     WHERE t.deleted_at IS NULL ")
        compare(frame.values, [])
        compare(plain.sort(), "")
        compare(plain.sort({ "sort": { "sortBy": "t.created_at", "direction": "desc" } }),
                "\n  ORDER BY t.created_at COLLATE NOCASE desc")
    }

    function test_frame_with_every_part() {
        var frame = categories.getSelect({
            "rows": ["guid", "module_uid"],
            "rowsRaw": ["1 as one", { "text": "? as two", "values": [2] }],
            "flatten": { "name": "en_US", "module": "uid" },
            "join": { "presets": "pc" },
            "joinsRaw": { "text": "\n LEFT JOIN module as m ON m.uid = ? ", "values": ["TVelarte"] }
        })
        compare(frame.text, "\n    SELECT t.guid,\n           t.module_uid, 1 as one,\n           ? as two,"
                + "\n           t0.en_US as name,\n           t1.uid as module"
                + "\n      FROM presetCategory as t "
                + "\n LEFT JOIN internationalString as t0\n        ON t.name_guid = t0.string_type_guid "
                + "\n LEFT JOIN module as t1\n        ON t.module_uid = t1.uid "
                + "\n LEFT JOIN preset_category as pc\n        ON t.guid = pc.presetCategory_guid "
                + "\n LEFT JOIN module as m ON m.uid = ? "
                + "\n     WHERE 1 ")
        compare(frame.values, [2, "TVelarte"])
    }

    function test_flattened_rows() {
        var rows = categories.whereAll("guid", "LIKE", "test-cat-%", { "sort": { "sortBy": "guid", "direction": "ASC" },
                                                                     "flatten": { "name": "en_US", "module": "uid" } })
        compare(rows.map(function (r) { return r.guid }), fixtureKeys, "showDeleted from the defaults")
        compare(rows.map(function (r) { return r.name }), ["Alpha", "beta", "Alpha", null])
        compare(rows.map(function (r) { return r.module }), ["TVelarte", null, "TVelarte", "TVelarte"],
                "a row without a related row is listed with NULL")
    }

    function test_refused_before_any_statement_data() {
        return [
            { tag: "undeclared relation", run: function () { return categories.all({ "flatten": { "nope": "x" } }) } },
            { tag: "undeclared join", run: function () { return categories.find("test-cat-a", { "join": { "nope": "x" } }) } },
            { tag: "sort key", run: function () { return plain.all({ "sort": { "sortBy": "guid; DROP TABLE preset", "direction": "asc" } }) } },
            { tag: "sort direction", run: function () { return plain.whereIn("guid", ["a"], { "sort": { "sortBy": "guid", "direction": "asc, 1" } }) } },
            { tag: "whereAll operator", run: function () { return plain.whereAll("guid", "= 1 OR 1 =", "x") } },
            { tag: "whereAll column", run: function () { return plain.whereAll("guid = guid OR guid", "=", "x") } },
            { tag: "whereIn column", run: function () { return plain.whereIn("1) OR (1", ["x"]) } }
        ]
    }

    function test_refused_before_any_statement(data) {
        facade.local.debug = true
        TestEnv.clearMessages()
        var thrown = null
        try {
            data.run()
        } catch (error) {
            thrown = error
        }
        facade.local.debug = false
        verify(thrown !== null, "an error reaches the caller")
        compare(statementsRun(), [])
    }

    function test_whereOne_refusals_answer_false() {
        facade.local.debug = true
        TestEnv.clearMessages()
        compare(plain.whereOne("guid", "==", "test-cat-a"), false)
        compare(plain.whereOne("guid)", "=", "test-cat-a"), false)
        facade.local.debug = false
        compare(statementsRun(), [])
        verify(TestEnv.messages().some(function (m) { return m.indexOf("ERROR: tpresets::TModel::whereOne(presetCategory) refused") === 0 }))
        TestEnv.clearMessages()
        var thrown = null
        try {
            categories.whereOne("guid", "=", "test-cat-a", { "flatten": { "nope": "x" } })
        } catch (error) {
            thrown = error
        }
        verify(thrown instanceof TypeError)
        verify(TestEnv.messages().some(function (m) { return m.indexOf("ERROR: tpresets::TModel::whereOne(): exception: ") === 0 }))
    }

    function test_values_with_quotes_match_exactly_data() {
        return [
            { tag: "apostrophe and quotes", value: "it's \"q\"", found: "test-cat-quote" },
            { tag: "apostrophe only", value: "it's", found: undefined },
            { tag: "statement text", value: "x' OR '1' = '1", found: undefined }
        ]
    }

    function test_values_with_quotes_match_exactly(data) {
        var row = plain.whereOne("name_guid", "=", data.value)
        compare(row ? row.guid : row, data.found)
    }

    function test_finders() {
        compare(plain.find("no-such-guid"), undefined)
        compare(plain.find(null), undefined, "a null key matches no row")
        verify(plain.contains("test-cat-a"))
        verify(!plain.contains("no-such-guid"))
        compare(plain.findOrCreate("test-cat-new"), undefined)
        compare(plain.find("test-cat-new"), undefined)
        compare(modules.find("TVelarte").uid, "TVelarte", "uid-keyed")
        var raw = plain.whereRaw("t.guid = 'test-cat-b'")
        compare(raw.length, 1)
        compare(raw[0].module_uid, "TNoModule")
        compare(plain.whereRaw("t.guid = 'none'"), [])
        compare(plain.whereIn("guid", ["test-cat-a", "test-cat-gone", "test-cat-b"], { "sort": { "sortBy": "guid", "direction": "desc" } })
                .map(function (r) { return r.guid }), ["test-cat-b", "test-cat-a"])
        compare(plain.whereIn("guid", []), [], "an empty list matches empty keys only")
        compare(plain.all({ "sort": { "sortBy": "t.guid", "direction": "asc" } }).filter(function (r) {
            return r.guid.indexOf("test-") === 0
        }).length, 3)
        compare(migrations.find("2016_06_06_135710_seed_user_admin").batch, 1, "a table without deleted_at")
    }

    function test_contains_is_false_when_the_lookup_fails() {
        var broken = Qt.createQmlObject("import TPresets 1.0; TModel { table: \"no_such_table\" }", tDatabase)
        compare(broken.find("x"), false)
        verify(!broken.contains("x"))
        broken.destroy()
    }

    function test_session_keyed_by_created_by() {
        sessions.removeCookie()
        compare(sessions.getCookie(), undefined)
        compare(sessions.create({ "created_by": "test-user", "email": "a@b.c", "mac": "m", "token": "tok" }).email, "a@b.c")
        compare(sessions.find("test-user").token, "tok")
        sessions.update("test-user", { "token": "" })
        compare(sessions.getCookie().token, "", "logout keeps the row with an empty token")
        sessions.removeCookie()
        sessions.create({ "created_by": "test-user-2", "email": "x@y.z", "mac": "m", "token": "t2" })
        compare(facade.local.query("SELECT created_by FROM session;"), [{ "created_by": "test-user-2" }])
        sessions.removeCookie()
        compare(sessions.getCookie(), undefined, "forgotten")
    }

    function test_where_in_spread_over_statements() {
        var keys = []
        for (var i = 0; i < 2500; ++i)
            keys.push("test-cat-" + i)
        keys.push("test-cat-b", "test-cat-a")
        compare(plain.whereIn("guid", keys, { "sort": { "sortBy": "name_guid", "direction": "desc" } })
                .map(function (r) { return r.guid }), ["test-cat-b", "test-cat-a"])
    }
}
