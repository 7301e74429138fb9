import QtQuick 2.5
import QtTest 1.1
import ZnAppDelegate 1.0
import FrameTest 1.0
import TBase 1.0

// The frame and its actions over the recording effect: enabled states and
// texts by edition and editor mode, Apply, Cancel, Undo, Redo, the save flow
// and the keys.
TestShell {
    id: shell

    TestCase {
        id: tc
        name: "FrameActions"
        when: windowShown

        property var entry: null
        property var actions: null
        property var effect: null

        SignalSpy {
            id: finishedSpy
            signalName: "finished"
        }

        function load(mode, appName) {
            shell.appDelegate.editorMode = mode
            shell.appDelegate.appName = appName || "Zanther Velarte 2"
            shell.appDelegate.silentMode = false
            shell.settings.showStartupWindow = false
            shell.quitCalls = 0
            shell.messageDialog._which = ""
            shell.messageDialog._exitAfterSave = false
            shell.global.holdsWayOuts = false
            shell.global.heldWayOut = null
            entry = shell.load("TFrameTest")
            verify(entry, "the entry loads")
            actions = entry.actions
            effect = entry.teffect
            actions.actShowEditing.checked = true
            finishedSpy.target = entry
            finishedSpy.clear()
        }

        function giveImage() {
            entry.input = FrameTestTools.photo("coffee.png", 300, 200)
            effect.clearRecord()
        }

        // The token of the last save started: its render's tag, carried to its export.
        function saveToken() {
            var tags = effect.outputTags()
            return tags[tags.length - 1]
        }

        // Every save's output has arrived and its export started.
        function exportsStarted() {
            tryVerify(function () { return !actions.saveOutputPending() }, 5000,
                      "the output arrives and the export starts")
        }

        function cleanup() {
            shell.unload()
            entry = actions = effect = null
        }

        function test_texts_and_enabled_states_by_edition_and_mode_data() {
            return [
                { tag: "standalone", mode: ZnAppDelegate.Standalone, app: "Zanther Velarte 2",
                  apply: "Save As", applyTip: "Save changes", cancel: "Exit", cancelTip: "Exit application",
                  applyWithoutImage: false, saveAsWithImage: true },
                { tag: "standalone node editor", mode: ZnAppDelegate.Standalone, app: "Filter Mosarco",
                  apply: "Apply", applyTip: "Save changes", cancel: "Cancel", cancelTip: "Exit application",
                  applyWithoutImage: false, saveAsWithImage: true },
                { tag: "host filter", mode: ZnAppDelegate.PhotoshopPlugin, app: "Zanther Velarte 2",
                  apply: "OK", applyTip: "Apply changes", cancel: "Cancel", cancelTip: "Cancel changes",
                  applyWithoutImage: true, saveAsWithImage: false },
                { tag: "host filter node editor", mode: ZnAppDelegate.PhotoshopPlugin, app: "Filter Mosarco",
                  apply: "Apply", applyTip: "Apply changes", cancel: "Cancel", cancelTip: "Cancel changes",
                  applyWithoutImage: true, saveAsWithImage: false },
                { tag: "external editor", mode: ZnAppDelegate.ExternalEditor, app: "Zanther Velarte 2",
                  apply: "OK", applyTip: "Apply changes", cancel: "Cancel", cancelTip: "Cancel changes",
                  applyWithoutImage: true, saveAsWithImage: false }
            ]
        }

        function test_texts_and_enabled_states_by_edition_and_mode(data) {
            load(data.mode, data.app)
            compare(actions.actApply.text, data.apply)
            compare(actions.actApply.tooltip, data.applyTip)
            compare(actions.actCancel.text, data.cancel)
            compare(actions.actCancel.tooltip, data.cancelTip)
            compare(actions.actApply.enabled, data.applyWithoutImage, "Apply without an image")
            compare(actions.actSaveAs.enabled, false, "Save As without an image")
            verify(actions.actCancel.enabled)
            giveImage()
            verify(actions.actApply.enabled, "Apply with an image")
            compare(actions.actSaveAs.enabled, data.saveAsWithImage, "Save As with an image")
            verify(actions.actCancel.enabled)
            verify(actions.actSaveImage.enabled)
            verify(actions.actResetParams.enabled)
        }

        function test_new_image_starts_a_fresh_history_with_undo_and_redo_off() {
            load(ZnAppDelegate.Standalone)
            effect.setUndoPoint()
            effect.setUndoPoint()
            entry.input = FrameTestTools.photo("coffee.png", 300, 200)
            compare(effect.getNumUndos(), 1)
            verify(!actions.actUndo.enabled)
            verify(!actions.actRedo.enabled)
            verify(!actions.shouldShowExitWarning(), "no warning right after an image arrived")
            compare(entry.presetPan.resetCount, 1, "the gallery was reset")
        }

        function test_undo_and_redo_follow_the_history() {
            load(ZnAppDelegate.Standalone)
            giveImage()
            effect.opacity = 0.25
            effect.setUndoPoint()
            verify(actions.actUndo.enabled)
            verify(!actions.actRedo.enabled)
            effect.clearRecord()
            actions.actUndo.trigger()
            compare(effect.opacity, 1)
            compare(effect.previews(), 1, "undo asks for a preview")
            verify(!actions.actUndo.enabled)
            verify(actions.actRedo.enabled)
            actions.actRedo.trigger()
            fuzzyCompare(effect.opacity, 0.25, 1e-6)
            compare(effect.previews(), 2, "redo asks for a preview")
            verify(actions.actUndo.enabled)
            verify(!actions.actRedo.enabled)
        }

        function test_keys_undo_redo_and_toggle_panels() {
            load(ZnAppDelegate.Standalone)
            giveImage()
            effect.opacity = 0.5
            effect.setUndoPoint()
            var ctrlZ = { key: Qt.Key_Z, modifiers: Qt.ControlModifier, accepted: false }
            entry.handleKeyPressedEvent(ctrlZ)
            compare(effect.opacity, 1, "Ctrl+Z undoes")
            entry.handleKeyPressedEvent({ key: Qt.Key_Z, modifiers: Qt.ControlModifier | Qt.ShiftModifier, accepted: false })
            fuzzyCompare(effect.opacity, 0.5, 1e-6, "Ctrl+Shift+Z redoes")
            entry.handleKeyPressedEvent({ key: Qt.Key_Z, modifiers: Qt.NoModifier, accepted: false })
            fuzzyCompare(effect.opacity, 0.5, 1e-6, "Z alone does nothing")
            var esc = { key: Qt.Key_Escape, modifiers: Qt.NoModifier, accepted: false }
            entry.handleKeyPressedEvent(esc)
            verify(!esc.accepted, "Escape is not taken while the editing panel shows")
            entry.handleKeyPressedEvent({ key: Qt.Key_P, modifiers: Qt.AltModifier, accepted: false })
            verify(actions.actShowPreset.checked && !actions.actShowEditing.checked, "P shows the gallery")
            verify(!entry.paramPan.visible)
            verify(entry.presetPan.enabled)
            entry.handleKeyPressedEvent(esc)
            verify(esc.accepted, "Escape is taken by the gallery")
            entry.handleKeyPressedEvent({ key: Qt.Key_P, modifiers: Qt.NoModifier, accepted: false })
            verify(actions.actShowEditing.checked && !actions.actShowPreset.checked, "P shows the editing panel")
            verify(entry.editingPanelActive)
        }

        function test_apply_in_a_host_mode_ends_the_module_with_the_output_data() {
            return [
                { tag: "host filter", mode: ZnAppDelegate.PhotoshopPlugin, app: "Zanther Velarte 2", exitsApp: true },
                { tag: "standalone node editor", mode: ZnAppDelegate.Standalone, app: "Filter Mosarco", exitsApp: false }
            ]
        }

        function test_apply_in_a_host_mode_ends_the_module_with_the_output(data) {
            load(data.mode, data.app)
            giveImage()
            var saveDialogs = shell.appDelegate.saveDialogCalls
            actions.actApply.trigger()
            compare(effect.outputs(), 1, "Apply renders the full output")
            compare(actions.actionWillExitApp(), data.exitsApp)
            finishedSpy.wait(3000)
            compare(finishedSpy.signalArguments[0][0], true)
            compare(TUtils.tsmatSize(entry.output).width, 300, "the output is handed over")
            compare(shell.appDelegate.saveDialogCalls, saveDialogs, "no save dialog")
        }

        // The catalogue host's OK leaves the module at once, nothing
        // rendered; the main window's save back then saves as any save
        // does: refused before the render, else rendered and written under
        // its token in the handed file's own format, the program ending once
        // it is written. A failure shows its box and the program stays.
        function test_save_back_data() {
            return [
                { tag: "written", file: "/tmp/handed.jpg", ok: true },
                { tag: "write fails", file: "/tmp/handed.jpg", ok: false },
                { tag: "refused", file: "/nonexistent-frame-test-folder/handed.jpg", refusal: "The folder does not exist." }
            ]
        }

        function test_save_back(data) {
            load(ZnAppDelegate.ExternalEditor)
            giveImage()
            actions.actApply.trigger()
            compare(finishedSpy.count, 1)
            compare(finishedSpy.signalArguments[0][0], true)
            compare(effect.outputs(), 0, "OK renders nothing itself")
            var failures = shell.messageDialog.saveFailures
            entry.saveImageToLr(data.file)
            if (data.refusal) {
                compare(shell.messageDialog.saveFailures, failures + 1, "the refusal shows at once")
                verify(shell.messageDialog.text.endsWith(": " + data.refusal), shell.messageDialog.text)
                compare(effect.outputs(), 0, "nothing is rendered")
                verify(!actions.saveRunning)
                verify(!actions.actionWillExitApp(), "the program stays")
                shell.messageDialog.visible = false
                return
            }
            verify(actions.saveRunning)
            compare(actions.savingFileName, "handed.jpg", "the save is named from its start")
            compare(effect.outputs(), 1, "the output is rendered for the save")
            exportsStarted()
            var exporter = findChild(entry, "imageExport")
            compare(exporter.destUrl, data.file)
            compare(JSON.stringify(exporter.metaData), JSON.stringify({"FILE_URL": data.file}))
            exporter.procDone(saveToken(), data.ok, data.ok ? "" : "cannot write")
            verify(!actions.saveRunning)
            compare(shell.quitCalls, data.ok ? 1 : 0)
            compare(shell.messageDialog.saveFailures, failures + (data.ok ? 0 : 1))
            compare(finishedSpy.count, 1, "the rendered output does not leave the module again")
            shell.messageDialog.visible = false
            if (data.ok)
                return
            actions.actSaveImage.trigger()
            verify(actions.saveRunning, "Ctrl+S saves again")
            compare(effect.outputs(), 2, "Ctrl+S renders the output again")
            exportsStarted()
            compare(JSON.stringify(exporter.metaData), JSON.stringify({"FILE_URL": data.file}),
                    "Ctrl+S writes the handed file again as the save back did")
            exporter.procDone(saveToken(), true, "")
            verify(!actions.saveRunning)
        }

        function test_exit_flags_stay_while_a_host_apply_output_is_awaited() {
            load(ZnAppDelegate.PhotoshopPlugin)
            giveImage()
            actions.actApply.trigger()
            actions.exitAttemptEnded()
            verify(actions.actionWillExitModule(), "the awaited output still ends the module")
            finishedSpy.wait(3000)
            compare(finishedSpy.signalArguments[0][0], true)
            actions.exitAttemptEnded()
            verify(!actions.actionWillExitModule(), "after it arrived an ended attempt resets the flags")
            verify(!actions.actionWillExitApp())
        }

        function test_space_shows_the_original_while_held() {
            load(ZnAppDelegate.Standalone)
            giveImage()
            var preview = findChild(entry, "imagePreview")
            tryVerify(function() { return preview.view.item !== null })
            entry.handleKeyPressedEvent({ key: Qt.Key_Space, modifiers: Qt.NoModifier, accepted: false })
            verify(!preview.view.item.showAfter)
            verify(actions.actPreviewBefore.checked, "Original shows checked")
            entry.handleKeyReleasedEvent({ key: Qt.Key_Space, modifiers: Qt.NoModifier, accepted: false })
            verify(preview.view.item.showAfter)
            verify(!actions.actPreviewBefore.checked)
            actions.actPreviewBefore.trigger()
            verify(!preview.view.item.showAfter, "Original shows the unprocessed image")
            entry.handleKeyReleasedEvent({ key: Qt.Key_Space, modifiers: Qt.NoModifier, accepted: false })
            verify(!actions.actPreviewBefore.checked, "and keeps following the view afterwards")
        }

        function test_apply_in_standalone_opens_the_save_dialog_and_stays() {
            load(ZnAppDelegate.Standalone)
            giveImage()
            shell.appDelegate.nextSaveFileName = ""
            var calls = shell.appDelegate.saveDialogCalls
            actions.actApply.trigger()
            compare(shell.appDelegate.saveDialogCalls, calls + 1)
            compare(effect.outputs(), 0, "a cancelled save dialog renders nothing")
            compare(finishedSpy.count, 0, "the module stays open")
        }

        function test_cancel_asks_only_with_unsaved_changes() {
            load(ZnAppDelegate.Standalone)
            giveImage()
            var warnings = shell.messageDialog.exitWarnings
            actions.actCancel.trigger()
            compare(finishedSpy.count, 1, "no changes: the module is left")
            compare(finishedSpy.signalArguments[0][0], false)
            effect.setUndoPoint()
            actions.actCancel.trigger()
            compare(finishedSpy.count, 1, "changes: the module stays")
            compare(shell.messageDialog.exitWarnings, warnings + 1, "and the exit warning shows")
            shell.messageDialog.visible = false
        }

        function test_cancel_in_a_host_mode_leaves_at_once() {
            load(ZnAppDelegate.PhotoshopPlugin)
            giveImage()
            effect.setUndoPoint()
            actions.actCancel.trigger()
            compare(finishedSpy.count, 1)
            compare(finishedSpy.signalArguments[0][0], false)
        }

        function optionDialog(name) {
            var dialog = findChild(actions, name)
            verify(dialog, name)
            return dialog
        }

        function test_save_options_map_by_extension_data() {
            return [
                { tag: "jpeg", file: "/tmp/out.jpeg", dialog: "tSaveJPegDialog", format: "JPEG", keys: 5 },
                { tag: "Tif mixed case", file: "/tmp/out.Tif", dialog: "tSaveTiffDialog", format: "TIFF", keys: 6 },
                { tag: "png", file: "/tmp/out.png", dialog: "tSavePngDialog", format: "PNG", keys: 6 },
                { tag: "no extension", file: "/tmp/.hidden", dialog: "tSaveJPegDialog", format: undefined, keys: 0 }
            ]
        }

        function test_save_options_map_by_extension(data) {
            load(ZnAppDelegate.Standalone)
            giveImage()
            shell.appDelegate.nextSaveFileName = data.file
            actions.actSaveAs.trigger()
            var determined = shell.global.determineCalls
            var dialog = optionDialog(data.dialog)
            verify(dialog.visible, "the format's option dialog shows")
            compare(shell.settings.savePath.toString(), "file:///tmp", "the save folder is stored at once")
            dialog.okClicked()
            dialog.visible = false
            compare(actions.savingFileName, data.file.slice(5), "the save is named from its start")
            exportsStarted()
            var exporter = findChild(entry, "imageExport")
            compare(exporter.destUrl, data.file)
            compare(exporter.metaData["FILE_URL"], data.keys ? data.file : undefined)
            compare(exporter.metaData["IMAGE_FORMAT"], data.format)
            compare(Object.keys(exporter.metaData).length, data.keys)
            compare(effect.outputs(), 1, "the output is rendered for the export")
            compare(shell.global.determineCalls, determined + 1, "the open request is resumed")
        }

        // Refused at once, with the reason the save itself would give: no
        // render, no save running, the open request that asked for it dropped.
        function test_a_missing_folder_is_refused_before_the_render() {
            load(ZnAppDelegate.Standalone)
            giveImage()
            effect.setUndoPoint()
            var failures = shell.messageDialog.saveFailures
            var determined = shell.global.determineCalls
            shell.appDelegate.nextSaveFileName = "/nonexistent-frame-test-folder/out.jpg"
            actions.actSaveAs.trigger()
            optionDialog("tSaveJPegDialog").okClicked()
            optionDialog("tSaveJPegDialog").visible = false
            compare(shell.messageDialog.saveFailures, failures + 1, "the refusal shows at once")
            verify(shell.messageDialog.text.endsWith(": The folder does not exist."), shell.messageDialog.text)
            compare(effect.outputs(), 0, "nothing is rendered")
            verify(!actions.saveRunning)
            compare(actions.savingFileName, "")
            compare(shell.global.determineCalls, determined, "the open request is not resumed")
            verify(actions.shouldShowExitWarning(), "the changes stay unsaved")
            shell.messageDialog.visible = false
        }

        function test_failing_export_keeps_changes_unsaved_and_the_program_open() {
            load(ZnAppDelegate.Standalone)
            giveImage()
            effect.setUndoPoint()
            verify(actions.shouldShowExitWarning())
            var failures = shell.messageDialog.saveFailures
            // The exit warning's Yes: save, then leave.
            shell.messageDialog._exitAfterSave = true
            shell.appDelegate.nextSaveFileName = "/tmp/out.jpg"
            actions.actSaveAs.trigger()
            optionDialog("tSaveJPegDialog").okClicked()
            optionDialog("tSaveJPegDialog").visible = false
            verify(actions.shouldShowExitWarning(), "confirming the options alone saves nothing")
            var exporter = findChild(entry, "imageExport")
            exportsStarted()
            exporter.procDone(saveToken(), false, "cannot write")
            verify(actions.shouldShowExitWarning(), "a failed export leaves the changes unsaved")
            compare(shell.quitCalls, 0, "the program stays open")
            compare(shell.messageDialog.saveFailures, failures + 1, "the error shows")
            verify(!shell.messageDialog._exitAfterSave, "the exit attempt has ended")
            shell.messageDialog.visible = false
            actions.actCancel.trigger()
            compare(finishedSpy.count, 0)
            verify(shell.messageDialog.exitWarnings > 0, "leaving still warns")
            shell.messageDialog.visible = false
        }

        function test_successful_export_saves_and_then_leaves_when_asked() {
            load(ZnAppDelegate.Standalone)
            giveImage()
            effect.setUndoPoint()
            shell.messageDialog._exitAfterSave = true
            shell.appDelegate.nextSaveFileName = "/tmp/out.png"
            actions.actSaveAs.trigger()
            optionDialog("tSavePngDialog").okClicked()
            optionDialog("tSavePngDialog").visible = false
            effect.setUndoPoint() // an edit while the export runs stays unsaved
            exportsStarted()
            findChild(entry, "imageExport").procDone(saveToken(), true, "")
            compare(shell.quitCalls, 1, "the program closes after the save")
            verify(actions.shouldShowExitWarning(), "the edit made while the export ran is unsaved")
            actions.actUndo.trigger()
            verify(!actions.shouldShowExitWarning(), "the step confirmed with the options is the saved one")
        }

        // A save through the PNG options, ended by the export with `ok`;
        // `during` runs while the export is under way.
        function saveAs(ok, during) {
            shell.appDelegate.nextSaveFileName = "/tmp/out.png"
            actions.actSaveAs.trigger()
            optionDialog("tSavePngDialog").okClicked()
            optionDialog("tSavePngDialog").visible = false
            if (during)
                during()
            exportsStarted()
            findChild(entry, "imageExport").procDone(saveToken(), ok, ok ? "" : "cannot write")
            shell.messageDialog.visible = false
        }

        SignalSpy {
            id: saveEndedSpy
            signalName: "saveEnded"
        }

        // A save runs from its render to its export's end, whatever the end;
        // Cancel meanwhile is held by the main actions and does nothing here,
        // with or without a change to ask about.
        function test_cancel_during_a_save_waits_for_it_data() {
            return [
                { tag: "saved", ok: true, change: false },
                { tag: "failed", ok: false, change: false },
                { tag: "a change saved", ok: true, change: true }
            ]
        }

        function test_cancel_during_a_save_waits_for_it(data) {
            load(ZnAppDelegate.Standalone)
            giveImage()
            if (data.change)
                effect.setUndoPoint()
            saveEndedSpy.target = actions
            saveEndedSpy.clear()
            verify(!actions.saveRunning)
            var warnings = shell.messageDialog.exitWarnings
            saveAs(data.ok, function () {
                verify(actions.saveRunning, "while the output renders")
                exportsStarted()
                verify(actions.saveRunning, "while the export writes")
                shell.global.holdsWayOuts = true
                actions.actCancel.trigger()
                verify(shell.global.heldWayOut, "the way out is held")
                compare(finishedSpy.count, 0, "the module stays")
                compare(shell.messageDialog.exitWarnings, warnings, "nothing is asked")
                compare(saveEndedSpy.count, 0)
            })
            verify(!actions.saveRunning)
            compare(saveEndedSpy.count, 1)
            compare(saveEndedSpy.signalArguments[0][0], data.ok)
            // The held way out, taken again after the save: the saved change asks nothing.
            shell.global.holdsWayOuts = false
            shell.global.heldWayOut()
            compare(finishedSpy.count, 1, "then the module is left")
            compare(shell.messageDialog.exitWarnings, warnings)
        }

        // An output a save waits for that fails to render ends the save as a
        // failed export: its box, no saved state, no way out held for ever.
        function test_a_save_whose_render_fails_ends_failed() {
            load(ZnAppDelegate.Standalone)
            giveImage()
            effect.setUndoPoint()
            saveEndedSpy.target = actions
            saveEndedSpy.clear()
            var failures = shell.messageDialog.saveFailures
            shell.appDelegate.nextSaveFileName = "/tmp/out.png"
            actions.actSaveAs.trigger()
            optionDialog("tSavePngDialog").okClicked()
            optionDialog("tSavePngDialog").visible = false
            verify(actions.saveRunning)
            effect.procDone("PREVIEW", false, "a preview fails")
            verify(actions.saveRunning, "a failed preview is not the save's output")
            effect.procDone(saveToken(), false, "out of GPU memory")
            verify(!actions.saveRunning)
            compare(saveEndedSpy.count, 1)
            compare(saveEndedSpy.signalArguments[0][0], false)
            compare(shell.messageDialog.saveFailures, failures + 1, "the failure is shown")
            verify(shell.messageDialog.text.endsWith(": out of GPU memory"), shell.messageDialog.text)
            shell.messageDialog.visible = false
            verify(actions.shouldShowExitWarning(), "nothing was saved")
        }

        // Parameters written without an undo point, as a wheel turn or a key
        // on a slider writes them, against the undo step and the last save.
        function test_unsaved_parameters_without_an_undo_point_until_saved() {
            load(ZnAppDelegate.Standalone)
            giveImage()
            var steps = [
                { what: "a change since the undo step", run: function () { effect.opacity = 0.4 }, unsaved: true },
                { what: "the undo step's value again", run: function () { effect.opacity = 1 }, unsaved: false },
                { what: "a failed save of a change", run: function () { effect.opacity = 0.4; saveAs(false) },
                  unsaved: true },
                { what: "a saved change", run: function () { saveAs(true) }, unsaved: false },
                { what: "another change after the save", run: function () { effect.opacity = 0.3 }, unsaved: true },
                { what: "the saved value again", run: function () { effect.opacity = 0.4 }, unsaved: false },
                { what: "the undo step's value, which the save did not hold", run: function () { effect.opacity = 1 },
                  unsaved: true },
                { what: "a change while the export runs",
                  run: function () { effect.opacity = 0.6; saveAs(true, function () { effect.opacity = 0.7 }) },
                  unsaved: true },
                { what: "a top-level save that started before a change",
                  run: function () {
                      var state = actions.currentState()
                      effect.opacity = 0.75
                      actions.markSaved(state)
                  }, unsaved: true },
                { what: "back to the state that save wrote", run: function () { effect.opacity = 0.7 },
                  unsaved: false },
                { what: "an undo step of the saved change", run: function () { effect.setUndoPoint() },
                  unsaved: true },
                { what: "a save of the undo step", run: function () { saveAs(true) }, unsaved: false },
                { what: "a change after it", run: function () { effect.opacity = 0.2 }, unsaved: true },
                { what: "that change saved", run: function () { saveAs(true) }, unsaved: false },
                { what: "a change left unsaved", run: function () { effect.opacity = 0.5 }, unsaved: true },
                { what: "a new image opened", run: function () { giveImage(); actions.markOpened() }, unsaved: false }
            ]
            for (var i = 0; i < steps.length; ++i) {
                steps[i].run()
                compare(actions.shouldShowExitWarning(), steps[i].unsaved, steps[i].what)
            }
            compare(shell.quitCalls, 0)
        }

        // Unsaved is an undo step or parameters other than those last saved, or
        // than the photo as opened; a dragged slider records a step on release.
        function test_unsaved_is_a_state_other_than_the_saved_one() {
            load(ZnAppDelegate.Standalone)
            giveImage()
            var drag = function (value) { effect.opacity = value; effect.setUndoPoint() }
            var steps = [
                { what: "the photo as opened", run: function () {}, unsaved: false },
                { what: "a dragged slider", run: function () { drag(0.4) }, unsaved: true },
                { what: "undo back to the photo as opened, never saved", run: function () { actions.actUndo.trigger() },
                  unsaved: false },
                { what: "redo", run: function () { actions.actRedo.trigger() }, unsaved: true },
                { what: "undo again", run: function () { actions.actUndo.trigger() }, unsaved: false },
                { what: "saved after the undo", run: function () { saveAs(true) }, unsaved: false },
                { what: "dragged again: its step takes the undone one's place", run: function () { drag(0.6) },
                  unsaved: true },
                { what: "a failed save of it", run: function () { saveAs(false) }, unsaved: true },
                { what: "undo back to the saved step", run: function () { actions.actUndo.trigger() }, unsaved: false },
                { what: "a wheel change on it", run: function () { effect.opacity = 0.3 }, unsaved: true },
                { what: "the change turned back", run: function () { effect.opacity = 1 }, unsaved: false },
                { what: "redo of the unsaved step", run: function () { actions.actRedo.trigger() }, unsaved: true },
                { what: "that step saved", run: function () { saveAs(true) }, unsaved: false },
                { what: "an undo after the save", run: function () { actions.actUndo.trigger() }, unsaved: true },
                { what: "redo to the saved step", run: function () { actions.actRedo.trigger() }, unsaved: false }
            ]
            for (var i = 0; i < steps.length; ++i) {
                steps[i].run()
                compare(actions.shouldShowExitWarning(), steps[i].unsaved, steps[i].what)
            }
        }

        function test_unsaved_change_makes_exit_ask() {
            load(ZnAppDelegate.Standalone)
            giveImage()
            effect.opacity = 0.4
            var warnings = shell.messageDialog.exitWarnings
            actions.actCancel.trigger()
            compare(shell.messageDialog.exitWarnings, warnings + 1, "the exit warning shows")
            compare(finishedSpy.count, 0, "the module stays")
            compare(effect.getNumUndos(), 1, "the question adds no undo step")
            shell.messageDialog.visible = false
        }

        function test_cancelled_save_dialog_ends_the_exit_attempt() {
            load(ZnAppDelegate.Standalone)
            giveImage()
            shell.messageDialog._exitAfterSave = true
            shell.appDelegate.nextSaveFileName = ""
            actions.actSaveAs.trigger()
            verify(!shell.messageDialog._exitAfterSave)
            compare(effect.outputs(), 0)
        }

        function test_save_shortcut_without_a_path_asks_for_one() {
            load(ZnAppDelegate.Standalone)
            giveImage()
            shell.appDelegate.nextSaveFileName = ""
            var calls = shell.appDelegate.saveDialogCalls
            actions.actSaveImage.trigger()
            compare(shell.appDelegate.saveDialogCalls, calls + 1, "the save dialog opens")
            compare(effect.outputs(), 0)
            // With a path from an earlier save, the current output is rendered anew.
            shell.appDelegate.nextSaveFileName = "/tmp/again.jpg"
            actions.actSaveAs.trigger()
            optionDialog("tSaveJPegDialog").okClicked()
            optionDialog("tSaveJPegDialog").visible = false
            exportsStarted()
            effect.clearRecord()
            actions.actSaveImage.trigger()
            compare(effect.outputs(), 1, "Ctrl+S renders the current output before it exports")
        }

        // Ctrl+S after a Save As writes that file again and counts as a save
        // of the state it started with; a change made meanwhile stays unsaved.
        function test_ctrl_s_resave_marks_the_state_it_wrote_data() {
            return [
                { tag: "saved", ok: true },
                { tag: "failed", ok: false }
            ]
        }

        function test_ctrl_s_resave_marks_the_state_it_wrote(data) {
            load(ZnAppDelegate.Standalone)
            giveImage()
            saveAs(true)
            effect.opacity = 0.4
            verify(actions.shouldShowExitWarning())
            saveEndedSpy.target = actions
            saveEndedSpy.clear()
            actions.actSaveImage.trigger()
            verify(actions.saveRunning)
            effect.opacity = 0.5
            exportsStarted()
            findChild(entry, "imageExport").procDone(saveToken(), data.ok, data.ok ? "" : "cannot write")
            shell.messageDialog.visible = false
            compare(saveEndedSpy.count, 1)
            verify(actions.shouldShowExitWarning(), "the change made while it ran")
            effect.opacity = 0.4
            compare(actions.shouldShowExitWarning(), !data.ok, "the state it wrote")
        }

        // Saves made one after another, Save As or Ctrl+S, each render their
        // own output and write their own file; each report ends its own
        // save, in whatever order they come, and marks the state it wrote.
        function test_saves_in_a_row_each_write_their_own_file_data() {
            return [
                { tag: "Save As, Save As", second: "/tmp/second.tif", ends: [0, 1], oks: [true, true], saved: true },
                { tag: "Save As, then Ctrl+S while it renders", second: "", ends: [0, 1], oks: [true, true],
                  saved: true },
                { tag: "reports in the other order", second: "/tmp/second.tif", ends: [1, 0], oks: [true, true],
                  saved: true },
                { tag: "the first fails", second: "/tmp/second.tif", ends: [0, 1], oks: [false, true], saved: true },
                { tag: "the second fails", second: "/tmp/second.tif", ends: [0, 1], oks: [true, false],
                  saved: false }
            ]
        }

        function test_saves_in_a_row_each_write_their_own_file(data) {
            load(ZnAppDelegate.Standalone)
            giveImage()
            effect.opacity = 0.4
            saveEndedSpy.target = actions
            saveEndedSpy.clear()
            var exporter = findChild(entry, "imageExport")
            var exportSpy = Qt.createQmlObject("import QtTest 1.1; SignalSpy { signalName: \"destUrlChanged\" }", tc)
            exportSpy.target = exporter
            var files = ["/tmp/first.png", data.second || "/tmp/first.png"]
            shell.appDelegate.nextSaveFileName = files[0]
            actions.actSaveAs.trigger()
            optionDialog("tSavePngDialog").okClicked()
            optionDialog("tSavePngDialog").visible = false
            effect.opacity = 0.5
            if (data.second) {
                shell.appDelegate.nextSaveFileName = data.second
                actions.actSaveAs.trigger()
                optionDialog("tSaveTiffDialog").okClicked()
                optionDialog("tSaveTiffDialog").visible = false
            } else {
                actions.actSaveImage.trigger()
            }
            var tokens = effect.outputTags()
            compare(tokens.length, 2, "each save renders its own output")
            verify(tokens[0] !== tokens[1], "each save has its own token")
            verify(actions.saveOutputPending())
            exportsStarted()
            verify(!actions.saveOutputPending())
            compare(exportSpy.count, data.second ? 2 : 1, "each export is given its file")
            compare(exporter.destUrl, files[1])
            for (var i = 0; i < 2; ++i) {
                var which = data.ends[i]
                verify(actions.saveRunning, "a save runs till its own report")
                exporter.procDone(tokens[which], data.oks[which], data.oks[which] ? "" : "cannot write")
                shell.messageDialog.visible = false
            }
            verify(!actions.saveRunning)
            compare(saveEndedSpy.count, 2, "each save ends once")
            exporter.procDone(tokens[1], true, "")
            compare(saveEndedSpy.count, 2, "a report is counted once")
            compare(actions.shouldShowExitWarning(), !data.saved,
                    "the state the second save wrote, once it succeeded")
            exportSpy.destroy()
        }

        function test_output_nobody_waits_for_is_ignored() {
            load(ZnAppDelegate.Standalone)
            giveImage()
            var done = Qt.createQmlObject("import QtTest 1.1; SignalSpy { signalName: \"procDone\" }", tc)
            done.target = effect
            effect.procOutput()
            tryCompare(done, "count", 1)
            done.destroy()
            compare(effect.outputs(), 1, "no second output is started")
            compare(finishedSpy.count, 0)
        }

        function test_busy_overlay() {
            load(ZnAppDelegate.Standalone)
            var blocker = findChild(entry, "blockingElement")
            entry.blocking(100, "done")
            verify(!blocker.visible)
            entry.blocking(20, "whatever")
            verify(blocker.visible)
            compare(findChild(entry, "busyIndicatorMessage").text, "Painting...")
            entry.blocking(100, "")
            verify(!blocker.visible)
            compare(findChild(entry, "busyIndicatorMessage").text, "")
        }

        function test_empty_input_keeps_history_and_reloads_the_view() {
            load(ZnAppDelegate.Standalone)
            giveImage()
            effect.setUndoPoint()
            entry.input = TUtils.tsmatEmpty()
            compare(TUtils.tsmatSize(effect.input).width, 0)
            compare(effect.getNumUndos(), 2, "the history stays")
            compare(entry.presetPan.resetCount, 1, "the gallery is not reset again")
        }

        function test_host_filter_start_data() {
            return [
                { tag: "no preset id", pid: "", silent: false, resets: 1, outputs: 0, pending: false, quit: 0, err: 0 },
                { tag: "preset, dialog", pid: "p1", silent: false, resets: 0, outputs: 0, pending: true, quit: 0, err: 0 },
                { tag: "preset, silent", pid: "p1", silent: true, resets: 0, outputs: 1, pending: true, quit: 0, err: 0 },
                { tag: "no preset, silent", pid: "", silent: true, resets: 1, outputs: 0, pending: false, quit: 1, err: 2 },
                { tag: "bad preset, silent", pid: "p1", silent: true, bad: true, resets: 0, outputs: 0, pending: true,
                  quit: 1, err: 2 }
            ]
        }

        function test_host_filter_start(data) {
            load(ZnAppDelegate.PhotoshopPlugin)
            shell.appDelegate.silentMode = data.silent
            shell.appDelegate.errorCode = ZnAppDelegate.ERR_NONE
            shell.psImageData.presetId = data.pid
            shell.database.preset.storeLastAppliedPreset(
                data.bad ? "{\"className\": \"SomethingElse\"}" : "{\"className\": \"RecordingEffect\", \"opacity\": 0.5}")
            actions.actShowPreset.checked = true
            entry.input = FrameTestTools.photo("coffee.png", 300, 200)
            compare(entry.presetPan.resetCount, data.resets)
            compare(effect.outputs(), data.outputs)
            compare(entry.pendingReset, data.pending)
            compare(shell.quitCalls, data.quit)
            compare(shell.appDelegate.errorCode, data.err)
            if (data.pid !== "" && !data.bad) {
                fuzzyCompare(effect.opacity, 0.5, 1e-6)
                verify(actions.actShowEditing.checked, "the editing panel shows")
                compare(entry.presetPan.currentIndex, -1)
            }
            if (data.silent && data.outputs) {
                finishedSpy.wait(3000)
                compare(finishedSpy.signalArguments[0][0], true, "the silent run leaves at once")
            }
            if (data.pending && !data.silent) {
                compare(effect.getNumUndos(), 2, "one undo point on the fresh history")
                actions.actShowPreset.checked = true
                compare(entry.presetPan.resetCount, 1, "the owed reset runs when the gallery shows")
                actions.actShowEditing.checked = true
                actions.actShowPreset.checked = true
                compare(entry.presetPan.resetCount, 1, "once")
            }
        }

        function test_zoom_actions_follow_the_preview() {
            load(ZnAppDelegate.Standalone)
            giveImage()
            var preview = findChild(entry, "imagePreview")
            tryVerify(function() { return preview.view.item !== null })
            compare(actions.actZoom100.enabled, preview.zoom !== 1)
            compare(actions.actZoomFit.enabled, preview.zoom !== preview.fitScale)
            compare(actions.actZoomIn.enabled, preview.zoom < preview.maxScale)
            compare(actions.actZoomOut.enabled, preview.zoom > preview.minScale)
            verify(actions.actPreviewBefore.enabled, "Original in the single view")
            actions.actVerticalSplitView.trigger()
            compare(actions.splitViewMode, "split.view.vertical")
            verify(actions.actVerticalSplitView.checked)
            verify(!actions.actPreviewBefore.enabled, "Original is off in the split views")
        }

        function test_window_title_follows_file_and_zoom() {
            load(ZnAppDelegate.Standalone)
            var bar = findChild(entry, "mainToolBar")
            compare(bar.zoomPercentText(1), "100%")
            compare(bar.zoomPercentText(0.5), "50%")
            compare(bar.zoomPercentText(0.123456), "12.3%")
            compare(bar.zoomPercentText(0.99999), "99.9%")
            compare(bar.zoomPercentText(0.57), "57%")
            shell.fileName = ""
            compare(shell.title, "Zanther Velarte 2 V2.0.5 -  @ " + bar.zoomPercentText(findChild(entry, "imagePreview").zoom))
            shell.fileName = "photo.jpg"
        }
    }
}
