import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TELumora 1.0
import FrameTest 1.0
import "../../../TEVelarte/tests/qml"

// The Lumora entry in a window with a running image server: a real photo is
// shown through the effect, a new image starts without a mask (also in its
// first undo entry), an empty one changes nothing, the gallery takes the
// masking overlay off the preview, the start-up pane starts the tour, and
// the Preferences dialog reaches the open effect.
VelarteShell {
    id: shell

    TImpServer {
        id: server
    }

    TestCase {
        name: "LumoraEntry"
        when: windowShown

        property var entry: null
        property var effect: null

        function initTestCase() {
            tryVerify(function() { return server.isReady }, 60000, "the image server starts")
        }

        function init() {
            shell.settings.showStartupWindow = false
            shell.settings.lowResolutionMode = false
            entry = shell.load("qrc:/TELumora/TModuleEntry.qml")
            verify(entry)
            effect = entry.teffect
            entry.actions.actShowEditing.checked = true
        }

        function cleanup() {
            tryVerify(function() { return !effect || !effect.isBusy }, 240000)
            shell.unload()
            entry = effect = null
        }

        function findTourLoader(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (String(child.source).indexOf("/TWalkThrough.qml") >= 0)
                    return child
            }
            return null
        }

        function test_an_empty_input_keeps_the_mask() {
            effect.maskType = 2
            entry.maskingPanel.state = "expanded"
            entry.input = TUtils.tsmatEmpty()
            compare(effect.maskType, 2)
            compare(entry.maskingPanel.state, "expanded")
        }

        function test_a_new_image_starts_without_a_mask() {
            entry.input = FrameTestTools.photo("coffee.png", 120, 80)
            entry.maskingPanel.state = "expanded"
            effect.maskType = 2
            effect.setUndoPoint()
            entry.input = FrameTestTools.photo("astronaut.png", 80, 80)
            compare(entry.maskingPanel.state, "collapsed")
            compare(effect.maskType, 0)
            compare(effect.getNumUndos(), 1, "a fresh history for the new image")
            effect.sradius = 0.8
            effect.setUndoPoint()
            entry.actions.actUndo.trigger()
            fuzzyCompare(effect.sradius, 0, 1e-6)
            compare(effect.maskType, 0, "the first undo entry holds no mask")
        }

        function test_gallery_takes_the_masking_overlay_off() {
            entry.input = FrameTestTools.photo("coffee.png", 120, 80)
            var loader = entry.previewOverlayLoader
            verify(loader)
            entry.maskingPanel.state = "expanded"
            loader.source = "qrc:/TControls/PmLocationPickerOverlay.qml"
            entry.actions.actShowPreset.checked = true
            compare(String(loader.source), "", "the gallery unloads the overlay")
        }

        function test_startup_pane_starts_the_tour() {
            shell.unload()
            shell.settings.showStartupWindow = true
            entry = shell.load("qrc:/TELumora/TModuleEntry.qml")
            effect = entry.teffect
            var startup = findChild(entry, "TStartup_TLumora")
            verify(startup)
            verify(startup.visible)
            compare(findChild(startup, "welcomeTitle").text, "Welcome to Zanther Lumora 2")
            var spy = Qt.createQmlObject("import QtTest 1.1; SignalSpy { signalName: 'walkThrough' }", startup)
            spy.target = startup
            startup.startTutorial()
            compare(spy.count, 1)
            var tour = findTourLoader(entry)
            verify(tour)
            tryVerify(function() { return tour.item && tour.item.state === "effect" }, 5000, "the tour starts at step 1")
            shell.settings.showStartupWindow = false
        }

        // The tour over the frame's own gallery and columns, Next to the end.
        function test_the_tour_walks_the_real_frame() {
            entry.actions.actShowPreset.checked = true
            findChild(entry, "TStartup_TLumora").startTutorial()
            var loader = findTourLoader(entry)
            tryVerify(function() { return loader.item && loader.item.state === "effect" }, 5000)
            var tour = loader.item
            var seen = []
            while (loader.item && tour.state !== "community4") {
                var state = tour.state
                seen.push(state)
                var step = findChild(tour, "step" + state.charAt(0).toUpperCase() + state.slice(1))
                verify(step, state)
                tryCompare(step, "opacity", 1)
                step.next()
                verify(seen.length < 20, "the tour ends")
            }
            compare(seen.length, 15)
            compare(findChild(entry.presetPan, "cbCommunity").currentIndex, 2, "the community filter Both")
            compare(findChild(entry.presetPan, "cbCategory").currentIndex, 0, "the category All")
            var last = findChild(tour, "stepCommunity4")
            tryCompare(last, "opacity", 1)
            last.next()
            tryVerify(function() { return !loader.item }, 5000, "the tour closes")
            compare(entry.colorPanel.state, "expanded")
            compare(entry.maskingPanel.state, "expanded")
            compare(effect.maskType, 0)
            verify(!shell.login.visible)
        }

        // Unticking high resolution switches the open effect at once.
        function test_preferences_reach_the_open_effect() {
            var dialog = shell.objectCreator.create("qrc:/TELumora/TMainPreferenceDialog.qml",
                                                    { "moduleSettings": entry.settings })
            verify(dialog)
            findChild(dialog.contentItem, "lowResolutionModeBox").checked = false
            compare(effect.lowResolutionMode, false, "nothing before OK")
            dialog.accept()
            compare(effect.lowResolutionMode, true)
        }
    }
}
