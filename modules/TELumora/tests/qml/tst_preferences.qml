import QtQuick 2.5
import QtTest 1.1
import Qt.labs.settings 1.0
import TBase 1.0
import TELumora 1.0
import "../../../TEVelarte/tests/qml"

// The Lumora Preferences dialog over the main window's settings: all four
// boxes ticked by default, the high-resolution box inverted, written only on
// OK and only these four keys; the module's own record is left alone.
VelarteShell {
    id: shell

    TestCase {
        name: "LumoraPreferences"
        when: windowShown

        property var dialog: null
        property var moduleSettings: null

        SignalSpy { id: okSpy; signalName: "okClicked" }
        SignalSpy { id: cancelSpy; signalName: "cancelClicked" }

        function init() {
            var s = shell.settings
            s.useExampleImage = true
            s.showStartupWindow = true
            s.showWelcomeCloud = true
            s.showPainting = true
            s.lowResolutionMode = false
            moduleSettings = Qt.createComponent("qrc:/TELumora/TMainPreference.qml").createObject(shell)
            verify(moduleSettings)
            dialog = shell.objectCreator.create("qrc:/TELumora/TMainPreferenceDialog.qml",
                                                { "moduleSettings": moduleSettings })
            verify(dialog)
            okSpy.target = dialog
            cancelSpy.target = dialog
            okSpy.clear()
            cancelSpy.clear()
        }

        function cleanup() {
            moduleSettings.destroy()
        }

        function box(name) {
            return findChild(dialog.contentItem, name)
        }

        function test_defaults_are_ticked_and_ok_writes_the_four_keys() {
            compare(dialog.title, "Preferences")
            compare(dialog.width, 420)
            compare(dialog.height, 275)
            var names = ["useExampleBox", "showStartupWindowBox", "showWelcomeCloudBox", "lowResolutionModeBox"]
            for (var i = 0; i < names.length; ++i)
                verify(box(names[i]).checked, names[i])
            compare(box("lowResolutionModeBox").text, "Enable High-Resolution Processing")
            verify(!box("showPaintingBox"), "no painting box here")
            box("useExampleBox").checked = false
            box("showWelcomeCloudBox").checked = false
            box("lowResolutionModeBox").checked = false
            compare(shell.settings.useExampleImage, true, "nothing is written before OK")
            dialog.accept()
            compare(okSpy.count, 1)
            compare(shell.settings.useExampleImage, false)
            compare(shell.settings.showStartupWindow, true)
            compare(shell.settings.showWelcomeCloud, false)
            compare(shell.settings.lowResolutionMode, true)
            compare(shell.settings.showPainting, true, "not a key of this dialog")
            tryVerify(function() { return dialog === null }, 1000, "the dialog destroys itself")
        }

        function test_cancel_writes_nothing() {
            box("useExampleBox").checked = false
            box("showStartupWindowBox").checked = false
            box("lowResolutionModeBox").checked = false
            dialog.reject()
            compare(cancelSpy.count, 1)
            compare(okSpy.count, 0)
            compare(shell.settings.useExampleImage, true)
            compare(shell.settings.showStartupWindow, true)
            compare(shell.settings.lowResolutionMode, false)
            tryVerify(function() { return dialog === null }, 1000)
        }

        function test_module_record_keys_and_defaults() {
            compare(moduleSettings.category, "Preference")
            compare(moduleSettings.gpuCache, 0.7)
            compare(moduleSettings.znMainWindow_1stOpen, true)
            compare(moduleSettings.showWelcome, true)
            compare(moduleSettings.useExampleImage, true)
            compare(moduleSettings.showStartupWindow, true)
            compare(moduleSettings.resetMaskOnOpenNewImage, true)
            dialog.accept()
            compare(moduleSettings.useExampleImage, true, "OK leaves the module record alone")
        }
    }
}
