import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import ZvQmlTest 1.0

// Two- and three-position switches: they ask, the owner's value moves the knob.
Item {
    id: root
    width: 400
    height: 300

    property real fontSizeStd: 11

    Component {
        id: toggle
        PmToggleButtonStd { width: 200; labelText: "Background"; leftText: "Off"; rightText: "On"; sliderWidth: 120 }
    }
    Component {
        id: triToggle
        PmTriToggleButtonStd { width: 250; labelText: "Strokes" }
    }

    TestCase {
        id: testCase
        name: "Toggles"
        when: windowShown

        SignalSpy { id: updateSpy; signalName: "updateValue" }
        SignalSpy { id: undoSpy; signalName: "undoPoint" }

        function watch(item) {
            updateSpy.target = item
            undoSpy.target = item
            updateSpy.clear()
            undoSpy.clear()
        }

        function test_clickAsksForTheOtherPosition() {
            var t = createTemporaryObject(toggle, root)
            var track = findChild(t, "track")
            var knob = findChild(t, "knob")
            verify(FrameWait.waitForRendering(t), "a frame drawn")
            watch(t)
            mouseClick(track, 10, track.height / 2)
            compare(updateSpy.count, 1)
            compare(updateSpy.signalArguments[0][0], 1)
            compare(undoSpy.count, 1)
            compare(knob.x, 0, "the knob waits for the owner")
            t.value = 1
            tryCompare(knob, "x", track.width - knob.width, 1000)
            mouseClick(track, 10, track.height / 2)
            compare(updateSpy.signalArguments[1][0], 0)
        }

        function test_drag_data() {
            return [
                { tag: "back to its own end", to: -40, count: 0 },
                { tag: "dropped in the middle", to: 30, count: 1 },
                { tag: "to the other end", to: 200, count: 1 }
            ]
        }
        function test_drag(data) {
            var t = createTemporaryObject(toggle, root)
            var track = findChild(t, "track")
            verify(FrameWait.waitForRendering(t), "a frame drawn")
            watch(t)
            var y = track.height / 2
            mousePress(track, 20, y)
            for (var step = 1; step <= 5; ++step)
                mouseMove(track, 20 + (data.to - 20) * step / 5, y)
            mouseRelease(track, data.to, y)
            compare(updateSpy.count, data.count)
            compare(undoSpy.count, data.count)
            if (data.count > 0)
                compare(updateSpy.signalArguments[0][0], 1)
        }

        function test_captionResets() {
            var t = createTemporaryObject(toggle, root)
            watch(t)
            mouseClick(findChild(t, "label"))
            compare(updateSpy.count + undoSpy.count, 0, "at the default a click does nothing")
            t.value = 1
            mouseClick(findChild(t, "label"))
            compare(updateSpy.count, 1)
            compare(updateSpy.signalArguments[0][0], 0)
            compare(undoSpy.count, 1)
            t.showSideLabel = true
            // Clicks apart: a second quick one would be a double click.
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            verify(!findChild(t, "label").visible)
            verify(findChild(t, "sideLabel").visible)
            mouseClick(findChild(t, "sideLabel"))
            compare(updateSpy.count, 2)
            t.labelText = ""
            verify(!findChild(t, "label").visible && !findChild(t, "sideLabel").visible)
        }

        function test_triToggleCells() {
            var t = createTemporaryObject(triToggle, root, { defaultValue: 1 })
            var knob = findChild(t, "knob")
            var track = findChild(t, "track")
            verify(FrameWait.waitForRendering(t), "a frame drawn")
            compare(t.value, 1, "unbound: shows the default")
            watch(t)
            mouseClick(findChild(t, "cell1"))
            mouseClick(findChild(t, "label"))
            compare(updateSpy.count + undoSpy.count, 0, "the shown position again is no step")
            mouseClick(findChild(t, "cell2"))
            compare(updateSpy.signalArguments[0][0], 2)
            compare(undoSpy.count, 1)
            t.value = 2
            tryCompare(knob, "x", track.width - knob.width, 1000)
            t.value = 0
            tryCompare(knob, "x", 0, 1000)
            t.value = 1
            tryCompare(knob, "x", track.width - 2 * knob.width, 1000)
        }
    }
}
