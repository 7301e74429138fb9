import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import QtQuick.Dialogs 1.2
import "../qml"

// The gallery over the real store: applying by a click, the mask switched
// off, the selection rule of a refresh, deleting, refreshes after a
// synchronisation and a login, following the applied preset, enabling, and a
// preset the effect refuses.
TestShell {
    id: shell

    GalleryTestCase {
        id: tc
        name: "Gallery"
        shell: shell

        SignalSpy {
            id: editingSpy
            signalName: "goToPresetEditingPanel"
        }

        function init() {
            clearStore()
        }

        function cleanup() {
            unload()
        }

        function test_a_click_applies_records_and_keeps_the_focus_on_the_grid() {
            var guids = addPresets(3)
            load()
            clickCell(1)
            compare(effect.calls(), ["opacity", "preview", "paramsInfo", "undo"], "setPreset, preview, record, undo point")
            compare(effect.opacity, 0.2)
            compare(effect.paramsInfo.guid, guids[1])
            compare(effect.paramsInfo.name, "P2")
            compare(effect.paramsInfo.pparams, params(0.2))
            compare(grid.currentIndex, 1)
            compare(gallery.selectedPreset.guid, guids[1])
            verify(grid.activeFocus, "the grid keeps the keyboard focus")
            verify(cellAt(1).isSelectedPreset)
        }

        function test_an_active_mask_is_switched_off_data() {
            return [
                { tag: "active", before: 2, after: -2 },
                { tag: "switched off", before: -2, after: -2 },
                { tag: "none", before: 0, after: 0 }
            ]
        }

        // The effect takes the preset's mask; an active one is switched off.
        function test_an_active_mask_is_switched_off(data) {
            load()
            gallery.clickPreset(0, params(0.5, "", { "maskType": data.before }))
            compare(effect.maskType, data.after)
        }

        function test_refresh_selects_only_a_non_zero_index_data() {
            return [
                { tag: "no index", args: [], expected: -1 },
                { tag: "0", args: [0], expected: -1 },
                { tag: "-1", args: [-1], expected: -1 },
                { tag: "2", args: [2], expected: 2 }
            ]
        }

        function test_refresh_selects_only_a_non_zero_index(data) {
            addPresets(5)
            load()
            grid.currentIndex = 4
            gallery.refreshPresets.apply(gallery, data.args)
            compare(grid.currentIndex, data.expected)
            compare(grid.count, 5)
        }

        function test_an_empty_result_leaves_an_empty_grid() {
            load()
            compare(grid.count, 0)
            compare(grid.currentIndex, -1)
            compare(gallery.selectedPreset, undefined)
        }

        function test_deleting_asks_and_applies_a_neighbour_data() {
            return [
                { tag: "the only", count: 1, row: 0, left: [], index: -1, applied: undefined },
                { tag: "the first", count: 3, row: 0, left: ["P2", "P3"], index: 0, applied: "P2" },
                { tag: "the fourth", count: 5, row: 3, left: ["P1", "P2", "P3", "P5"], index: 2, applied: "P3" }
            ]
        }

        function test_deleting_asks_and_applies_a_neighbour(data) {
            var guids = addPresets(data.count)
            load()
            mouseClick(findChild(cellAt(data.row), "cornerTrashImage"))
            var dialog = part("dlgdeletepreset")
            tryCompare(dialog, "visible", true)
            compare(dialog.text, "Are you sure you want to permanently delete the \"P" + (data.row + 1) + "\" effect?")
            dialog.click(StandardButton.Ok)
            compare(namesShown(), data.left)
            compare(grid.currentIndex, data.index)
            compare(effect.paramsInfo.name, data.applied)
            compare(effect.undoPoints(), data.applied ? 1 : 0)
            verify(sql("SELECT deleted_at FROM preset WHERE guid = ?;", [guids[data.row]])[0].deleted_at, "soft-deleted")
        }

        function test_cancel_deletes_nothing() {
            addPresets(2)
            load()
            gallery.tryToDeletePreset(1, gallery.currentPresets.get(1).guid)
            var dialog = part("dlgdeletepreset")
            compare(dialog.text, "Are you sure you want to permanently delete the \"P2\" effect?")
            dialog.click(StandardButton.Cancel)
            compare(namesShown(), ["P1", "P2"])
            compare(sql("SELECT COUNT(*) AS n FROM preset WHERE module_uid = ? AND deleted_at IS NULL;", [moduleUid])[0].n, 2)
            compare(effect.calls(), [])
        }

        function test_a_sync_that_brought_data_keeps_the_preset_selected() {
            var guids = addPresets(3)
            load()
            clickCell(1)
            addPreset("P0", 0.5)
            shell.database.dbSync.endSync("OK")
            compare(namesShown(), ["P1", "P2", "P3"], "nothing received: no refresh")
            shell.database.dbSync.endSync("data")
            compare(namesShown(), ["P0", "P1", "P2", "P3"])
            compare(gallery.selectedPreset.guid, guids[1], "the same preset, now one row further down")
            sql("UPDATE preset SET deleted_at = '2026-01-01 00:00:00' WHERE guid = ?;", [guids[1]])
            shell.database.dbSync.endSync("data")
            compare(namesShown(), ["P0", "P1", "P3"])
            compare(grid.currentIndex, -1, "the selected preset is gone")
        }

        function test_a_login_refreshes() {
            addPresets(1)
            load()
            addPreset("P2", 0.5)
            shell.database.user.loginStatus("failed")
            compare(namesShown(), ["P1"])
            shell.database.user.loginStatus("success")
            compare(namesShown(), ["P1", "P2"])
        }

        function test_a_saved_preset_switches_the_category_and_selects_its_cell_data() {
            return [
                { tag: "in another category", inCategory: true, index: 4 },
                { tag: "without a category", inCategory: false, index: 0 }
            ]
        }

        function test_a_saved_preset_switches_the_category_and_selects_its_cell(data) {
            var a = addCategory("Alpha")
            var b = addCategory("Beta")
            addPreset("A1", 0.1, [a])
            addPreset("B1", 0.2, [b])
            load(3)
            compare(namesShown(), ["A1"])
            // What the editing panel's Save does: store the preset, record it.
            var saved = addPreset("B2", 0.3, data.inCategory ? [b] : [])
            effect.addToParamsInfo({ "guid": saved, "name": "B2", "pparams": params(0.3) })
            compare(part("cbCategory").currentIndex, data.index)
            compare(shell.settings.savedCategory, data.index)
            compare(gallery.selectedPreset.guid, saved)
            verify(cellAt(grid.currentIndex).isSelectedPreset)
        }

        function test_enabling_selects_the_recorded_preset_when_it_is_shown() {
            var guids = addPresets(3)
            load()
            editingSpy.target = gallery
            editingSpy.clear()
            entry.actions.actShowEditing.checked = true
            compare(editingSpy.count, 1, "disabled: the editing panel")
            grid.currentIndex = 2
            entry.actions.actShowPreset.checked = true
            compare(grid.currentIndex, -1, "nothing recorded: nothing selected")

            effect.addToParamsInfo({ "guid": guids[1], "name": "P2", "pparams": params(0.2) })
            entry.actions.actShowEditing.checked = true
            grid.currentIndex = 0
            entry.actions.actShowPreset.checked = true
            compare(grid.currentIndex, 1, "the recorded preset")

            gallery.setCommunityDropDownToIndex(0)
            gallery.clickPreset(2, gallery.currentPresets.get(2).params)
            sql("UPDATE preset SET deleted_at = '2026-01-01 00:00:00' WHERE guid = ?;", [guids[2]])
            gallery.refreshPresets(1)
            entry.actions.actShowEditing.checked = true
            entry.actions.actShowPreset.checked = true
            compare(grid.currentIndex, 1, "a recorded preset not shown leaves the selection")
        }

        function test_a_refused_preset_is_reported_and_not_recorded() {
            var guids = addPresets(1)
            addPreset("Z", 0.9, [], {}, "OtherEffect")
            load()
            clickCell(0)
            effect.clearRecord()
            var undoSteps = effect.getNumUndos()
            clickCell(1)
            compare(errorText(), "setPreset:: class mismatch: RecordingEffect OtherEffect")
            compare(effect.calls(), [], "no preview, no record, no undo point")
            compare(effect.getNumUndos(), undoSteps)
            compare(effect.paramsInfo.guid, guids[0], "the preset applied before stays recorded")
            compare(grid.currentIndex, 0, "the selection stays")
        }
    }
}
