import QtQuick 2.5
import QtTest 1.1
import ZnAppDelegate 1.0
import TBase 1.0
import FrameTest 1.0

// The frame over the painterly effect on a running image server: history,
// masking keys, Apply in a host mode, and the save flow with a real export
// that fails and one that succeeds.
TestShell {
    id: shell

    TImpServer {
        id: server
    }

    TestCase {
        name: "FrameVelarte"
        when: windowShown

        property var entry: null
        property var actions: null
        property var effect: null

        SignalSpy {
            id: finishedSpy
            signalName: "finished"
        }

        function initTestCase() {
            tryVerify(function() { return server.isReady }, 60000, "the image server starts")
        }

        function load(mode) {
            shell.appDelegate.editorMode = mode
            shell.appDelegate.appName = "Zanther Velarte 2"
            shell.settings.showStartupWindow = false
            shell.quitCalls = 0
            shell.messageDialog._exitAfterSave = false
            shell.messageDialog._which = ""
            entry = shell.load("TFrameVelarte")
            verify(entry)
            actions = entry.actions
            effect = entry.teffect
            actions.actShowEditing.checked = true
            finishedSpy.target = entry
            finishedSpy.clear()
            entry.input = FrameTestTools.photo("chelsea.png", 240, 160)
        }

        function cleanup() {
            tryVerify(function() { return !effect || !effect.isBusy }, 120000)
            shell.unload()
            entry = actions = effect = null
        }

        function test_history_and_masking_on_the_painterly_effect() {
            load(ZnAppDelegate.Standalone)
            compare(effect.getNumUndos(), 1)
            verify(!actions.actUndo.enabled && !actions.actRedo.enabled)
            verify(actions.actApply.enabled)
            compare(actions.actApply.text, "Save As")
            var panel = findChild(entry, "maskingPanel")
            var tabs = findChild(panel, "maskingOptionsTabView")
            panel.state = "expanded"
            compare(effect.maskType, 1)
            compare(effect.getNumUndos(), 2)
            tabs.currentIndex = 1
            tryVerify(function() { return tabs.getTab(1).item !== null })
            var hue = findChild(tabs.getTab(1).item, "hueSlider")
            hue.updateValue(0.5)
            hue.undoPoint()
            compare(effect.maskType, 2)
            fuzzyCompare(effect.selValueCOLOR, 0.5, 1e-6)
            panel.effectVisible = false
            panel.panelToggleEnable()
            compare(effect.maskType, -2)
            actions.actUndo.trigger()
            compare(effect.maskType, 2, "undo brings the mask back")
            fuzzyCompare(effect.selValueCOLOR, 0.5, 1e-6)
            actions.actUndo.trigger()
            compare(effect.maskType, 1)
            verify(actions.actRedo.enabled)
            actions.actRedo.trigger()
            compare(effect.maskType, 2)
            fuzzyCompare(effect.selValueCOLOR, 0.5, 1e-6)
        }

        function test_brush_stroke_on_the_painterly_mask() {
            load(ZnAppDelegate.Standalone)
            var panel = findChild(entry, "maskingPanel")
            var tabs = findChild(panel, "maskingOptionsTabView")
            panel.state = "expanded"
            tabs.currentIndex = 3
            panel.onTabClicked()
            compare(effect.maskType, 4, "a click on the Brush tab selects the painted mask")
            tryVerify(function() { return tabs.getTab(3).item !== null })
            var brush = tabs.getTab(3).item
            brush.enableBrush()
            var overlay = entry.previewOverlayLoader.item
            verify(overlay)
            verify(overlay.maskRadius > 0, "the outline follows the effect's largest radius")
            var undos = effect.getNumUndos()
            overlay.pressed(Qt.point(0.4, 0.5))
            overlay.positionChanged(Qt.point(0.5, 0.5))
            overlay.released(Qt.point(0.6, 0.5))
            compare(effect.getNumUndos(), undos + 1, "one stroke, one undo point")
            actions.actUndo.trigger()
            compare(effect.getNumUndos(), undos + 1)
            verify(actions.actRedo.enabled)
        }

        function test_apply_in_host_filter_mode_delivers_the_output() {
            load(ZnAppDelegate.PhotoshopPlugin)
            compare(actions.actApply.text, "OK")
            verify(!actions.actSaveAs.enabled)
            actions.actApply.trigger()
            finishedSpy.wait(240000)
            compare(finishedSpy.signalArguments[0][0], true)
            compare(TUtils.tsmatSize(entry.output).width, 240)
        }

        // The host runs the filter again without a dialog, naming the last
        // applied preset: a fresh store has none usable (the run fails, nothing
        // is painted); once a run stored its parameters, the re-run paints them.
        function test_host_rerun_applies_the_last_applied_preset() {
            shell.appDelegate.silentMode = true
            shell.appDelegate.errorCode = ZnAppDelegate.ERR_NONE
            shell.psImageData.presetId = "__LastAppliedPreset__"
            shell.database.preset.storeLastAppliedPreset("{}")
            load(ZnAppDelegate.PhotoshopPlugin)
            tryCompare(shell, "quitCalls", 1)
            compare(shell.appDelegate.errorCode, ZnAppDelegate.ERR_UNKNOWN)
            compare(finishedSpy.count, 0)

            effect.stroke_brush_size = 0.7
            shell.database.preset.storeLastAppliedPreset(TUtils.presetToString(effect.getPreset()))
            shell.unload()
            shell.appDelegate.errorCode = ZnAppDelegate.ERR_NONE
            load(ZnAppDelegate.PhotoshopPlugin)
            finishedSpy.wait(240000)
            compare(finishedSpy.signalArguments[0][0], true)
            fuzzyCompare(effect.stroke_brush_size, 0.7, 1e-6)
            verify(FrameTestTools.meanLevel(entry.output) > 40, "a painting, not black")
            shell.appDelegate.silentMode = false
            shell.psImageData.presetId = ""
        }

        // A preset saved from the painterly screen's editing panel is in the
        // store for the next start.
        function test_saved_preset_is_found_by_a_new_engine() {
            load(ZnAppDelegate.Standalone)
            shell.database.setModuleUid("qrc:/TEVelarte/TModuleEntry.qml")
            effect.stroke_brush_size = 0.3
            findChild(entry.paramPan, "savePresetBtn").clicked()
            var win = shell.objectCreator.lastCreated
            win.savePreset("Painted", "soft strokes", win.presetParams, [], [], false)
            win.visible = false
            var rows = FrameTestTools.storedRows("SELECT p.params, p.module_uid, p.className, s.en_US AS name FROM preset AS p"
                                                 + " JOIN internationalString AS s ON s.string_type_guid = p.name_guid"
                                                 + " WHERE p.guid = ?;", [effect.paramsInfo.guid])
            compare(rows.length, 1)
            compare([rows[0].name, rows[0].module_uid, rows[0].className], ["Painted", "TVelarte", "TVelarte"])
            fuzzyCompare(TUtils.stringToPreset(rows[0].params).stroke_brush_size, 0.3, 1e-6)
            compare(effect.setPreset(rows[0].params), "", "the effect takes it")
        }

        function saveTo(path) {
            shell.appDelegate.nextSaveFileName = path
            actions.actSaveAs.trigger()
            var dialog = findChild(actions, path.slice(-3) === "png" ? "tSavePngDialog" : "tSaveJPegDialog")
            dialog.okClicked()
            dialog.visible = false
        }

        function test_failing_export_keeps_changes_and_the_warning() {
            load(ZnAppDelegate.Standalone)
            effect.opacity = 0.5
            effect.setUndoPoint()
            verify(actions.shouldShowExitWarning())
            var failures = shell.messageDialog.saveFailures
            shell.messageDialog._exitAfterSave = true
            saveTo("/nonexistent-frame-test-folder/out.jpg")
            tryCompare(shell.messageDialog, "saveFailures", failures + 1, 240000, "the failed export is reported")
            shell.messageDialog.visible = false
            compare(shell.quitCalls, 0, "the program stays open")
            verify(actions.shouldShowExitWarning(), "the changes stay unsaved")
            verify(!shell.messageDialog._exitAfterSave)
        }

        function test_successful_export_writes_the_file_and_counts_as_saved() {
            load(ZnAppDelegate.Standalone)
            effect.opacity = 0.5
            effect.setUndoPoint()
            var path = FrameTestTools.tempPath("tcomponents-frame-export.png")
            TUtils.fileDelete(path)
            saveTo(path)
            tryVerify(function() { return !actions.shouldShowExitWarning() }, 240000, "the save counts once written")
            verify(TUtils.fileExists(path))
            compare(shell.quitCalls, 0)
            TUtils.fileDelete(path)
        }
    }
}
