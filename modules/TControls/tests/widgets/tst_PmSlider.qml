import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import ZvQmlTest 1.0

// The labelled slider and the parameter widget protocol, with an owner that
// binds the slider to a recording stand-in effect as the module screens do.
Item {
    id: root
    width: 400
    height: 300

    property real fontSizeStd: 11

TestCase {
    id: testCase
    name: "PmSlider"
    when: windowShown

    Component {
        id: ownedSlider
        Item {
            property alias slider: s
            property QtObject eff: RecordingEffect {}
            width: 300
            height: 40
            PmSlider {
                id: s
                width: 258
                height: 36
                text: "strength"
                minimumValue: 0
                maximumValue: 1
                defaultValue: 0.5
                value: eff.strength
                onUpdateValue: {
                    eff.strength = value
                    eff.procPreview()
                }
                onUndoPoint: eff.setUndoPoint()
            }
        }
    }

    Component {
        id: plainSlider
        PmSlider { width: 258; height: 36; showTextField: false }
    }

    SignalSpy { id: updateSpy; signalName: "updateValue" }
    SignalSpy { id: undoSpy; signalName: "undoPoint" }

    function makeOwned() {
        var owner = createTemporaryObject(ownedSlider, root)
        updateSpy.target = owner.slider
        undoSpy.target = owner.slider
        updateSpy.clear()
        undoSpy.clear()
        owner.eff.clear()
        return owner
    }

    function test_dragEmitsUpdatesThenOneUndoPoint_data() {
        return [
            { tag: "released where it was moved last", release: 0.9 },
            { tag: "released beyond the last move", release: 0.97 }
        ]
    }
    function test_dragEmitsUpdatesThenOneUndoPoint(data) {
        var owner = makeOwned()
        var groove = findChild(owner.slider, "slider")
        verify(FrameWait.waitForRendering(groove), "a frame drawn")
        var y = groove.height / 2
        mousePress(groove, groove.width / 2, y)
        for (var x = groove.width / 2; x <= groove.width * 0.9; x += 10)
            mouseMove(groove, x, y)
        mouseRelease(groove, groove.width * data.release, y)

        verify(updateSpy.count >= 3, "updates while dragging: " + updateSpy.count)
        compare(undoSpy.count, 1)
        compare(owner.eff.count("undo"), 1)
        compare(owner.eff.log[owner.eff.log.length - 1], "undo", "the undo point comes last")
        compare(owner.eff.count("preview"), updateSpy.count)
        verify(owner.eff.strength > 0.8)
        compare(owner.slider.value, owner.eff.strength, "the value came back through the binding")
    }

    function test_bindingChangeEmitsNothing() {
        var owner = makeOwned()
        owner.eff.load("strength", 0.3)
        owner.eff.load("strength", 0.71)
        compare(owner.slider.value, 0.71)
        compare(findChild(owner.slider, "slider").value, 0.71)
        compare(updateSpy.count, 0)
        compare(undoSpy.count, 0)
        compare(owner.eff.log.length, 0)
    }

    function test_offGridPresetValueSurvives() {
        var owner = makeOwned()
        owner.eff.load("strength", 0.004)
        compare(findChild(owner.slider, "slider").value, 0, "the slider shows the nearest step")
        compare(findChild(owner.slider, "textField").text, "0.00")
        // Focus through the field and away again, without an edit.
        var field = findChild(owner.slider, "textField")
        field.forceActiveFocus()
        root.forceActiveFocus()
        verify(!field.activeFocus)
        compare(owner.eff.strength, 0.004)
        compare(owner.slider.value, 0.004)
        compare(updateSpy.count, 0)
        compare(undoSpy.count, 0)
        // A range change re-snaps the shown value, still without a report.
        owner.slider.maximumValue = 2
        compare(updateSpy.count, 0)
    }

    function test_keyboardEntryInTheField() {
        var owner = makeOwned()
        var field = findChild(owner.slider, "textField")
        compare(field.text, "0.50")
        field.forceActiveFocus()
        field.selectAll()
        keyClick("0")
        keyClick(".")
        keyClick("2")
        keyClick("5")
        keyClick(Qt.Key_Return)
        compare(updateSpy.count, 1)
        compare(updateSpy.signalArguments[0][0], 0.25)
        compare(undoSpy.count, 1)
        compare(owner.eff.strength, 0.25)
        compare(field.text, "0.25")
        // Return again on the owner's text, and a focus loss: nothing more.
        keyClick(Qt.Key_Return)
        root.forceActiveFocus()
        compare(updateSpy.count, 1)
        compare(undoSpy.count, 1)
    }

    function test_eachKeyIsAnUndoStep_data() {
        return [
            { tag: "arrows on the slider", part: "slider", key: Qt.Key_Right },
            { tag: "arrows in the number field", part: "textField", key: Qt.Key_Up }
        ]
    }
    function test_eachKeyIsAnUndoStep(data) {
        var owner = makeOwned()
        findChild(owner.slider, data.part).forceActiveFocus()
        keyClick(data.key)
        keyClick(data.key)
        compare(updateSpy.count, 2)
        compare(undoSpy.count, 2)
        compare(owner.eff.log.join(","), "preview,undo,preview,undo")
        fuzzyCompare(owner.eff.strength, 0.52, 1e-9)
    }

    function test_captionClickResets() {
        var owner = makeOwned()
        var label = findChild(owner.slider, "label")
        mouseClick(label)
        compare(updateSpy.count, 0, "value equals the default: nothing")
        owner.eff.load("strength", 0.8)
        mouseClick(label)
        compare(updateSpy.count, 1)
        compare(updateSpy.signalArguments[0][0], 0.5)
        compare(undoSpy.count, 1)
        compare(owner.eff.log.join(","), "preview,undo")
        compare(owner.slider.value, 0.5)
    }

    function test_pressAndReleaseWithoutMoving() {
        var owner = makeOwned()
        var groove = findChild(owner.slider, "slider")
        var handleX = groove.width / 2
        mousePress(groove, handleX, groove.height / 2)
        mouseRelease(groove, handleX, groove.height / 2)
        compare(undoSpy.count, 1)
        var field = findChild(owner.slider, "textField")
        verify(field.activeFocus)
        compare(field.selectedText, field.text)
    }

    function test_handleCaptionWhilePressed() {
        var owner = makeOwned()
        var groove = findChild(owner.slider, "slider")
        var caption = findChild(groove, "valueCaption")
        verify(!caption.visible)
        mousePress(groove, groove.width / 2, groove.height / 2)
        verify(caption.visible)
        compare(caption.text, "", "the slider sets no caption")
        mouseRelease(groove, groove.width / 2, groove.height / 2)
        verify(!caption.visible)
    }

    function test_fieldText_data() {
        return [
            { tag: "two decimals", value: 0.5, whole: false, text: "0.50" },
            { tag: "whole numbers round", value: 3.6, whole: true, text: "4" }
        ]
    }
    function test_fieldText(data) {
        var s = createTemporaryObject(plainSlider, root,
                                      { minimumValue: 0, maximumValue: 10, usingWholeNumbers: data.whole, value: data.value })
        compare(findChild(s, "textField").text, data.text)
    }

    function test_accentBar_data() {
        // x and width for a groove of W pixels (W = 200 gives the numbers of the examples).
        return [
            { tag: "default at the minimum", min: 0, max: 1, def: 0, v: 0.5,
              x: function(W) { return 0 }, w: function(W) { return W / 2 } },
            { tag: "default at the maximum", min: 0, max: 1, def: 1, v: 0,
              x: function(W) { return 10 - 100 / W }, w: function(W) { return W - 10 + 100 / W } },
            // min + max/2 is not above the default here, so its pixel is not moved right.
            { tag: "default inside, value right", min: -1, max: 1, def: 0, v: 0.5,
              x: function(W) { return (W - 10) / 2 }, w: function(W) { return (W - 10) / 4 } },
            { tag: "default inside, value left", min: 0, max: 1, def: 0.5, v: 0,
              x: function(W) { return 10 }, w: function(W) { return (W - 10) / 2 - 10 } }
        ]
    }
    function test_accentBar(data) {
        var s = createTemporaryObject(plainSlider, root,
                                      { minimumValue: data.min, maximumValue: data.max, defaultValue: data.def, value: data.v })
        var accent = findChild(s, "accent")
        var W = findChild(s, "slider").width
        compare(W, 200)
        verify(accent.visible)
        fuzzyCompare(accent.x, data.x(W), 1e-6)
        fuzzyCompare(accent.width, data.w(W), 1e-6)
    }

    function test_accentBarHidden() {
        var s = createTemporaryObject(plainSlider, root, { defaultValue: 0.2, value: 0.2 })
        verify(!findChild(s, "accent").visible, "value at the default")
        s.value = 0.5
        verify(findChild(s, "accent").visible)
        s.backgroundImage = "icons/Slider-hue.png"
        verify(!findChild(s, "accent").visible, "a groove picture replaces the bar")
        var picture = findChild(s, "backgroundImage")
        compare(String(picture.source), "qrc:/TControls/icons/Slider-hue.png", "resolved in the module")
        tryCompare(picture, "status", Image.Ready)
    }

    function test_degenerateRange() {
        var s = createTemporaryObject(plainSlider, root, { minimumValue: 0.5, maximumValue: 0.5, defaultValue: 0.5, value: 0.5 })
        var accent = findChild(s, "accent")
        verify(isFinite(accent.x) && isFinite(accent.width))
        s.defaultValue = 0
        verify(isFinite(accent.x) && isFinite(accent.width) && isFinite(accent.defaultPixel))
        s.maximumValue = 0.2
        verify(isFinite(accent.x) && isFinite(accent.width))
    }

    function test_disabledCollapses() {
        var owner = makeOwned()
        owner.slider.isEnabled = false
        compare(owner.slider.state, "disabled")
        tryCompare(owner.slider, "visible", false, 1000)
        tryCompare(owner.slider.Layout, "preferredHeight", 0, 1000)
        owner.slider.isEnabled = true
        verify(owner.slider.visible, "shown at once")
        tryCompare(owner.slider, "opacity", 1, 1000)
        tryCompare(owner.slider.Layout, "preferredHeight", 36, 1000)
    }
}
}
