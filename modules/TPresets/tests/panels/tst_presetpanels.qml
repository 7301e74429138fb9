import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Window 2.2
import QtTest 1.1
import TBase 1.0

// The presets panel, its save dialog and its grid on the real store.
Item {
    id: root
    width: 800
    height: 700

    property real fontSizeStd: 11

    PanelFixture { id: fx }
    Action { id: gotoPan; checkable: true }

    TestCase {
        name: "PresetPanels"
        when: windowShown

        property var store: fx.store
        readonly property string params: '{"className": "TClarity", "version": 1, "text": "Clarity"}'

        function init() {
            store.clear()
            store.addCategory("cat-a", "Warm")
            store.addCategory("cat-b", "Cold")
            store.addPack("pack-a", "Starter")
            store.addPack("pack-b", "Second")
            fx.favoriteCalls = []
            gotoPan.checked = false
        }

        function cleanupTestCase() {
            store.clear()
        }

        function save(name, categories, packs) {
            var guid = TUtils.jsonGuid()
            store.controller.savePreset(name, "", params, "", "", categories || [], packs || [], false, guid)
            return guid
        }

        function makePanel() {
            return fx.panel(root, {"actGotoPan": gotoPan})
        }

        function names(panel) {
            var list = []
            for (var i = 0; i < panel.presetModel.count; ++i)
                list.push(panel.presetModel.get(i).name)
            return list.sort()
        }

        function cell(panel, i) {
            var grid = findChild(panel, "presetView")
            tryVerify(function () { return grid.itemAtIndex(i) !== null })
            return grid.itemAtIndex(i)
        }

        function test_dialogDefaultsAndItsGuidLists() {
            var d = fx.dialog(root)
            d.open()
            tryVerify(function () { return d.contentItem.Window.window && d.contentItem.Window.window.visible })
            compare(d.presetName, "preset name")
            compare(d.presetDesc, "")
            compare(d.presetFavorite, false)
            compare(d.presetCategories, [])
            compare(d.presetPacks, [])

            var cats = findChild(d.contentItem, "categories")
            compare(cats.count, 2)
            tryVerify(function () { return cats.itemAtIndex(1) !== null })
            var first = cats.itemAtIndex(0), second = cats.itemAtIndex(1)
            mouseClick(first)
            mouseClick(second)
            mouseClick(first)
            compare(d.presetCategories, [cats.model[1].guid])

            var packs = findChild(d.contentItem, "packs")
            tryVerify(function () { return packs.itemAtIndex(1) !== null })
            mouseClick(packs.itemAtIndex(0))
            mouseClick(packs.itemAtIndex(1))
            compare(d.presetPacks, [packs.model[1].guid])
            d.close()
            d.destroy()
        }

        function test_moduleWithoutCategoriesShowsEmptyLists() {
            store.clear()
            var d = fx.dialog(root)
            compare(findChild(d.contentItem, "categories").count, 0)
            compare(findChild(d.contentItem, "categories").height, 0)
            compare(findChild(d.contentItem, "packs").height, 0)
            d.destroy()
        }

        function test_creatingThePanelStartsNoStore() {
            var migrations = store.count("migration", "1 = 1")
            var syncs = store.syncs
            var p = makePanel()
            compare(store.count("migration", "1 = 1"), migrations)
            compare(store.syncs, syncs)
            p.destroy()
        }

        function test_savingSelectsTheNewPresetForDeletion() {
            var p = makePanel()
            compare(p.presetModel.count, 0)
            var d = findChild(p, "presetSaveDlg")
            p.newPreset(params)
            compare(d.presetNode, "Clarity")
            d.presetName = "Mine"
            d.accepted()
            compare(names(p), ["Mine"])
            var grid = findChild(p, "presetView")
            var guid = grid.presetGuid
            compare(store.count("preset", "guid = ? AND deleted_at IS NULL", [guid]), 1)
            p.actDeletePreset.trigger()
            compare(store.count("preset", "guid = ? AND deleted_at IS NULL", [guid]), 0)
            compare(p.presetModel.count, 0)
            p.destroy()
        }

        function test_filtersRefillTheGrid() {
            save("warm", ["cat-a"], ["pack-a"])
            save("cold", ["cat-b"], ["pack-a"])
            save("second", ["cat-a"], ["pack-b"])
            var p = makePanel()
            compare(names(p), ["cold", "second", "warm"])
            var box = findChild(p, "cbCategory")
            for (var i = 0; i < box.model.length; ++i)
                if (box.model[i].guid === "cat-a")
                    box.currentIndex = i
            compare(names(p), ["second", "warm"])
            findChild(p, "btPack").packQuery = {"guid": "pack-a", "text": "Starter"}
            compare(names(p), ["warm"])
            p.destroy()
        }

        function test_cellsRequestThumbnailsAndSelectOnClick() {
            save("one")
            save("two")
            var p = makePanel()
            var requests = []
            p.reqPresetThumbnail.connect(function (name, guid, params) { requests.push([name, guid]) })
            var previews = []
            p.reqPresetPreview.connect(function (params) { previews.push(params) })
            findChild(p, "presetView").updatePreset()
            tryCompare(requests, "length", 2)
            compare(requests[0][0], "", "the panel sends no name")

            var grid = findChild(p, "presetView")
            compare(cell(p, 0).border.width, 5, "the current cell before any click")
            compare(cell(p, 1).border.width, 0)
            mouseClick(cell(p, 1))
            compare(cell(p, 1).border.width, 5)
            compare(cell(p, 0).border.width, 0)
            compare(grid.presetGuid, p.presetModel.get(1).guid)
            compare(previews.length, 1)

            var sent = []
            p.sendPresetParams.connect(function (params) { sent.push(params) })
            mouseDoubleClickSequence(cell(p, 0))
            verify(gotoPan.checked, "the double-click triggers the host's action")
            compare(sent.length, 1)
            verify(!p.visible, "hidden while the action is checked")
            p.destroy()
        }

        function test_cellMadeAgainRequestsItsThumbnailAgain() {
            var first = save("a first")
            for (var i = 0; i < 23; ++i)
                save("preset " + (10 + i))
            var p = makePanel()
            var requests = {}
            p.reqPresetThumbnail.connect(function (name, guid) { requests[guid] = (requests[guid] || 0) + 1 })
            var grid = findChild(p, "presetView")
            grid.updatePreset()
            tryVerify(function () { return requests[first] === 1 })
            grid.currentIndex = -1 // the view keeps its current cell
            grid.positionViewAtEnd()
            tryVerify(function () { return grid.itemAtIndex(0) === null }, 2000, "the first cell left the view")
            grid.positionViewAtBeginning()
            tryVerify(function () { return requests[first] === 2 }, 2000, "one more request: " + requests[first])
            p.destroy()
        }

        function test_heartShowsTheUsersMarkWhileLoggedIn() {
            var guid = save("one")
            store.login()
            store.controller.favorite(guid, true)
            store.rows("UPDATE preset SET favorite = 0 WHERE guid = ?;", [guid])
            var p = makePanel()
            compare(p.presetModel.get(0).favorite, true, "the user's mark")
            store.logout()
            findChild(p, "presetView").updatePreset()
            compare(p.presetModel.get(0).favorite, false, "the preset's own flag")
            p.destroy()
        }

        function test_editButtonOnlyTriggersTheAction() {
            var p = makePanel()
            mouseClick(findChild(p, "gotoPanButton"))
            verify(gotoPan.checked)
            verify(!p.visible)
            gotoPan.checked = false
            verify(p.visible)
            p.destroy()
        }

        function test_heartWritesOnlyOnTheUsersClick() {
            var guid = save("one")
            var p = makePanel()
            var heart = findChild(cell(p, 0), "favoriteIcon")
            verify(!heart.checked)
            verify(heart.source.toString().indexOf("heart_0F9AF8_line.png") > 0)
            var grid = findChild(p, "presetView")
            grid.currentIndex = -1
            var previews = 0
            p.reqPresetPreview.connect(function () { previews++ })

            mouseClick(heart)
            verify(heart.checked)
            verify(heart.source.toString().indexOf("heart_0F9AF8.png") > 0)
            compare(fx.favoriteCalls, [[guid, true]])
            compare(store.column("preset", guid, "favorite"), 1)
            compare(grid.currentIndex, -1, "the heart does not select")
            compare(previews, 0)

            mouseClick(heart)
            compare(fx.favoriteCalls, [[guid, true], [guid, false]])

            fx.favoriteCalls = []
            store.controller.favorite(guid, true)
            grid.updatePreset()
            tryVerify(function () { return findChild(cell(p, 0), "favoriteIcon").checked }, 1000,
                      "a refreshed row shows the stored mark")
            compare(fx.favoriteCalls, [], "and writes nothing")
            p.destroy()
        }
    }
}
