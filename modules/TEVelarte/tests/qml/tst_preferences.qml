import QtQuick 2.5
import QtTest 1.1
import Qt.labs.settings 1.0
import TBase 1.0
import TEVelarte 1.0

// The Preferences dialog over the main window's settings (written only on OK,
// the high-resolution box inverted) and the module's own preference keys.
VelarteShell {
    id: shell

    Settings {
        id: otherModule
        category: "Preference"
        property real gpuCache: 0.7
    }

    TestCase {
        name: "VelartePreferences"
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
            moduleSettings = Qt.createComponent("qrc:/TEVelarte/TMainPreference.qml").createObject(shell)
            dialog = shell.objectCreator.create("qrc:/TEVelarte/TMainPreferenceDialog.qml",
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

        function test_boxes_show_the_settings_and_ok_writes_them() {
            compare(dialog.title, "Preferences")
            verify(box("useExampleBox").checked)
            verify(box("lowResolutionModeBox").checked, "high resolution = not low")
            verify(box("showPaintingBox").enabled)
            box("useExampleBox").checked = false
            box("showWelcomeCloudBox").checked = false
            box("lowResolutionModeBox").checked = false
            verify(!box("showPaintingBox").enabled)
            compare(box("showPaintingBox").opacity, 0.4)
            box("showPaintingBox").checked = false
            compare(shell.settings.useExampleImage, true, "nothing is written before OK")
            dialog.accept()
            compare(okSpy.count, 1)
            compare(shell.settings.useExampleImage, false)
            compare(shell.settings.showStartupWindow, true)
            compare(shell.settings.showWelcomeCloud, false)
            compare(shell.settings.lowResolutionMode, true)
            compare(shell.settings.showPainting, false, "written from the disabled box too")
            tryVerify(function() { return dialog === null }, 1000, "the dialog destroys itself")
        }

        function test_low_resolution_opens_with_the_painting_box_dimmed() {
            dialog.destroy()
            shell.settings.lowResolutionMode = true
            dialog = shell.objectCreator.create("qrc:/TEVelarte/TMainPreferenceDialog.qml",
                                                { "moduleSettings": moduleSettings })
            verify(!box("lowResolutionModeBox").checked)
            verify(!box("showPaintingBox").enabled)
            compare(box("showPaintingBox").opacity, 0.4)
            box("lowResolutionModeBox").checked = true
            verify(box("showPaintingBox").enabled)
            compare(box("showPaintingBox").opacity, 1)
            okSpy.target = dialog
            dialog.accept()
            compare(shell.settings.lowResolutionMode, false)
        }

        function test_cancel_writes_nothing() {
            box("useExampleBox").checked = false
            box("showStartupWindowBox").checked = false
            box("lowResolutionModeBox").checked = false
            moduleSettings.useExampleImage = true
            dialog.reject()
            compare(cancelSpy.count, 1)
            compare(okSpy.count, 0)
            compare(shell.settings.useExampleImage, true)
            compare(shell.settings.showStartupWindow, true)
            compare(shell.settings.lowResolutionMode, false)
            compare(moduleSettings.useExampleImage, true, "the module's own keys stay")
            tryVerify(function() { return dialog === null }, 1000)
        }

        function test_module_preferences_share_the_category() {
            compare(moduleSettings.resetMaskOnOpenNewImage, true)
            compare(moduleSettings.showWelcome, true)
            otherModule.gpuCache = 0.5
            // A settings object stores its changes a moment later.
            tryVerify(function() {
                var fresh = Qt.createComponent("qrc:/TEVelarte/TMainPreference.qml").createObject(shell)
                var stored = fresh.gpuCache
                fresh.destroy()
                return Math.abs(stored - 0.5) < 1e-9
            }, 5000, "one stored value for both modules")
            otherModule.gpuCache = 0.7
            dialog.destroy()
        }
    }
}
