import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import WidgetsTest 1.0
import ZvQmlTest 1.0

// The parameter sliders of the three kinds of target under their one write
// rule: an effect's parameter (TEParamSlider), a layer of an effect's tree
// (TENodeParamSlider) and an older-framework node (TNodeParamSlider), each
// over a stand-in that records writes, previews and undo steps in order.
Item {
    id: root
    width: 400
    height: 300

    property real fontSizeStd: 11
    // The module entry's effect, which TEParamSlider finds by name.
    property QtObject teffect: null

    // A target or effect: "write" entries for user writes (a load, as a
    // preset or an undo would, records nothing), "preview" and "undo".
    Component {
        id: recorderComponent
        QtObject {
            id: recorder
            property var log: []
            property bool recording: true
            property real strength: 0.5

            function procPreview() { log.push("preview") }
            function setUndoPoint() { log.push("undo") }
            function load(v) {
                recording = false
                strength = v
                recording = true
            }
            function count(entry) { return log.filter(function (e) { return e === entry }).length }
            onStrengthChanged: if (recording) log.push("write")
        }
    }
    // A target that declares its defaults, as an effect or a layer does.
    Component {
        id: declaringRecorder
        QtObject {
            property var log: []
            property real strength: 0.5
            function defaultValue(key) { return key === "strength" ? 0.25 : undefined }
            function procPreview() { log.push("preview") }
            function setUndoPoint() { log.push("undo") }
        }
    }

    Component { id: effectSlider; TEParamSlider { width: 258; height: 36 } }
    Component { id: layerSlider; TENodeParamSlider { width: 258; height: 36 } }
    Component { id: nodeSlider; TNodeParamSlider { width: 258; height: 36 } }
    Component { id: plainSlider; TParamSlider { width: 258; height: 36 } }

TestCase {
    name: "ParamSliders"
    when: windowShown

    // Builds the slider of a kind over fresh stand-ins: returns the slider,
    // its target and the object whose log takes previews and undo steps.
    function make(kind, props, targetComponent) {
        var target = createTemporaryObject(targetComponent || recorderComponent, root)
        var effect = kind === "node" ? null : createTemporaryObject(recorderComponent, root)
        var args = props || {}
        args.key = args.key || "strength"
        var slider
        if (kind === "effect") {
            root.teffect = target
            effect = target
            slider = createTemporaryObject(effectSlider, root, args)
        } else if (kind === "layer") {
            args.tnode = target
            args.teffect = effect
            slider = createTemporaryObject(layerSlider, root, args)
        } else {
            args.tnode = target
            slider = createTemporaryObject(nodeSlider, root, args)
        }
        verify(slider)
        return { slider: slider, target: target, owner: effect ? effect : target, previews: effect !== null }
    }

    // The log from each test's start: a binding loop is logged while a slider is made.
    function init() { WidgetsTest.clearLog() }
    function cleanup() {
        compare(WidgetsTest.logLines("Binding loop"), [], "no binding loop")
        root.teffect = null
    }

    function kinds() {
        return [ { tag: "effect", kind: "effect" }, { tag: "layer", kind: "layer" }, { tag: "node", kind: "node" } ]
    }

    function drag(slider, from, to) {
        var groove = findChild(slider, "slider")
        verify(FrameWait.waitForRendering(groove), "a frame drawn")
        var y = groove.height / 2
        mousePress(groove, groove.width * from, y)
        for (var x = groove.width * from; x <= groove.width * to; x += 10)
            mouseMove(groove, x, y)
        mouseRelease(groove, groove.width * to, y)
    }

    function test_dragWritesAndMakesOneUndoStep_data() { return kinds() }
    function test_dragWritesAndMakesOneUndoStep(data) {
        var t = make(data.kind, { minimumValue: 0, maximumValue: 1 })
        drag(t.slider, 0.5, 0.9)
        var writes = t.target.count("write")
        verify(writes >= 3, "writes while dragging: " + writes)
        compare(t.owner.count("undo"), 1, "one undo step for the drag")
        compare(t.owner.log[t.owner.log.length - 1], "undo", "the undo step comes last")
        compare(t.owner.count("preview"), t.previews ? writes : 0)
        if (t.owner !== t.target)
            compare(t.target.count("undo"), 0, "the layer keeps no undo steps of its own")
        verify(t.target.strength > 0.8)
        compare(t.slider.value, t.target.strength, "the value came back from the target")
    }

    function test_incomingValueIsNotWrittenBack_data() { return kinds() }
    function test_incomingValueIsNotWrittenBack(data) {
        var t = make(data.kind, { minimumValue: 0, maximumValue: 1 })
        t.target.load(0.7)
        compare(t.slider.value, 0.7)
        compare(findChild(t.slider, "slider").value, 0.7)
        t.slider.maximumValue = 2
        compare(t.target.log, [])
        compare(t.owner.log, [])
    }

    function test_resetWritesTheRowsMark_data() { return kinds() }
    function test_resetWritesTheRowsMark(data) {
        var row = { text: "Strength", key: "strength", mark: 0.3, min: 0.1, max: 4, step: 0.1 }
        var t = make(data.kind, { row: row })
        compare(t.slider.text, "Strength")
        compare(t.slider.objectName, "strength")
        compare(t.slider.minimumValue, 0.1)
        compare(t.slider.maximumValue, 4)
        compare(t.slider.stepSize, 0.1)
        compare(t.slider.defaultValue, 0.3)
        mouseClick(findChild(t.slider, "label"))
        compare(t.target.strength, 0.3)
        compare(t.target.count("write"), 1)
        compare(t.owner.count("undo"), 1)
        compare(t.owner.count("preview"), t.previews ? 1 : 0)
    }

    // Without a row or a panel's mark, the reset mark is what the target
    // declares (0 for a target that declares none).
    function test_declaredDefaultIsTheResetMark_data() {
        return [
            { tag: "effect", kind: "effect", mark: 0.25 },
            { tag: "layer", kind: "layer", mark: 0.25 },
            { tag: "node declares none", kind: "node", mark: 0, plain: true }
        ]
    }
    function test_declaredDefaultIsTheResetMark(data) {
        var t = make(data.kind, { minimumValue: 0, maximumValue: 1 }, data.plain ? recorderComponent : declaringRecorder)
        compare(t.slider.defaultValue, data.mark)
        t.slider.defaultValue = 0.75
        compare(t.slider.defaultValue, 0.75, "a panel's mark wins")
    }

    // Without a target nothing is written; the three kinds show 0, the
    // plain slider (the flare panels' base) its reset mark.
    function test_noTarget_data() {
        return [
            { tag: "effect", component: effectSlider, shown: 0 },
            { tag: "layer", component: layerSlider, shown: 0 },
            { tag: "node", component: nodeSlider, shown: 0 },
            { tag: "plain", component: plainSlider, shown: 0.4 }
        ]
    }
    function test_noTarget(data) {
        var s = createTemporaryObject(data.component, root,
                                      { key: "strength", defaultValue: 0.4, minimumValue: 0, maximumValue: 1 })
        compare(s.value, data.shown)
        drag(s, 0.5, 0.9)
        compare(s.value, data.shown)
    }

    // A Reset mark outside the range is written as the range's nearer end
    // where a panel asks for it.
    function test_writesInRange() {
        var t = make("node", { row: { text: "Strength", key: "strength", mark: 6, min: 0, max: 2 }, writesInRange: true })
        mouseClick(findChild(t.slider, "label"))
        compare(t.target.strength, 2)
        compare(t.target.count("undo"), 1)
    }
}
}
