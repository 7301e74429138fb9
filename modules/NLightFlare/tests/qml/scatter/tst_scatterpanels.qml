import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import NLightFlareTest 1.0
import FlareNodeTest 1.0
import ZvQmlTest 1.0

// The spread, lens-texture and mask panels on real nodes under a Ray Group:
// each panel against its table, Reset and its marks, the kind box, opening
// without writing, the mask file chosen through the dialog, and a clean log.
Item {
    id: root
    width: 800
    height: 1400

    property real fontSizeStd: 11

    GGroupOnRay { id: ray }
    Loader { id: overlayLoader; width: 200; height: 100; property string uid: ""; property string overlayUid: "" }
    TNodeGUILoader { id: panelLoader; width: 400; height: 1300 }
    SignalSpy { id: undoSpy; signalName: "undoPointRequested" }

    // Rows: key, label, min, max, step, mark.
    function scatterRows(scaleMark, countMax, brightnessMark, softness, closest) {
        var rows = [["averageScale", "Average Scale", 0, 2, 0.01, scaleMark],
                    ["count", "Count", 0, countMax, 1, 8],
                    ["brightness", "Brightness", 0, 2, 0.01, brightnessMark],
                    ["orientationToSprite", "Orientation", 0, 360, 0.01, 0],
                    ["aspectRatio", "Aspect", -1, 1, 0.01, 0]]
        if (softness)
            rows.push(["gaussianSigmaRelative", "Softness", 0, 1, 0.01, 0])
        rows.push(["saturation", "Saturation", 0, 1, 0.01, 0.5])
        if (closest)
            rows.push(["r_closetElement", "Position of Closet Element", 0, 1, 0.01, 0.1])
        rows.push(["srandSeedForR", "Position Rand", 1, 60, 0.01, 1], ["srandSeedForHue", "Hue Rand", 1, 60, 0.01, 1])
        return rows
    }
    readonly property var panels: [
        {type: "GGlowDiscCenterDarkerSpread1", title: "Glow Disc Spread", rows: scatterRows(0.5, 20, 0.5, true, true)},
        {type: "GPolygonEleCenterDarkerSpread1", title: "Polygon Spread", rows: scatterRows(0.5, 20, 0.5, true, true)},
        {type: "GLensTexture", title: "Lens Texture", rows: scatterRows(1.3, 100, 1, true, false)},
        {type: "GLensTextureCombo", title: "Lens Texture Combo", kinds: true, rows: scatterRows(1.3, 50, 1, false, false)},
        {type: "GSpreadCombo", title: "Spread Combo", kinds: true, rows: scatterRows(0.5, 50, 0.5, false, true)},
        {type: "GLightMask", title: "Light Through Mask", common: true,
         rows: [["methodIndex", "Method", 1, 2, 1, 1], ["decay", "decay", 0, 1, 0.01, 0.95],
                ["kl_lastSegment", "Falloff Linear", 0.2, 10, 0.01, 4.5],
                ["kq_lastSegment", "Falloff Quad", 2, 175, 0.01, 75]]},
        {type: "GLightScatterOcclusionPostProcess", title: "Light Scatter Occlusion PostProc",
         rows: [["methodIndex", "Method", 1, 2, 1, 1], ["brightnessToSprite", "Brightness", 0, 2, 0.01, 1.5],
                ["decay", "decay", 0, 1, 0.01, 0.99]]}
    ]

    TestCase {
        name: "ScatterPanels"
        when: windowShown

        function init() { FlareNodeTest.clear() }
        // Lines of QML warnings: a panel file with its line number.
        function qmlWarnings() {
            return FlareNodeTest.lines("qrc:/NLightFlare/").filter(function (line) {
                return /qrc:\/NLightFlare\/[^ ]*\.qml:[0-9]+/.test(line)
            })
        }
        function cleanup() {
            panelLoader.unload()
            compare(FlareNodeTest.lines("TypeError").length + FlareNodeTest.lines("ReferenceError").length
                    + FlareNodeTest.lines("Unable to assign").length, 0, "no script error")
            compare(qmlWarnings(), [], "no QML warning")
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
            var last = -1
            for (var r = 0; r < p.rows.length; ++r) {
                var row = p.rows[r]
                var slider = control(panel, row[0])
                compare(slider.text, row[1], row[0])
                compare([slider.minimumValue, slider.maximumValue, slider.stepSize, slider.defaultValue],
                        row.slice(2), row[0])
                var y = slider.mapToItem(panel, 0, 0).y
                verify(y > last, row[0] + " follows the rows before it")
                last = y
            }
            compare(findChild(panel, "scaleToSprite") !== null, p.common === true, "the common element block")
            compare(findChild(panel, "spreadDistance"), null)
            var kinds = findChild(panel, "comboboxcurrentindex")
            if (p.kinds) {
                verify(kinds !== null)
                compare(kinds.model, ["Disc", "Polygon", "Ring", "Edge Rings"])
                verify(kinds.width >= 100, "at least the panel's width for it: " + kinds.width)
                verify(!findChild(kinds, "label").truncated, "wide enough for its widest kind")
                compare(kinds.currentIndex, 0)
            } else {
                compare(kinds, null)
            }
            compare(undoSpy.count, 0)
        }

        function test_spreadShowsTheNodeAndResetsToTheMarks() {
            var opened = open("GGlowDiscCenterDarkerSpread1")
            compare([control(opened.panel, "averageScale").value, control(opened.panel, "count").value,
                     control(opened.panel, "brightness").value].map(function (v) { return Math.round(v * 100) / 100 }),
                    [0.1, 10, 1])
            opened.node.spreadDistance = 0.7
            reset(opened.panel)
            compare([opened.node.averageScale, opened.node.count, opened.node.brightness]
                    .map(function (v) { return Math.round(v * 100) / 100 }), [0.5, 8, 0.5])
            fuzzyCompare(opened.node.spreadDistance, 0.7, 1e-6, "no control, untouched")
            compare(control(opened.panel, "count").value, 8, "the sliders follow the node")
            compare(undoSpy.count, 0)
        }

        function test_openingTheScatterPanelWritesNothing() {
            var opened = open("GLightScatterOcclusionPostProcess")
            var decay = control(opened.panel, "decay")
            compare(decay.heldValue, 1, "9.9 shown as 1")
            verify(FrameWait.waitForFrame(opened.panel), "the panel drawn as it stands")
            fuzzyCompare(opened.node.decay, 9.9, 1e-6)
            reset(opened.panel)
            fuzzyCompare(opened.node.decay, 0.99, 1e-6)
            fuzzyCompare(opened.node.brightnessToSprite, 1.5, 1e-6)
            // A typed number and a label click reach the node.
            control(decay, "textField").updateValue(0.5)
            fuzzyCompare(opened.node.decay, 0.5, 1e-6)
            compare(undoSpy.count, 1)
        }

        function test_kindPickWritesWithOneUndoStep() {
            var opened = open("GSpreadCombo")
            opened.node.gaussianSigmaRelative = 0.4
            var kinds = control(opened.panel, "comboboxcurrentindex")
            kinds.activated(3)
            compare(opened.node.comboboxcurrentindex, 3)
            compare(undoSpy.count, 1)
            opened.node.comboboxcurrentindex = 1
            compare(kinds.currentIndex, 1, "follows the node")
            compare(undoSpy.count, 1, "a change from outside records nothing")
            reset(opened.panel)
            compare(opened.node.comboboxcurrentindex, 1, "Reset leaves the kind")
            fuzzyCompare(opened.node.gaussianSigmaRelative, 0.4, 1e-6, "and the softness without a control")
        }

        function test_maskFileThroughTheDialog() {
            var opened = open("GLightMask")
            var files = control(opened.panel, "imageFile")
            var label = control(opened.panel, "filePath")
            compare(label.visible, false)
            var dialog = files.fileDialog
            compare(dialog.title, "Open an Image")
            compare(dialog.nameFilters, ["Image files (*.jpg *.png)"])
            compare(dialog.selectExisting, true)

            dialog.rejected()
            compare(opened.node.maskimagefilepath, Qt.resolvedUrl(""))
            compare(undoSpy.count, 0)

            mouseClick(control(opened.panel, "maskimagetb"))
            tryCompare(dialog, "visible", true)
            verify(FlareNodeTest.acceptFileDialog(FlareNodeTest.temporaryFile("star.png")))
            tryCompare(undoSpy, "count", 1)
            var star = String(dialog.fileUrl)
            verify(star.indexOf("file:///") === 0 && star.indexOf("/star.png") > 0, star)
            compare(String(opened.node.maskimagefilepath), star, "the URL unchanged")
            compare(label.text, "../star.png")
            compare(label.visible, true)
            compare(undoSpy.count, 1)
            dialog.rejected()
            compare(String(opened.node.maskimagefilepath), star)
            compare(label.text, "../star.png")
            compare(undoSpy.count, 1)

            reset(opened.panel)
            fuzzyCompare(opened.node.scaleToSprite, 0.5, 1e-6, "the block's mark, not the node's 2")
            compare(String(opened.node.maskimagefilepath), star)
        }

        function test_postProcessShowsNoFileName() {
            var opened = open("GLightScatterOcclusionPostProcess")
            var files = control(opened.panel, "imageFile")
            compare(control(opened.panel, "maskimagetb").text, "Open a mask Image")
            files.fileChosen("file:///somewhere/masks/star.png")
            compare(String(opened.node.maskimagefilepath), "file:///somewhere/masks/star.png")
            compare(control(opened.panel, "filePath").visible, false)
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
            compare(control(panel, row[0]).value, row[5])
            compare(FlareNodeTest.lines("TypeError").length + FlareNodeTest.lines("Unable to assign").length, 0)
        }
    }
}
