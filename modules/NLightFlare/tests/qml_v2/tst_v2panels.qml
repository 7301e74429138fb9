import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC
import NLightFlareTest 1.0
import FlareNodeTest 1.0
import ZvQmlTest 1.0

// The second-generation flare panels on real nodes, loaded as the editors
// load them: the common block's position controls by relation, what a drag,
// Reset, a kind pick and an accepted file write, values outside a range,
// and a panel without a node.
Item {
    id: root
    width: 800
    height: 1200

    property real fontSizeStd: 11

    Loader { id: overlayLoader; width: 200; height: 100; property string uid: ""; property string overlayUid: "" }
    TNodeGUILoader { id: panelLoader; width: 400; height: 1100 }
    SignalSpy { id: undoSpy; signalName: "undoPointRequested" }

    TestCase {
        name: "V2FlarePanels"
        when: windowShown

        function init() { FlareNodeTest.clear() }
        function cleanup() {
            panelLoader.unload()
            overlayLoader.source = ""
            compare(FlareNodeTest.lines("TypeError").length + FlareNodeTest.lines("ReferenceError").length, 0,
                    "no script errors")
            compare(FlareNodeTest.lines("Binding loop"), [], "no binding loop")
        }

        function node(text) {
            return createTemporaryQmlObject("import NLightFlareTest 1.0; " + text, root)
        }
        function open(tnode) {
            undoSpy.target = tnode
            undoSpy.clear()
            panelLoader.load(tnode, overlayLoader, null, "")
            verify(panelLoader.item !== null)
            verify(FrameWait.waitForRendering(panelLoader.item), "a frame drawn")
            return panelLoader.item
        }
        function control(parent, key) {
            var item = findChild(parent, key)
            verify(item !== null, key)
            return item
        }

        function test_openingWritesNothing_data() {
            return ["V2GroupRelativeToOnePxl", "V2GlowDisc4", "V2GlowDiscFading", "V2GlowRing", "V2ChromaHoop",
                    "V2SpotLight", "V2TriangleTwoSpike", "V2StreakCombo", "V2StreakBumpCombo", "V2LightMask",
                    "V2LoadImageDrawIt"].map(function(c) { return {tag: c, className: c} })
        }
        function test_openingWritesNothing(data) {
            var opened = node(data.className + " {}")
            var before = JSON.stringify(opened.preset())
            verify(FrameWait.waitForFrame(open(opened)), "the panel drawn as it stands")
            compare(JSON.stringify(opened.preset()), before)
            compare(undoSpy.count, 0)
        }

        function test_positionControlsFollowTheRelation_data() {
            return [
                {tag: "ray", relation: 0, shown: ["r"]},
                {tag: "horizontal", relation: 1, shown: ["r_horizontal"]},
                {tag: "offset", relation: 2, shown: ["x_offset", "y_offset"]},
                {tag: "image", relation: 3, shown: ["elementLocation"]},
                {tag: "outside the list", relation: 7, shown: []}
            ]
        }
        function test_positionControlsFollowTheRelation(data) {
            var disc = node("V2GlowDiscFading { comboboxcurrentindex: " + data.relation + " }")
            var panel = open(disc)
            var keys = ["r", "r_horizontal", "x_offset", "y_offset", "elementLocation"]
            for (var i = 0; i < keys.length; ++i)
                tryCompare(control(panel, keys[i]), "visible", data.shown.indexOf(keys[i]) >= 0, 1000, keys[i])
            verify(control(panel, "scaleToSprite").visible)
            compare(disc.comboboxcurrentindex, data.relation, "opening writes nothing")
        }

        function test_dragWritesEveryStepOneUndoPoint() {
            var ring = node("V2GlowRing {}")
            var slider = control(control(open(ring), "kl_lastSegment"), "slider")
            var y = slider.height / 2
            var seen = []
            ring.kl_lastSegmentChanged.connect(function(v) { seen.push(v) })
            mousePress(slider, slider.width * 0.35, y)
            for (var x = slider.width * 0.35; x <= slider.width * 0.75; x += 10)
                mouseMove(slider, x, y)
            verify(seen.length > 3, "every step is written: " + seen.length)
            compare(undoSpy.count, 0)
            mouseRelease(slider, slider.width * 0.75, y)
            compare(undoSpy.count, 1)
        }

        function test_valuesOutsideTheRangeStay() {
            var spike = node("V2TriangleTwoSpike { kq: 200 }")
            verify(FrameWait.waitForFrame(open(spike)), "the panel drawn as it stands")
            compare(spike.kq, 200)
        }

        function test_resetWritesThePanelsValuesClampedIntoRange() {
            var spike = node("V2TriangleTwoSpike {}")
            mouseClick(control(open(spike), "resetButton"))
            fuzzyCompare(spike.aTriangleAt1, 0.2, 1e-6)
            fuzzyCompare(spike.bTriangleAt1, 0.01, 1e-6)
            fuzzyCompare(spike.aTriangleAt0, 0.8, 1e-6)
            fuzzyCompare(spike.kl, 4.5, 1e-6)
            fuzzyCompare(spike.kq, 75, 1e-6)
            panelLoader.unload()

            var disc = node("V2GlowDisc4 {}")
            mouseClick(control(open(disc), "resetButton"))
            compare(disc.kq_lastSegment, 2, "a reset value below the range is written as its lower end")
            compare(disc.kl_lastSegment, 1)
            compare(disc.r3, 1)
        }

        function test_streakKindPick() {
            var streak = node("V2StreakCombo {}")
            var combo = control(open(streak), "streaktypecomboboxcurrentindex")
            combo.activated(1)
            compare(streak.streaktypecomboboxcurrentindex, 1)
            compare(undoSpy.count, 1)
            streak.streaktypecomboboxcurrentindex = 0
            tryCompare(combo, "currentIndex", 0)
            verify(FrameWait.waitForFrame(combo), "the panel drawn as it stands")
            compare(undoSpy.count, 1, "an index from outside records nothing")
        }

        // Every entry of a panel's combo box shows whole, left of the arrow,
        // in a box at least as wide as the panel asks for and inside the panel.
        function test_comboTextsWhole_data() {
            return [
                {tag: "relation", element: "V2GlowDiscFading", key: "comboboxcurrentindex", width: 125},
                {tag: "streak kind", element: "V2StreakCombo", key: "streaktypecomboboxcurrentindex", width: 125},
                {tag: "bump kind", element: "V2StreakBumpCombo", key: "streakbumpcomboboxcurrentindex", width: 125},
                {tag: "mask method", element: "V2LightMask", key: "methodIndex", width: 200}
            ]
        }
        function test_comboTextsWhole(data) {
            var tnode = node(data.element + " {}")
            var panel = open(tnode)
            var combo = control(panel, data.key)
            var label = control(combo, "label")
            var arrow = control(combo, "arrow")
            verify(combo.width >= data.width, combo.width + " wide")
            verify(combo.mapToItem(panel, combo.width, 0).x <= TC.widthRightPan - 12, "inside the right panel")
            for (var i = 0; i < combo.count; ++i) {
                tnode[data.key] = i
                tryCompare(label, "text", combo.textAt(i))
                verify(!label.truncated, label.text + " whole")
                verify(label.mapToItem(combo, label.width, 0).x < arrow.mapToItem(combo, 0, 0).x,
                       label.text + " left of the arrow")
            }
        }

        function test_groupPanelWithoutANode() {
            var panel = createTemporaryQmlObject("import QtQuick 2.5; Loader { source: 'qrc:/NLightFlare/V2GroupRelativeToOnePxlGUI.qml' }", root)
            tryCompare(panel, "status", Loader.Ready)
            var scale = control(panel.item, "spriteScale")
            compare(scale.value, 1)
            control(scale, "textField").updateValue(0.5)
            mouseClick(control(panel.item, "resetButton"))
            compare(FlareNodeTest.lines("TypeError").length, 0)
        }

        function test_lightMaskFileAndReset() {
            var mask = node("V2LightMask { comboboxcurrentindex: 2; methodIndex: 1; decay: 0.3; kl_lastSegment: 5; kq_lastSegment: 50 }")
            mask.scaleToSprite = 0.7
            var panel = open(mask)
            compare(control(panel, "filePath").visible, false, "no label for a path chosen elsewhere")
            control(panel, "imageFile").fileChosen(Qt.resolvedUrl("file:///somewhere/masks/mask.png"))
            compare(mask.maskimagefilepath, Qt.resolvedUrl("file:///somewhere/masks/mask.png"))
            compare(control(panel, "filePath").text, "../mask.png")
            compare(undoSpy.count, 1)

            mouseClick(control(panel, "resetButton"))
            fuzzyCompare(mask.decay, 0.95, 1e-6)
            compare(mask.kl_lastSegment, 2)
            compare(mask.kq_lastSegment, 10)
            compare(mask.scaleToSprite, 2)
            compare(mask.comboboxcurrentindex, 2)
            compare(mask.methodIndex, 1)
            compare(mask.maskimagefilepath, Qt.resolvedUrl("file:///somewhere/masks/mask.png"))
        }
    }
}
