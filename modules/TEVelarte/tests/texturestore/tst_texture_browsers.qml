import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TEVelarte 1.0
import TextureTest 1.0
import FrameTest 1.0
import "../qml"

// The painterly screen's brush and canvas browsers on the store: the seeded
// textures with their thumbnails, the highlight of the effect's values, a
// click as a parameter change with its undo step, the refresh on
// texturesChanged and the store's failures.
VelarteShell {
    id: shell

    TImpServer {
        id: server
    }

    TestCase {
        name: "VelarteTextureBrowsers"
        when: windowShown

        property var entry: null
        property var effect: null

        SignalSpy {
            id: busySpy
            signalName: "isBusyChanged"
        }

        function initTestCase() {
            tryVerify(function () { return server.isReady }, 60000, "the image server starts")
        }

        function init() {
            TestEnv.clearMessages()
            entry = shell.load("qrc:/TEVelarte/TModuleEntry.qml")
            verify(entry)
            effect = entry.teffect
            entry.actions.actShowEditing.checked = true
            busySpy.target = effect
        }

        function cleanup() {
            tryVerify(function () { return !effect || !effect.isBusy }, 240000)
            busySpy.target = null
            shell.unload()
            entry = effect = null
        }

        function browser(name) {
            return findChild(entry, name)
        }
        function textures(name) {
            return findChild(browser(name), "thumbnailGallery").textures
        }
        function guids(name) {
            var model = textures(name)
            var list = []
            for (var i = 0; i < model.count; ++i)
                list.push(model.get(i).image.guid)
            return list
        }
        function grid(name) {
            return findChild(browser(name), "textureGalleryGrid")
        }
        function cell(name, row) {
            var view = grid(name)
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

        function test_browsers_list_the_seeded_textures_with_their_thumbnails_data() {
            return [{ tag: "brushes", name: "brushBrowser", group: "VelarteBrushes", key: "stroke_type" },
                    { tag: "canvases", name: "canvasBrowser", group: "VelarteCanvases", key: "canvas_type" }]
        }

        function test_browsers_list_the_seeded_textures_with_their_thumbnails(data) {
            var stored = shell.database.resource.getTexturesForCategoryGroup(data.group)
            var names = stored.map(function (t) { return t.name })
            compare(names.slice().sort(), names, "the store's name order")
            compare(guids(data.name), stored.map(function (t) { return t.image.guid }))
            compare(grid(data.name).currentIndex, guids(data.name).indexOf(effect[data.key]), "the current one is highlighted")
            verify(grid(data.name).currentIndex >= 0)
            for (var row = 0; row < stored.length; ++row)
                tryCompare(findChild(cell(data.name, row), "previewImageThumb"), "status", Image.Ready)
            compare(loggedWith("Cannot open"), [], "no image load warning")
        }

        function test_a_click_on_another_brush_is_one_undoable_change() {
            var list = guids("brushBrowser")
            var before = effect.stroke_type
            var row = (list.indexOf(before) + 3) % list.length
            entry.input = FrameTestTools.photo("coffee.png", 120, 80)
            tryVerify(function () { return busySpy.count >= 2 && !effect.isBusy }, 240000, "the first painting ends")
            var undos = effect.getNumUndos()
            busySpy.clear()
            mouseClick(cell("brushBrowser", row))
            compare(effect.stroke_type, list[row])
            compare(effect.getNumUndos(), undos + 1, "one undo step")
            compare(grid("brushBrowser").currentIndex, row)
            tryVerify(function () { return busySpy.count >= 2 && !effect.isBusy }, 240000, "the preview is painted again")

            effect.undo()
            compare(effect.stroke_type, before)
            compare(browser("brushBrowser").value, before)
            compare(grid("brushBrowser").currentIndex, list.indexOf(before), "the highlight moves back")
        }

        function test_a_click_on_the_current_brush_records_an_undo_step_without_a_change() {
            var row = grid("brushBrowser").currentIndex
            var before = effect.getPreset()
            var undos = effect.getNumUndos()
            mouseClick(cell("brushBrowser", row))
            compare(effect.getPreset(), before)
            compare(effect.getNumUndos(), undos + 1)
        }

        function test_one_textures_changed_refreshes_both_browsers() {
            var brushes = textures("brushBrowser")
            var canvases = guids("canvasBrowser").length
            var path = TestEnv.dataFolder + "/photos/canvas.png"
            verify(TestEnv.writeImageCopy(TestEnv.photoFolder + "/coffee.png", path))
            shell.database.resource.importTexture(path, shell.database.resource.getCategories("VelarteCanvases")[0])
            shell.importBrush.texturesChanged()
            compare(guids("canvasBrowser").length, canvases + 1)
            verify(textures("brushBrowser") !== brushes, "the brush list is rebuilt too")
            compare(grid("canvasBrowser").currentIndex, guids("canvasBrowser").indexOf(effect.canvas_type))
            shell.database.local.query("UPDATE texture SET deleted_at = CURRENT_TIMESTAMP WHERE userCreated = 1")
        }

        function test_an_unknown_group_and_a_value_naming_no_texture() {
            var brushes = browser("brushBrowser")
            brushes.textureCategoryGroupUID = "NoSuchGroup"
            compare(loggedWith("TControllerTexture::getTexturesForCategoryGroup(uid): NoSuchGroup not defined in db").length, 1)
            verify(!textures("brushBrowser"), "an empty grid")
            compare(grid("brushBrowser").count, 0)
            compare(grid("brushBrowser").currentIndex, 0)

            var value = "00000000-0000-4000-8000-000000000000"
            browser("canvasBrowser").value = value
            verify(loggedWith("TextureBrowser::ThumbnailGallery::getThumbnailIndex(textureGuid): no texture for guid: "
                              + value).length >= 1)
            compare(grid("canvasBrowser").currentIndex, 0, "the first cell is highlighted")
            compare(browser("canvasBrowser").value, value, "the value is not changed")
        }
    }
}
