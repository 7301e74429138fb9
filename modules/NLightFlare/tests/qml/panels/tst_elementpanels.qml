import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import NLightFlareTest 1.0
import FlareNodeTest 1.0
import ZvQmlTest 1.0

// The disc, ring and streak panels on real nodes under a Ray Group, loaded
// as the editor loads them: each panel against its table, Reset and its
// marks, the kind box of the combination panels, values from outside the
// ranges, typed numbers, and the panels without a node.
Item {
    id: root
    width: 800
    height: 1400

    property real fontSizeStd: 11

    GGroupOnRay { id: ray }
    Loader { id: overlayLoader; width: 200; height: 100; property string uid: ""; property string overlayUid: "" }
    TNodeGUILoader { id: panelLoader; width: 400; height: 1300 }
    SignalSpy { id: undoSpy; signalName: "undoPointRequested" }

    // Each panel's rows: key, label, min, max, step, mark.
    function profileRows(klMin, kqMin) {
        var rows = []
        for (var r = 1; r <= 6; ++r)
            rows.push(["r" + r, "r" + r, 0, 1, 0.01, 1])
        for (var v = 0; v <= 6; ++v)
            rows.push(["v" + v, "v" + v, 0, 1, 0.01, 1])
        var powers = ["powerVal01", "powerVal12", "powerVal23", "powerVal34", "powerVal45"]
        for (var p = 0; p < powers.length; ++p)
            rows.push([powers[p], powers[p], 0.1, 5, 0.01, 1])
        rows.push(["kl_lastSegment", "kl_lastSegment", klMin, 10, 0.01, 1])
        rows.push(["kq_lastSegment", "kq_lastSegment", kqMin, 175, 0.01, 1])
        return rows
    }
    readonly property var tail: [["kl", "Falloff Linear", 0.2, 10, 0.01, 4.5], ["kq", "Falloff Quad", 2, 175, 0.01, 75]]
    readonly property var segmentTail: [["kl_lastSegment", "Falloff Linear", 0.2, 10, 0.01, 4.5],
                                        ["kq_lastSegment", "Falloff Quad", 2, 175, 0.01, 75]]
    readonly property var panels: [
        {type: "GStreakCombo", title: "Streak Combo", kinds: ["Streak Smooth", "Streak Sharp"], kindsWidth: 125,
         rows: [["kl", "Falloff Linear", 0.2, 10, 0.01, 4.5], ["kq", "Falloff Quad", 2, 175, 0.01, 2]]},
        {type: "GStreakBumpCombo", title: "Streak with Bump Combo",
         kinds: ["Streak Smooth with Bump", "Streak Sharp with Bump"], kindsWidth: 175,
         rows: [["scaleToSpriteBump", "Bump Scale", 0, 1, 0.01, 0.5]]},
        {type: "GSpotLight", title: "Spot Light", hidden: ["gaussianSigmaRelative", "rainbowfrequency"],
         rows: [["innerHalfAngle", "Inner Arc", 0, 270, 0.01, 0], ["outerHalfAngle", "Outer Arc", 0, 360, 0.01, 30],
                ["angleFallOffPowerVal", "Angular Falloff", 0.2, 10, 0.01, 1],
                ["kl", "Axial Falloff Linear", 0.01, 10, 0.01, 4.5], ["kq", "Axial Falloff Quad", 0, 175, 0.01, 75]]},
        {type: "GChromaHoop", title: "Chroma Hoop",
         rows: [["circle_d1", "Inner Circle Diameter", 0, 1, 0.01, 0.6], ["fanHalfAngle", "Arc", 0.2, 180, 0.01, 120],
                ["singleSpikeAngle", "Density", 0, 1, 0.01, 0.95]]},
        {type: "GGlowEdgeRing", title: "Glow Edge Ring",
         rows: [["ringWidth", "Ring Width", 0.01, 0.2, 0.01, 0.04], ["ringNum", "Ring Num", 1, 6, 1, 4]]},
        {type: "GGlowDiscFading", title: "Glow Disc",
         rows: [["rCenter", "Solid Center Size", 0, 1, 0.01, 0.13],
                ["kl_lastSegment", "Falloff Linear", 0.01, 10, 0.01, 4.5],
                ["kq_lastSegment", "Falloff Quad", 0, 175, 0.01, 75]]},
        {type: "GGlowRing", title: "Glow Ring", rows: segmentTail},
        {type: "GGlowDiscFadingStripe", title: "Streak Smooth", rows: segmentTail, without: ["rCenter"]},
        {type: "GTriangleTwoSpike", title: "Streak Sharp", rows: tail,
         without: ["aTriangleAt1", "aTriangleAt0", "bTriangleAt1"]},
        {type: "GAnamorphicLineFlareType1", title: "Streak Smooth with Bump",
         rows: [["angleGap_subRays", "Bump Scale", 0, 1, 0.01, 0.5]], without: ["a", "b", "fanWidth"]},
        {type: "GAnamorphicLineFlareType2", title: "Streak Sharp with Bump",
         rows: [["scaleToSpriteBump", "Bump Scale", 0, 1, 0.01, 0.5],
                ["aspectRatioBump", "Bump Shape Aspect", -1, 1, 0.01, -0.5]].concat(tail)},
        {type: "GGlowDisc4", title: "Glow Disc DeveloperUse", rows: profileRows(0.2, 2)},
        {type: "GPolygonEle2", title: "Polygon DeveloperUse",
         rows: [["sideNum", "sideNum", 3, 20, 1, 6], ["smoothmax_k", "smoothmax_k", 0, 1, 0.01, 0.6]]
               .concat(profileRows(2, 25))}
    ]

    TestCase {
        name: "ElementPanels"
        when: windowShown

        function init() { FlareNodeTest.clear() }
        function cleanup() {
            panelLoader.unload()
            compare(FlareNodeTest.lines("TypeError").length + FlareNodeTest.lines("ReferenceError").length
                    + FlareNodeTest.lines("Unable to assign").length, 0, "no script errors")
            compare(FlareNodeTest.lines("Binding loop"), [], "no binding loop")
        }

        function open(type) {
            var node = FlareNodeTest.node(type, ray)
            panelLoader.load(node, overlayLoader, null, "handed over")
            verify(panelLoader.item !== null, type)
            undoSpy.target = ray
            undoSpy.clear()
            return {node: node, panel: panelLoader.item}
        }
        function control(panel, key) {
            var item = findChild(panel, key)
            verify(item !== null, key)
            return item
        }
        function reset(panel) {
            mouseClick(control(panel, "resetButton"))
        }

        function test_panelAgainstItsTable_data() {
            var out = []
            for (var i = 0; i < panels.length; ++i)
                out.push({tag: panels[i].type, panel: panels[i]})
            return out
        }
        function test_panelAgainstItsTable(data) {
            var p = data.panel
            var opened = open(p.type)
            var panel = opened.panel
            compare(panel.title, p.title)
            var last = control(panel, "rainbowfrequency").mapToItem(panel, 0, 0).y
            for (var r = 0; r < p.rows.length; ++r) {
                var row = p.rows[r]
                var slider = control(panel, row[0])
                compare(slider.text, row[1], row[0])
                compare([slider.minimumValue, slider.maximumValue, slider.stepSize, slider.defaultValue],
                        row.slice(2), row[0])
                var y = slider.mapToItem(panel, 0, 0).y
                verify(y > last, row[0] + " follows the common block and the rows before it")
                last = y
            }
            var hidden = p.hidden || []
            for (var h = 0; h < hidden.length; ++h)
                tryCompare(control(panel, hidden[h]), "visible", false, 1000, hidden[h])
            if (!p.hidden)
                compare(control(panel, "gaussianSigmaRelative").visible, true)
            var without = p.without || []
            for (var w = 0; w < without.length; ++w)
                compare(findChild(panel, without[w]), null, without[w] + " has no control")
            var kinds = findChild(panel, "comboboxcurrentindex")
            if (p.kinds) {
                verify(kinds !== null)
                compare(kinds.model, p.kinds)
                verify(kinds.width >= p.kindsWidth, "at least the panel's width for it: " + kinds.width)
                verify(!findChild(kinds, "label").truncated, "wide enough for its widest kind")
                verify(kinds.mapToItem(panel, 0, 0).y < control(panel, "scaleToSprite").mapToItem(panel, 0, 0).y)
            } else {
                compare(kinds, null)
            }
        }

        function test_resetWritesThePanelMarksWithoutUndoPoint_data() {
            return [
                {tag: "disc", type: "GGlowDisc4", expected: {kq_lastSegment: 2, kl_lastSegment: 1}},
                {tag: "polygon", type: "GPolygonEle2", expected: {kl_lastSegment: 2, kq_lastSegment: 25}},
                {tag: "two-spike", type: "GTriangleTwoSpike", expected: {kq: 75, scaleToSprite: 0.5}},
                {tag: "ring", type: "GGlowRing", expected: {kl_lastSegment: 4.5, kq_lastSegment: 75}},
                {tag: "spot light", type: "GSpotLight", before: {gaussianSigmaRelative: 0.3, rainbowfrequency: 2},
                 expected: {scaleToSprite: 0.5, gaussianSigmaRelative: 0, rainbowfrequency: 0, r: 0}},
                {tag: "combo", type: "GStreakCombo", before: {comboboxcurrentindex: 1, kq: 30},
                 expected: {comboboxcurrentindex: 1, kq: 2}}
            ]
        }
        function test_resetWritesThePanelMarksWithoutUndoPoint(data) {
            var opened = open(data.type)
            for (var key in data.before)
                opened.node[key] = data.before[key]
            opened.node.r = 0.4
            reset(opened.panel)
            for (var k in data.expected)
                fuzzyCompare(opened.node[k], data.expected[k], 1e-6, k)
            compare(undoSpy.count, 0)
        }

        function test_kindPickWritesWithOneUndoStep() {
            var opened = open("GStreakBumpCombo")
            var kinds = control(opened.panel, "comboboxcurrentindex")
            kinds.activated(1)
            compare(opened.node.comboboxcurrentindex, 1)
            compare(undoSpy.count, 1)
            opened.node.comboboxcurrentindex = 0
            compare(kinds.currentIndex, 0, "follows the node")
            compare(undoSpy.count, 1, "a change from outside records nothing")
            compare(opened.node.comboboxcurrentindex, 0)
        }

        function test_valueOutsideTheRangeStaysInTheNode() {
            var opened = open("GTriangleTwoSpike")
            var kq = control(opened.panel, "kq")
            opened.node.kq = 200
            compare(kq.heldValue, 175)
            compare(opened.node.kq, 200)
            opened.node.kl = 0.05
            compare(control(opened.panel, "kl").heldValue, 0.2)
            verify(FrameWait.waitForFrame(opened.panel), "the panel drawn as it stands")
            compare([opened.node.kq, opened.node.kl].map(function (v) { return Math.round(v * 100) / 100 }),
                    [200, 0.05])
            compare(undoSpy.count, 0)
        }

        function test_typedNumberWritesWithOneUndoPoint() {
            var opened = open("GGlowEdgeRing")
            control(control(opened.panel, "ringWidth"), "textField").updateValue(0.1)
            fuzzyCompare(opened.node.ringWidth, 0.1, 1e-6)
            compare(undoSpy.count, 1)
        }

        function test_withoutANodeSlidersShowTheirMarks_data() {
            return test_panelAgainstItsTable_data()
        }
        function test_withoutANodeSlidersShowTheirMarks(data) {
            var component = Qt.createComponent("qrc:/NLightFlare/" + data.panel.type + "GUI.qml")
            compare(component.status, Component.Ready, component.errorString())
            var panel = createTemporaryObject(component, root, {"previewOverlayLoader": overlayLoader})
            verify(panel !== null)
            var row = data.panel.rows[0]
            compare(control(panel, row[0]).value, Math.max(row[5], row[2]))
            compare(FlareNodeTest.lines("TypeError").length + FlareNodeTest.lines("Unable to assign").length, 0)
        }
    }
}
