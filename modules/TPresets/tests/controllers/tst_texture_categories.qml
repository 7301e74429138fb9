import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TPresets 1.0
import TPresetsTest 1.0

// Texture categories, groups and their texture listings through the facade's
// texture controller, over groups of the test's own beside the seeded ones.
TestCase {
    name: "TextureCategories"

    TDatabaseInterface {
        id: tDatabase
    }

    TexturePhotos {
        id: photos
    }

    Component {
        id: debugController
        TControllerTexture {
            debug: true
        }
    }

    readonly property var resource: tDatabase.resource
    readonly property string maker: "c2edfc8a-db0f-47ec-afae-e3b43cf332ad"
    property int groups: 0

    // A new group of the given category names, each category with one
    // imported texture when withTextures is set.
    function makeGroup(names, withTextures) {
        var uid = "TextureTestGroup" + ++groups
        tDatabase.local.query("INSERT INTO textureCategoryGroup (uid, module_uid) VALUES (?, 'TLightFlare');", [uid])
        var categories = names.map(function (name) { return resource.createCategory(uid, name) })
        var textures = withTextures ? categories.map(function (c) { return importInto(c) }) : []
        return { "uid": uid, "categories": categories, "textures": textures }
    }

    // The guid of a texture imported into the category.
    function importInto(category) {
        var seed = resource.importTexture(photos.copy("small.png"), category)
        return /VALUES \("([^"]*)"/.exec(seed.split("',\n\n'")[6])[1]
    }

    function guids(records) {
        return records.map(function (r) { return r.guid })
    }

    function failureMessage(work) {
        try {
            work()
        } catch (error) {
            return error.message
        }
        fail("no error")
    }

    function test_category_names_data() {
        return [
            { "tag": "two categories", "names": ["Paper", "Cloth"], "pseudo": false, "texts": ["Paper", "Cloth"] },
            { "tag": "two categories with the pseudo ones", "names": ["Paper", "Cloth"], "pseudo": true,
              "texts": ["All", "My Textures", "Favorite", "Paper", "Cloth"] },
            { "tag": "no categories", "names": [], "pseudo": false, "texts": [] },
            { "tag": "no categories, pseudo ones", "names": [], "pseudo": true, "texts": ["All", "My Textures", "Favorite"] }
        ]
    }

    function test_category_names(data) {
        var group = makeGroup(data.names)
        var entries = resource.getCategoryNamesAsArray(group.uid, data.pseudo)
        compare(entries.map(function (e) { return e.text }), data.texts)
        var pseudoCount = data.pseudo ? 3 : 0
        entries.forEach(function (entry, i) {
            compare(entry.guid, i < pseudoCount ? undefined : group.categories[i - pseudoCount].guid)
        })
    }

    function test_create_category() {
        var group = makeGroup(["Stone"])
        var created = group.categories[0]
        compare([created.name, created.textureCategoryGroup_uid, created.created_by, created.userCreated],
                ["Stone", group.uid, maker, 1])
        compare(guids(resource.getCategories(group.uid)), [created.guid])
    }

    function test_group_checks() {
        compare(resource.categoryGroupIsDefined("LayerTexture"), true)
        compare(resource.categoryGroupIsDefined(""), false)
        compare(failureMessage(function () { resource.getTexturesForCategoryGroup("NoSuchGroup") }),
                "TControllerTexture::getTexturesForCategoryGroup(uid): NoSuchGroup not defined in db")
        var uids = resource.getTextureCategoryGroups().map(function (g) { return g.uid })
        verify(["LayerTexture", "VelarteBrushes", "VelarteCanvases"].every(function (uid) { return uids.indexOf(uid) >= 0 }))
    }

    function test_pseudo_categories_data() {
        return [
            { "tag": "All", "name": "All", "pseudo": true },
            { "tag": "My Textures", "name": "My Textures", "pseudo": true },
            { "tag": "Favorite", "name": "Favorite", "pseudo": true },
            { "tag": "lower case", "name": "My textures", "pseudo": false },
            { "tag": "real category", "name": "Water Drops 01", "pseudo": false }
        ]
    }

    function test_pseudo_categories(data) {
        compare(resource.isPseudoCategory(data.name), data.pseudo)
    }

    function test_category_by_name() {
        var group = makeGroup(["Paper", "Twin", "Twin"])
        compare(resource.getCateogoryObjectByName(group.uid, "Paper").guid, group.categories[0].guid)
        compare(resource.getCateogoryObjectByName(group.uid, "Twin").guid, resource.getCategories(group.uid)[1].guid)
        compare(failureMessage(function () { resource.getCateogoryObjectByName(group.uid, "paper") }),
                "TControllerTexture::getCategoryObjectByName(categoryGroupUid, categoryName): no category paper in group "
                + group.uid + " found.")
    }

    function test_texture_listings() {
        var group = makeGroup(["Rough", "Smooth", "Mixed"], true)
        var sorted = resource.getTexturesSortedByCategoryForCategoryGroup(group.uid)
        compare(guids(sorted.categories), guids(group.categories))
        compare(sorted.textures.map(function (e) { return e.categoryName }), ["Rough", "Smooth", "Mixed"])
        compare(sorted.textures.map(function (e) { return guids(e.textures) }), group.textures.map(function (g) { return [g] }))

        var one = resource.getTexturesForCategory(group.categories[1])[0]
        compare([one.guid, one.name, one.author, one.image.guid], [group.textures[1], "texture", "Zanther", group.textures[1]])
        compare(guids(resource.getTexturesForCategories(group.categories.slice(1))), group.textures.slice(1))
        compare(guids(resource.getTexturesForCategoryGroup(group.uid)).sort(), group.textures.slice().sort())

        var empty = resource.getTexturesSortedByCategoryForCategoryGroup(makeGroup([]).uid)
        compare([empty.categories, empty.textures], [[], []])
    }

    function test_deleted_category_leaves_the_group_listing() {
        var group = makeGroup(["Kept", "Dropped"], true)
        resource.deleteCategory(group.categories[1].guid)
        compare(guids(resource.getCategories(group.uid)), [group.categories[0].guid])
        compare(guids(resource.getTexturesForCategoryGroup(group.uid)), [group.textures[0]])
        verify(resource.texture.find(group.textures[1]) !== undefined)
    }

    function test_user_created_textures() {
        var group = makeGroup(["Mine"], true)
        var listed = guids(resource.getAllUserCreatedTextures())
        verify(listed.indexOf(group.textures[0]) >= 0)
        // A seeded texture is the maker's, not a user's.
        compare(listed.indexOf("2cefd28d-e3b4-4686-a0f9-fdf145a7a8f6"), -1)
    }

    function test_self_test_output() {
        TestEnv.clearMessages()
        var controller = debugController.createObject(null)
        var separators = TestEnv.messages().filter(function (m) { return /^(run tests|=+\d)$/.test(m) })
        compare(separators, ["run tests", "=======================1", "=======================2", "=======================3",
                             "=======================4", "=======================5", "=======================6"])
        var lines = TestEnv.messages()
        var groupListing = JSON.parse(lines[lines.indexOf("=======================5") + 1])
        compare(groupListing.map(function (t) { return t.guid }), ["2cefd28d-e3b4-4686-a0f9-fdf145a7a8f6"])
        controller.destroy()
    }
}
