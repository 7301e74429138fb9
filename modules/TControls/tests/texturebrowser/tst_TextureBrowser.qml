import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import TextureTest 1.0

// The texture browser over the seeded brushes and canvases of the store: the
// listing, its thumbnails, the highlight that follows the bound value, picking
// by click, the refresh on texturesChanged and the failures of the store.
TextureShell {
    id: shell

    // The parameter the browsers' values are bound to, as a panel binds them.
    property string strokeType: ""
    property string canvasType: ""
    property int undoPoints: 0
    property var written: []

    ColumnLayout {
        width: 320
        TextureBrowser {
            id: brushBrowser
            textureCategoryGroupUID: "VelarteBrushes"
            value: shell.strokeType
            onValueChanged: {
                shell.written = shell.written.concat([value])
                shell.strokeType = value
            }
            onUndoPoint: shell.undoPoints++
        }
        TextureBrowser {
            id: canvasBrowser
            textureCategoryGroupUID: "VelarteCanvases"
            value: shell.canvasType
        }
    }

    Component {
        id: browserComponent
        TextureBrowser {}
    }

    TestCase {
        name: "TextureBrowser"
        when: windowShown

        function gallery(browser) {
            return findChild(browser, "thumbnailGallery")
        }
        function grid(browser) {
            return findChild(browser, "textureGalleryGrid")
        }
        function names(browser) {
            var model = gallery(browser).textures
            var list = []
            for (var i = 0; i < model.count; ++i)
                list.push(model.get(i).name)
            return list
        }
        function guidAt(browser, row) {
            return gallery(browser).textures.get(row).image.guid
        }
        function cell(browser, row) {
            var view = grid(browser)
            view.positionViewAtIndex(row, GridView.Contain)
            var found = null
            tryVerify(function () {
                found = view.itemAtIndex(row)
                return found !== null
            })
            return found
        }
        function loggedWith(text) {
            return TestEnv.messages().filter(function (m) { return m.indexOf(text) >= 0 })
        }
        function store(statement, values) {
            return tDatabase.local.query(statement, values)
        }

        // The store is built after the shell's browsers were set up; the
        // refresh lists its textures.
        function initTestCase() {
            tImportBrush.texturesChanged()
        }

        function init() {
            TestEnv.clearMessages()
            shell.strokeType = guidAt(brushBrowser, 2)
            shell.canvasType = guidAt(canvasBrowser, 0)
            shell.undoPoints = 0
            shell.written = []
        }

        function test_lists_the_seeded_textures_by_name_with_their_thumbnails_data() {
            return [{ tag: "brushes", browser: brushBrowser, group: "VelarteBrushes" },
                    { tag: "canvases", browser: canvasBrowser, group: "VelarteCanvases" }]
        }

        function test_lists_the_seeded_textures_by_name_with_their_thumbnails(data) {
            var expected = tDatabase.resource.getTexturesForCategoryGroup(data.group).map(function (t) { return t.name })
            verify(expected.length >= 5, "the seeds hold the generated " + data.tag)
            compare(names(data.browser), expected)
            compare(expected.slice().sort(), expected, "in name order")
            for (var row = 0; row < expected.length; ++row) {
                var image = findChild(cell(data.browser, row), "previewImageThumb")
                tryCompare(image, "status", Image.Ready)
                var file = TUtils.cleanPath(TUtils.zmrcFolder()) + guidAt(data.browser, row) + "_thumb.png"
                compare(String(image.source), String(TUtils.boundedImageUrl(TUtils.localFilePathToUrl(file))))
            }
            verify(TUtils.zmrcFolder().indexOf(" #") > 0, "the resource folder's path holds a blank and a #")
            compare(loggedWith("Cannot open"), [], "no image load warning")
        }

        function test_the_current_value_is_highlighted_and_follows_its_binding() {
            compare(grid(brushBrowser).currentIndex, 2)
            shell.strokeType = guidAt(brushBrowser, 4)
            compare(grid(brushBrowser).currentIndex, 4)
            compare(grid(canvasBrowser).currentIndex, 0)
        }

        function test_a_click_picks_the_texture_and_keeps_the_binding() {
            mouseClick(cell(brushBrowser, 3))
            compare(brushBrowser.value, guidAt(brushBrowser, 3))
            compare(shell.written, [guidAt(brushBrowser, 3)], "the change handler saw the pick once")
            compare(shell.undoPoints, 1)
            compare(grid(brushBrowser).currentIndex, 3)

            shell.strokeType = guidAt(brushBrowser, 1)
            compare(brushBrowser.value, guidAt(brushBrowser, 1), "an undo or a preset moves the value back")
            compare(grid(brushBrowser).currentIndex, 1)

            mouseClick(cell(brushBrowser, 3))
            compare(brushBrowser.value, guidAt(brushBrowser, 3), "the texture picked before is picked again")
            compare(shell.undoPoints, 2)
        }

        function test_a_click_on_the_current_texture_only_marks_an_undo_point() {
            mouseClick(cell(brushBrowser, 2))
            compare(shell.written, [], "no change reaches the handler")
            compare(brushBrowser.value, guidAt(brushBrowser, 2))
            compare(shell.undoPoints, 1)
        }

        function test_hover_shows_the_name_and_dims_the_thumbnail() {
            var target = cell(brushBrowser, 1)
            var image = findChild(target, "previewImageThumb")
            var tag = findChild(target, "nameTagTextureImageThumb")
            verify(!tag.visible)
            mouseMove(target, 40, 40)
            tryVerify(function () { return tag.visible })
            compare(findChild(target, "nameTagTextureText").text, names(brushBrowser)[1])
            compare(image.opacity, 0.8)
            mouseMove(brushBrowser, brushBrowser.width - 2, brushBrowser.height + 20)
            tryVerify(function () { return !tag.visible })
            compare(image.opacity, 1)
        }

        function test_textures_changed_refreshes_every_browser() {
            var before = names(brushBrowser).length
            var canvases = names(canvasBrowser).length
            var category = tDatabase.resource.getCategories("VelarteBrushes")[0]
            var path = TestEnv.dataFolder + "/photos/aaa.png"
            verify(TestEnv.writeImageCopy(TestEnv.photoFolder + "/coffee.png", path))
            tDatabase.resource.importTexture(path, category)
            compare(names(brushBrowser).length, before, "the grid waits for the signal")
            tImportBrush.texturesChanged()
            compare(names(brushBrowser).length, before + 1)
            compare(names(canvasBrowser).length, canvases)
            compare(guidAt(brushBrowser, grid(brushBrowser).currentIndex), shell.strokeType, "the highlight is recomputed")
            store("UPDATE texture SET deleted_at = CURRENT_TIMESTAMP WHERE userCreated = 1")
            tImportBrush.texturesChanged()
            compare(names(brushBrowser).length, before)
        }

        // A texture whose thumbnail file claims gigabytes (as one from
        // elsewhere may): its cell shows no image, the others show theirs.
        function test_a_thumbnail_that_claims_gigabytes_shows_no_image() {
            var guids = function () {
                return tDatabase.resource.getTexturesForCategoryGroup("VelarteBrushes").map(function (t) {
                    return t.image.guid
                })
            }
            var before = guids()
            var path = TestEnv.dataFolder + "/photos/claims.png"
            verify(TestEnv.writeImageCopy(TestEnv.photoFolder + "/coffee.png", path))
            tDatabase.resource.importTexture(path, tDatabase.resource.getCategories("VelarteBrushes")[0])
            var added = guids().filter(function (guid) { return before.indexOf(guid) < 0 })
            compare(added.length, 1)
            var thumbnail = TUtils.cleanPath(TUtils.zmrcFolder()) + added[0] + "_thumb.png"
            verify(TestEnv.writeGreyPngBomb(thumbnail, 46000, 46000))
            tImportBrush.texturesChanged()
            var row = guids().indexOf(added[0])
            tryCompare(findChild(cell(brushBrowser, row), "previewImageThumb"), "status", Image.Error)
            var other = row === 0 ? 1 : 0
            tryCompare(findChild(cell(brushBrowser, other), "previewImageThumb"), "status", Image.Ready)
            compare(loggedWith("not read: " + thumbnail + " - the image is too large (46000 \u00d7 46000 pixels)").length, 1)
            store("UPDATE texture SET deleted_at = CURRENT_TIMESTAMP WHERE userCreated = 1")
            tImportBrush.texturesChanged()
        }

        function test_unknown_group_and_unknown_value_data() {
            return [
                { tag: "unknown group", group: "NoSuchGroup", value: "",
                  line: "TControllerTexture::getTexturesForCategoryGroup(uid): NoSuchGroup not defined in db", count: 0 },
                { tag: "empty group", group: "", value: "x",
                  line: "TControllerTexture::getTexturesForCategoryGroup(uid):  not defined in db", count: 0 },
                { tag: "value naming no texture", group: "VelarteCanvases", value: "9e5b0c8e-0000-0000-0000-000000000000",
                  line: "TextureBrowser::ThumbnailGallery::getThumbnailIndex(textureGuid): no texture for guid: "
                        + "9e5b0c8e-0000-0000-0000-000000000000", count: -1 },
                { tag: "empty value", group: "VelarteCanvases", value: "",
                  line: "TextureBrowser::ThumbnailGallery::getThumbnailIndex(textureGuid): textureGuid is undefined.",
                  count: -1 }
            ]
        }

        function test_unknown_group_and_unknown_value(data) {
            var browser = createTemporaryObject(browserComponent, shell,
                                                { "textureCategoryGroupUID": data.group, "value": data.value })
            verify(browser)
            compare(loggedWith(data.line).length >= 1, true, TestEnv.messages().join("\n"))
            var model = gallery(browser).textures
            if (data.count === 0)
                verify(!model || model.count === 0, "an empty grid")
            else
                verify(model.count > 0)
            compare(grid(browser).currentIndex, 0)
            compare(browser.value, data.value, "the value stays as it is")
        }

        function test_the_tool_bar_shows_only_what_is_switched_on() {
            var toolbar = findChild(brushBrowser, "toolbar")
            verify(!toolbar.visible, "the painterly case shows nothing above the grid")
            var browser = createTemporaryObject(browserComponent, shell, {
                "textureCategoryGroupUID": "LayerTexture", "canSelectCategoryToView": true, "canOpenTextureManager": true })
            var combo = findChild(browser, "comboBox")
            var button = findChild(browser, "launchTextureManagerButton")
            verify(combo.visible && button.visible)
            var entries = []
            for (var i = 0; i < combo.categories.count; ++i)
                entries.push(combo.categories.get(i).text)
            compare(entries.slice(0, 3), ["All", "My Textures", "Favorite"])
            compare(entries.length, 3 + tDatabase.resource.getCategories("LayerTexture").length)
            compare(findChild(browser, "toolbar").currentCategory, "All")

            var manager = findChild(browser, "textureManagerDialog")
            button.clicked()
            compare(manager.categoriesGroup, "LayerTexture")
            tryVerify(function () { return manager.dialog.visible })
            manager.dialog.close()
        }
    }
}
