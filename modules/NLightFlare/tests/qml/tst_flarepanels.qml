import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import NLightFlareTest 1.0
import FlareNodeTest 1.0
import "qrc:/NLightFlare"
import ZvQmlTest 1.0

// The flare node panels on real nodes in their frame: the element panel's
// placement control by parent kind, what a drag, a typed number, a label
// click and Reset write, the group panels' picker, title and reset mark,
// the max panel's console lines, and nodes whose values lie outside the
// controls' ranges.
Item {
    id: root
    width: 800
    height: 1000

    property real fontSizeStd: 11

    GGroupOnRay { id: ray }
    GGroupOnXY { id: position }
    Loader { id: overlayLoader; width: 200; height: 100; property string uid: ""; property string overlayUid: "" }
    TNodeGUILoader { id: panelLoader; width: 400; height: 900 }
    SignalSpy { id: undoSpy; signalName: "undoPointRequested" }

    Component {
        id: elementPanel
        TNodeGUIStd {
            id: frame
            width: 400
            height: 900
            LightFlareEleNodeCommonGUI { tnode: frame.tnode; previewOverlayLoader: frame.previewOverlayLoader }
        }
    }

    TestCase {
        name: "FlareNodePanels"
        when: windowShown

        function init() { FlareNodeTest.clear() }
        function cleanup() {
            panelLoader.unload()
            overlayLoader.source = ""
            compare(FlareNodeTest.lines("TypeError").length + FlareNodeTest.lines("ReferenceError").length, 0,
                    "no script errors")
            compare(FlareNodeTest.lines("Binding loop"), [], "no binding loop")
        }

        // top: the node whose tree records the undo points (node itself by default).
        function openElementPanel(node, top) {
            undoSpy.target = top ? top : node
            undoSpy.clear()
            return createTemporaryObject(elementPanel, root, {"tnode": node, "previewOverlayLoader": overlayLoader})
        }
        function control(panel, key) {
            var item = findChild(panel, key)
            verify(item !== null, key)
            return item
        }
        function openGroupPanel(group, title) {
            undoSpy.target = group
            undoSpy.clear()
            panelLoader.load(group, overlayLoader, null, title)
            verify(panelLoader.item !== null)
            return panelLoader.item
        }

        function test_placementControlByParent_data() {
            return [
                {tag: "ray group", parent: ray, shown: ["r"], hidden: ["x_offset", "y_offset", "elementLocation"]},
                {tag: "position group", parent: position, shown: ["x_offset", "y_offset"],
                 hidden: ["r", "elementLocation"]},
                {tag: "no group", parent: null, shown: ["elementLocation"], hidden: ["r", "x_offset", "y_offset"]}
            ]
        }
        function test_placementControlByParent(data) {
            var panel = openElementPanel(FlareNodeTest.element(data.parent))
            for (var i = 0; i < data.shown.length; ++i)
                tryCompare(control(panel, data.shown[i]), "visible", true)
            for (var j = 0; j < data.hidden.length; ++j)
                tryCompare(control(panel, data.hidden[j]), "visible", false)
            verify(control(panel, "scaleToSprite").visible)
            verify(control(panel, "rainbowfrequency").visible)
        }

        function test_dragWritesWhileDraggingOneUndoPointOnRelease() {
            var node = FlareNodeTest.element(null)
            var slider = control(control(openElementPanel(node), "scaleToSprite"), "slider")
            verify(FrameWait.waitForRendering(slider), "a frame drawn")
            var y = slider.height / 2
            mousePress(slider, slider.width * 0.25, y) // the handle of 0.5 in 0 .. 2
            for (var x = slider.width * 0.25; x <= slider.width * 0.75; x += 10)
                mouseMove(slider, x, y)
            verify(Math.abs(node.scaleToSprite - 0.5) > 0.3, "written while dragging: " + node.scaleToSprite)
            compare(undoSpy.count, 0)
            mouseRelease(slider, slider.width * 0.75, y)
            compare(undoSpy.count, 1)
        }

        function test_typedNumberAndLabelClickReachTheNode() {
            var node = FlareNodeTest.element(ray)
            var panel = openElementPanel(node, ray)
            control(control(panel, "r"), "textField").updateValue(0.75)
            compare(node.r, 0.75)
            compare(undoSpy.count, 1)

            node.brightnessToSprite = 1.7
            var brightness = control(panel, "brightnessToSprite")
            tryCompare(brightness, "value", 1.7, 1000, "the slider follows its parameter")
            mouseClick(control(brightness, "label"))
            compare(node.brightnessToSprite, 1)
            compare(undoSpy.count, 2)
        }

        function test_resetWritesTheDefaults() {
            var node = FlareNodeTest.element(null)
            node.r = 0.3
            node.x_offset = 0.2
            node.y_offset = -0.1
            node.scaleToSprite = 1.5
            node.hue = 0.4
            node.elementLocation = Qt.point(0.6, 0.7)
            var panel = openElementPanel(node)
            mouseClick(control(panel, "resetButton"))
            compare(node.r, 0)
            compare(node.x_offset, 0)
            compare(node.y_offset, 0)
            compare(node.scaleToSprite, 0.5)
            compare(node.hue, 0)
            compare(node.elementLocation, Qt.point(0.6, 0.7))
            compare(undoSpy.count, 0, "Reset records no undo point")
            node.scaleToSprite = 1.25
            tryCompare(control(panel, "scaleToSprite"), "value", 1.25, 1000, "after a reset the slider follows")
        }

        function test_groupPickerSetsTheCentreWithOneUndoPoint() {
            compare(openGroupPanel(ray, "").title, "", "the ray group's title is the one handed over")
            panelLoader.unload()
            var panel = openGroupPanel(ray, "Ray title")
            compare(panel.title, "Ray title")
            mouseClick(control(panel, "center"))
            verify(overlayLoader.item !== null, "the picker's overlay is loaded")
            mousePress(overlayLoader.item, 60, 30)
            mouseMove(overlayLoader.item, 100, 50)
            compare(undoSpy.count, 0)
            mouseRelease(overlayLoader.item, 100, 50)
            compare(ray.center, Qt.point(0.5, 0.5))
            compare(undoSpy.count, 1)
        }

        function test_groupResetMark() {
            position.center = Qt.point(0.3, 0.4)
            var panel = openGroupPanel(position, "handed over")
            compare(panel.title, "Position Group")
            compare(position.spriteScale, 1)
            mouseClick(control(panel, "resetButton"))
            compare(position.spriteScale, 0.2)
            compare(position.brightness, 1)
            compare(position.center, Qt.point(0.3, 0.4))
            compare(undoSpy.count, 0)
        }

        function test_maxPanelConsoleLines() {
            var node = createTemporaryQmlObject("import NLightFlareTest 1.0; GFlareEleNodeMaxBtwChldrn {}", root)
            var panel = openGroupPanel(node, "")
            compare(panel.title, "Max Btw Chldrn DeveloperUse")
            compare(FlareNodeTest.lines(" ----- ").length, 1)
            FlareNodeTest.clear()
            control(control(panel, "aspectRatio"), "textField").updateValue(2)
            compare(node.aspectRatio, 2)
            compare(FlareNodeTest.lines("value: 2").length, 1)
            compare(FlareNodeTest.lines("tnode.aspectRatio: 1").length, 1)
            compare(FlareNodeTest.lines("tnode: GFlareEleNodeMaxBtwChldrn").length, 1)
            FlareNodeTest.clear()
            control(control(panel, "gaussianSigmaRelative"), "textField").updateValue(0.5)
            compare(node.gaussianSigmaRelative, 0.5)
            compare(FlareNodeTest.lines("value: ").length, 0, "only Aspect Ratio writes to the console")
        }

        function test_outOfRangeValuesAreNotWrittenBack() {
            var group = createTemporaryQmlObject("import NLightFlareTest 1.0; GGroupOnRay { spriteScale: 5; brightness: -1 }",
                                                 root)
            openGroupPanel(group, "")
            var element = FlareNodeTest.element(null)
            element.scaleToSprite = 3
            element.orientationToSprite = 270
            verify(FrameWait.waitForFrame(openElementPanel(element)), "the panels drawn as they stand")
            compare(group.spriteScale, 5)
            compare(group.brightness, -1)
            compare(element.scaleToSprite, 3)
            compare(element.orientationToSprite, 270)
        }
    }
}
