import QtQuick 2.5
import QtTest 1.1

// Favourites, downloads, deletions and sharing, logged out and in, and the
// debug generator.
TestCase {
    name: "PresetLibrary"

    PresetFixture {
        id: fx
    }

    property var controller: fx.controller
    readonly property var all: ({ "text": "All" })

    function init() {
        fx.clear()
    }

    function cleanupTestCase() {
        fx.clear()
    }

    function link(table, guid) {
        return fx.rows("SELECT * FROM " + table + " WHERE preset_guid = ? AND user_guid = ?;", [guid, fx.me.guid])[0]
    }

    function listed(guid, community) {
        return controller.getPresets(all, all, community || "Both", "(A-Z)", "").filter(function (p) {
            return p.guid === guid
        })[0]
    }

    function test_favourite_data() {
        return [{ tag: "logged out", user: false }, { tag: "logged in", user: true }]
    }

    function test_favourite(data) {
        var guid = controller.savePreset("Fav", "", "{}", "", "", [], [], false)
        if (data.user)
            fx.login()
        fx.syncs = 0
        controller.favorite(guid, true)
        compare(fx.column("preset", guid, "favorite"), 1)
        compare(!!link("favorite_preset", guid), data.user)
        controller.favorite(guid, false)
        compare(fx.column("preset", guid, "favorite"), 0)
        if (data.user) {
            verify(link("favorite_preset", guid).deleted_at !== null, "the link is soft-deleted")
            compare(listed(guid).favoritedByUser, false)
            controller.favorite(guid, true)
            compare(listed(guid).favoritedByUser, true, "marking again revives the link")
        } else {
            compare(fx.count("favorite_preset", "preset_guid = ?", [guid]), 0)
        }
        compare(fx.syncs, 0)
    }

    function test_download_and_remove_from_this_machine_data() {
        return [{ tag: "logged out", user: false }, { tag: "logged in", user: true }]
    }

    function test_download_and_remove_from_this_machine(data) {
        var guid = controller.savePreset("Cloud", "", "{}", "", "", [], [], false)
        controller.updatePreset(guid, { "local": 0 })
        if (data.user)
            fx.login()
        fx.syncs = 0
        controller.download(guid)
        compare(fx.column("preset", guid, "local"), 1)
        compare(fx.syncs, 1)
        var row = link("download_preset", guid)
        if (data.user)
            compare([row.created_by, row.shared_by, row.deleted_at], [fx.me.guid, fx.me.guid, null])
        else
            verify(!row)
        controller.deleteCloudPreset(guid)
        compare(fx.column("preset", guid, "local"), 0, "the row stays")
        if (data.user)
            verify(link("download_preset", guid).deleted_at !== null)
        fx.logout()
        verify(!listed(guid, "Local"))
        verify(listed(guid, "Both"))
        compare(fx.syncs, 1, "removing requests no synchronisation")
    }

    function test_delete_hides_the_preset_and_keeps_its_links() {
        fx.addCategory("test-cat-1", "Warm")
        var guid = controller.savePreset("Doomed", "", "{}", "", "", ["test-cat-1"], [], false)
        fx.syncs = 0
        controller.deletePreset(guid)
        verify(fx.column("preset", guid, "deleted_at") !== null)
        verify(!listed(guid))
        compare(fx.count("preset_category", "preset_guid = ? AND deleted_at IS NULL", [guid]), 1)
        compare(fx.syncs, 0)
    }

    // A preset of mine with a thumbnail and two textures, a third texture whose
    // link was detached.
    function sharedFixture() {
        fx.login()
        var thumbnail = controller.saveImage("presetThumbnail/", [{ "extension": "_thumb.jpg", "type": "thumbnail" }])
        var guid = controller.savePreset("Shared", "", "{}", "", thumbnail.guid, [], [], false)
        var textures = [fx.addTexture("Bristle"), fx.addTexture("Sponge"), fx.addTexture("Detached")]
        textures.forEach(function (t) { fx.linkTexture(guid, t.guid) })
        fx.rows("UPDATE preset_texture SET deleted_at = CURRENT_TIMESTAMP WHERE texture_guid = ?;", [textures[2].guid])
        fx.syncs = 0
        return { "guid": guid, "thumbnail": thumbnail.guid, "textures": textures }
    }

    function sharer(table, guid) {
        return fx.column(table, guid, "shared_by")
    }

    function test_sharing_a_preset_with_its_textures_and_thumbnail() {
        var f = sharedFixture()
        controller.sharePreset(f.guid)
        var me = fx.me.guid
        compare(sharer("preset", f.guid), me)
        compare(f.textures.map(function (t) { return sharer("texture", t.guid) }), [me, me, null],
                "a detached texture is not shared")
        compare([f.thumbnail].concat(f.textures.map(function (t) { return t.image.guid })).map(function (g) {
            return sharer("resource", g)
        }), [me, me, me, null])
        compare(fx.count("download_preset", "preset_guid = ? AND user_guid = ? AND deleted_at IS NULL", [f.guid, me]), 1)
        compare(fx.syncs, 2)
        verify(listed(f.guid, "Community"))
    }

    // A texture's other presets are not published with it.
    function test_sharing_publishes_no_other_preset() {
        var f = sharedFixture()
        var bystander = controller.savePreset("Bystander", "", "{}", "", "", [], [], false)
        fx.linkTexture(bystander, f.textures[0].guid)
        controller.sharePreset(f.guid)
        compare(sharer("texture", f.textures[0].guid), fx.me.guid)
        compare(sharer("preset", bystander), null)
        verify(!listed(bystander, "Community"))
    }

    function test_sharing_needs_a_user() {
        var f = sharedFixture()
        fx.logout()
        controller.sharePreset(f.guid)
        controller.unSharePreset(f.guid)
        compare(sharer("preset", f.guid), null)
        compare(sharer("texture", f.textures[0].guid), null)
        compare(fx.syncs, 0)
    }

    function test_unsharing_withdraws_what_only_this_preset_published() {
        var f = sharedFixture()
        var neighbour = controller.savePreset("Neighbour", "", "{}", "", "", [], [], false)
        fx.linkTexture(neighbour, f.textures[1].guid)
        controller.sharePreset(f.guid)
        controller.sharePreset(neighbour)
        fx.syncs = 0
        controller.unSharePreset(f.guid)
        var me = fx.me.guid
        compare(sharer("preset", f.guid), null)
        compare(sharer("resource", f.thumbnail), null, "the thumbnail")
        compare([sharer("texture", f.textures[0].guid), sharer("resource", f.textures[0].image.guid)], [null, null],
                "the texture only this preset used, with its image")
        compare([sharer("texture", f.textures[1].guid), sharer("resource", f.textures[1].image.guid)], [me, me],
                "the texture the neighbour still shares")
        compare(sharer("preset", neighbour), me)
        compare(fx.syncs, 1)
        verify(!listed(f.guid, "Community"))
    }

    function test_generator() {
        controller.generatePresets(3, "TVelarte")
        compare(fx.syncs, 3)
        var presets = controller.getPresets(all, all, "Both", "(A-Z)", "")
        compare(presets.length, 3)
        var words = ["Abstract", "Architecture", "Black and White", "Commercial", "Fashion", "Earthy", "Ethereal",
                     "Gritty Grunge", "Lo-Fi", "Pop Grunge", "Soft Grunge", "Vintage", "Fine Art", "Food", "Landscape",
                     "Macro", "Nature", "Night", "Portrait", "Sports/Action", "Still Life", "Street", "Travel", "Underwater",
                     "Wedding"]
        var pairs = []
        words.forEach(function (a) {
            words.forEach(function (b) { pairs.push(a + " " + b) })
        })
        presets.forEach(function (p) {
            verify(pairs.indexOf(p.name) >= 0, p.name)
            verify(p.name.indexOf("Wildlife") < 0)
            var params = JSON.parse(p.params)
            compare([params.className, params.version, params.stroke_brush_size, params.hsl_sat_yellow],
                    ["TVelarte", 20000, 0.5, 0])
            compare(params.stroke_type.imageGuid, "005b8f62-d14d-48ba-86c4-f3d7d43777ab")
        })
        controller.generatePresets(1, "TLightFlare")
        var tree = JSON.parse(controller.getPresets(all, all, "Both", "(A-Z)", "").filter(function (p) {
            return p.params.indexOf("TNodeRoot") >= 0
        })[0].params)
        compare([tree.className, tree._children_.length, tree._children_[0].className, tree._children_[0].selInvert],
                ["TNodeRoot", 1, "NBrightnessContrast", true])
    }
}
