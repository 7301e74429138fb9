import QtQuick 2.5
import QtTest 1.1
import ZnAppDelegate 1.0
import TBase 1.0
import FrameTest 1.0

// The editing panel's header (applied effect, mark, restore, save) and the
// right column's widths.
TestShell {
    id: shell

    TestCase {
        name: "FrameEditing"
        when: windowShown

        property var entry: null
        property var effect: null
        property var panel: null

        function init() {
            shell.appDelegate.editorMode = ZnAppDelegate.Standalone
            shell.settings.showStartupWindow = false
            entry = shell.load("TFrameTest")
            entry.actions.actShowEditing.checked = true
            effect = entry.teffect
            panel = entry.paramPan
            entry.input = FrameTestTools.photo("coffee.png", 300, 200)
            effect.clearRecord()
        }

        function cleanup() {
            shell.unload()
            entry = effect = panel = null
        }

        function test_entry_items_land_in_the_parameter_column() {
            var item = findChild(panel, "entryParameter")
            verify(item, "the entry's own item")
            verify(findChild(panel, "maskingPanel"), "and its masking panel")
        }

        function test_entering_the_panel_data() {
            return [
                { tag: "no record", info: {}, title: "", edited: false },
                { tag: "name without guid", info: { "name": "Soft", "pparams": "{}" }, title: "Soft", edited: true },
                { tag: "stored effect", info: { "name": "Soft", "pparams": "{}", "guid": "g1" }, title: "Soft", edited: false }
            ]
        }

        function test_entering_the_panel(data) {
            effect.addToParamsInfo(data.info)
            panel.onPanelVisible()
            compare(panel.title, data.title)
            compare(panel.presetEdited, data.edited)
        }

        function test_record_changes_mark_and_rename() {
            effect.addToParamsInfo({ "name": "Soft", "pparams": "{}", "guid": "g1" })
            panel.onPanelVisible()
            effect.addToParamsInfo({ "guid": "" })
            verify(panel.presetEdited, "a record without guid is marked")
            compare(panel.title, "Soft", "the name stays")
            effect.addToParamsInfo({ "name": "Bold", "guid": "g2" })
            verify(!panel.presetEdited)
            compare(panel.title, "Bold")
        }

        function test_restore_applies_the_recorded_parameters_once() {
            var params = TUtils.presetToString({ "className": "RecordingEffect", "opacity": 0.25 })
            effect.addToParamsInfo({ "name": "Soft", "pparams": params, "guid": "g1" })
            panel.onPanelVisible()
            effect.opacity = 0.9
            effect.addToParamsInfo({ "guid": "" })
            verify(panel.presetEdited)
            effect.clearRecord()
            findChild(panel, "presetNameContainerMouseArea").clicked(null)
            fuzzyCompare(effect.opacity, 0.25, 1e-6)
            verify(!panel.presetEdited)
            compare(effect.undoPoints(), 1)
            compare(effect.previews(), 1)
        }

        function test_restore_without_recorded_parameters_does_nothing() {
            panel.onPanelVisible()
            findChild(panel, "presetNameContainerMouseArea").clicked(null)
            compare(effect.undoPoints(), 0)
        }

        function storedPreset(guid) {
            return shell.database.local.query("SELECT p.params, p.favorite, p.image_guid, s.en_US AS name FROM preset AS p"
                                              + " JOIN internationalString AS s ON s.string_type_guid = p.name_guid"
                                              + " WHERE p.guid = ?;", [guid])[0]
        }

        function openSaveWindow() {
            findChild(panel, "savePresetBtn").clicked()
            var win = shell.objectCreator.lastCreated
            verify(win, "the save window opens")
            return win
        }

        function test_saving_a_new_effect() {
            effect.opacity = 0.4
            var win = openSaveWindow()
            compare(TUtils.stringToPreset(win.presetParams).opacity, effect.opacity)
            effect.clearRecord()
            win.savePreset("Mine", "desc", win.presetParams, [], [], true)
            var row = storedPreset(effect.paramsInfo.guid)
            verify(row, "the preset is in the store under the recorded guid")
            compare([row.name, row.favorite, row.image_guid, row.params], ["Mine", 1, null, win.presetParams])
            compare(effect.paramsInfo.name, "Mine")
            compare(panel.title, "Mine")
            compare(effect.undoPoints(), 1)
            win.visible = false
        }

        function test_a_refused_save_shows_the_error_and_records_nothing() {
            effect.addToParamsInfo({ "name": "Soft", "pparams": "{}", "guid": "g1" })
            panel.onPanelVisible()
            var win = openSaveWindow()
            effect.clearRecord()
            var store = shell.database.local
            store.query("CREATE TRIGGER test_refuse_presets BEFORE INSERT ON preset BEGIN SELECT RAISE(ABORT, 'refused'); END;")
            try {
                win.savePreset("Broken", "desc", win.presetParams, [], [], false)
            } finally {
                store.query("DROP TRIGGER test_refuse_presets;")
            }
            win.visible = false
            var dialog = shell.objectCreator.lastCreated
            verify(dialog !== win, "an error box opens")
            compare(findChild(dialog, "genericTextureBrowserErrorDialogText").text, "The preset could not be saved.")
            compare([effect.paramsInfo.guid, effect.paramsInfo.name, effect.paramsInfo.pparams], ["g1", "Soft", "{}"])
            compare(panel.title, "Soft")
            compare(effect.undoPoints(), 0)
            dialog.destroy()
        }

        function test_right_column_widths() {
            var column = entry.rightPanel
            compare(column.width, 320, "editing: fixed at 320")
            compare(column.maxWidth, 320)
            entry.actions.actShowPreset.checked = true
            compare(column.maxWidth, Math.floor(0.8 * shell.width))
            entry.presetPan.expandGalleryButtonClicked()
            compare(column.width, 640)
            entry.presetPan.expandGalleryButtonClicked()
            compare(column.width, 320, "doubling would pass 0.8 of the width")
        }
    }
}
