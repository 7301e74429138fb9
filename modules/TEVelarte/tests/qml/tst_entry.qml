import QtQuick 2.5
import QtTest 1.1
import QtQuick.Window 2.2
import TBase 1.0
import TEVelarte 1.0
import FrameTest 1.0
import ZvQmlTest 1.0

// The painterly entry in a window with a running image server: a real photo
// is painted and shown, a new image starts without a mask (also in its first
// undo entry), the gallery takes the masking overlay off the preview, and the
// start-up panel starts the tour.
VelarteShell {
    id: shell

    TImpServer {
        id: server
    }

    TestCase {
        name: "VelarteEntry"
        when: windowShown

        property var entry: null
        property var effect: null

        function initTestCase() {
            tryVerify(function() { return server.isReady }, 60000, "the image server starts")
        }

        function init() {
            shell.settings.showStartupWindow = false
            entry = shell.load("qrc:/TEVelarte/TModuleEntry.qml")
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

        function preview() {
            return findChild(entry, "imagePreview")
        }

        // Mean absolute difference of two grabs over a grid inside the image.
        function difference(a, b, rect) {
            var sum = 0, n = 0
            for (var x = rect.x + 4; x < rect.x + rect.width - 4; x += 6) {
                for (var y = rect.y + 4; y < rect.y + rect.height - 4; y += 6) {
                    sum += Math.abs(a.red(x, y) - b.red(x, y)) + Math.abs(a.green(x, y) - b.green(x, y))
                           + Math.abs(a.blue(x, y) - b.blue(x, y))
                    n += 3
                }
            }
            return sum / n
        }

        function test_a_real_photo_is_painted_and_shown() {
            // Seen by the signal: a painting may end before a poll would see it busy.
            var started = false
            var onBusy = function () { started = started || effect.isBusy }
            effect.isBusyChanged.connect(onBusy)
            entry.input = FrameTestTools.photo("chelsea.png", 300, 200)
            tryVerify(function() { return started && !effect.isBusy }, 240000, "the painting ends")
            effect.isBusyChanged.disconnect(onBusy)
            var view = preview()
            var image = view.mapToItem(view, view.width / 2 - 100, view.height / 2 - 66)
            var rect = Qt.rect(Math.round(image.x), Math.round(image.y), 200, 132)
            view.setShowAfter(false)
            verify(FrameWait.waitForFrame(view), "the original drawn")
            var before = grabImage(view)
            view.setShowAfter(true)
            verify(FrameWait.waitForFrame(view), "the painting drawn")
            var after = grabImage(view)
            after.save(FrameTestTools.tempPath("velarte-ui-painted.png"))
            before.save(FrameTestTools.tempPath("velarte-ui-original.png"))
            var background = after.pixel(2, 2)
            var cx = Math.round(view.width / 2), cy = Math.round(view.height / 2)
            verify(after.pixel(cx, cy) !== background, "the preview shows the image")
            verify(difference(before, after, rect) > 4, "the painting differs from the photo: "
                   + difference(before, after, rect))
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
            effect.stroke_brush_size = 0.8
            effect.setUndoPoint()
            entry.actions.actUndo.trigger()
            fuzzyCompare(effect.stroke_brush_size, 0.5, 1e-6)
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

        function test_startup_panel_starts_the_tour() {
            shell.unload()
            shell.settings.showStartupWindow = true
            entry = shell.load("qrc:/TEVelarte/TModuleEntry.qml")
            effect = entry.teffect
            var startup = findChild(entry, "TStartup_TVelarte")
            verify(startup)
            verify(startup.visible)
            var spy = Qt.createQmlObject("import QtTest 1.1; SignalSpy { signalName: 'walkThrough' }", startup)
            spy.target = startup
            startup.startTutorial()
            compare(spy.count, 1)
            verify(!startup.visible)
            var tour = findTourLoader(entry)
            verify(tour)
            tryVerify(function() { return tour.item && tour.item.state === "effect" }, 5000, "the tour starts at step 1")
            shell.settings.showStartupWindow = false
        }

        // While a call-out shows, the tour holds Escape, Left and Right: the
        // frame's Cancel (Escape) behind it never runs and the step stays.
        // The module's other keys still reach the module (P shows the
        // editing panel, which moves step 1 on), and once the tour has closed
        // the keyboard is back where it was.
        function test_the_tour_keeps_its_keys_from_the_screen_behind() {
            entry.actions.actShowPreset.checked = true
            var cancels = 0
            var countCancel = function() { cancels++ }
            entry.actions.actCancel.triggered.connect(countCancel)
            var keyboardBefore = entry.Window.activeFocusItem
            verify(keyboardBefore, "something holds the keyboard before the tour")
            findChild(entry, "TStartup_TVelarte").startTutorial()
            var loader = findTourLoader(entry)
            tryVerify(function() { return loader.item && loader.item.state === "effect" }, 5000)
            var tour = loader.item
            var keys = [Qt.Key_Escape, Qt.Key_Right, Qt.Key_Left]
            var steps = [{ state: "effect", callout: "stepEffect" }, { state: "params", callout: "stepParams" }]
            for (var s = 0; s < steps.length; ++s) {
                tryCompare(findChild(tour, steps[s].callout), "opacity", 1)
                tryVerify(function() { return tour.activeFocus }, 1000, steps[s].state + ": the tour holds the keyboard")
                for (var i = 0; i < keys.length; ++i)
                    keyClick(keys[i])
                compare(cancels, 0, steps[s].state + ": Escape stays with the tour")
                compare(tour.state, steps[s].state)
                if (s === 0) {
                    keyClick(Qt.Key_P)
                    compare(tour.state, "params", "P reached the module")
                }
            }
            findChild(tour, "stepParams").close()
            tryVerify(function() { return !loader.item }, 5000, "the tour closes")
            entry.actions.actCancel.triggered.disconnect(countCancel)
            compare(entry.Window.activeFocusItem, keyboardBefore, "the keyboard is given back")
        }

        // The tour over the frame's own gallery and columns: Next on every
        // call-out until it closes; its steps reach the gallery's members.
        function test_the_tour_walks_the_real_frame() {
            entry.actions.actShowPreset.checked = true
            var column = entry.rightPanel
            var narrow = column.width
            findChild(entry, "TStartup_TVelarte").startTutorial()
            var loader = findTourLoader(entry)
            tryVerify(function() { return loader.item && loader.item.state === "effect" }, 5000)
            var tour = loader.item
            compare(findChild(entry.presetPan, "cbCategory").currentIndex, 3, "the tour opens the module's first category")
            var widened = false
            var seen = []
            while (loader.item && tour.state !== "community4") {
                var state = tour.state
                seen.push(state)
                var step = findChild(tour, "step" + state.charAt(0).toUpperCase() + state.slice(1))
                verify(step, state)
                tryCompare(step, "opacity", 1)
                step.next()
                widened = widened || column.width > narrow
                verify(seen.length < 20, "the tour ends")
            }
            compare(seen.length, 15)
            verify(widened, "a community step widens the gallery's column")
            compare(findChild(entry.presetPan, "cbCommunity").currentIndex, 2, "the community filter Both")
            compare(findChild(entry.presetPan, "cbCategory").currentIndex, 0, "the category All")
            verify(shell.login.visible, "the last step shows the login window")
            verify(!shell.login.loginBgOverlay.visible)
            var last = findChild(tour, "stepCommunity4")
            tryCompare(last, "opacity", 1)
            last.next()
            tryVerify(function() { return !loader.item }, 5000, "the tour closes")
            verify(!shell.login.visible)
        }
    }
}
