import QtQuick 2.6
import QtTest 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NBasic 1.0
import Adjust 1.0
import NodePanelsTest 1.0
import ZvQmlTest 1.0

// The basic layers' panels and the Basic Adjustment panel on real layers of
// a recording effect's tree, opened as the node panel loader opens them.
Item {
    id: root
    width: 420
    height: 1400

    property real fontSizeStd: 11

    RecordingEffect { id: fx }

    Loader {
        id: overlayLoader
        property string uid: ""
    }

    TestCase {
        name: "NodePanels"
        when: windowShown

        function open(url, className) {
            fx.rootNode.clearChildren()
            var node = fx.rootNode.insertChild(0, className)
            verify(node, className)
            var component = Qt.createComponent(url)
            compare(component.status, Component.Ready, component.errorString())
            var panel = createTemporaryObject(component, root,
                                              { tnode: node, teffect: fx, previewOverlayLoader: overlayLoader,
                                                width: root.width })
            verify(FrameWait.waitForRendering(panel), "a frame drawn")
            fx.clearRecord()
            return { panel: panel, node: node }
        }

        function sliderKeys(panel) {
            var keys = []
            var list = [panel]
            while (list.length > 0) {
                var item = list.shift()
                if (item.hasOwnProperty("key") && item.hasOwnProperty("minimumValue"))
                    keys.push(item.key)
                for (var i = 0; i < item.children.length; ++i)
                    list.push(item.children[i])
            }
            return keys
        }

        function drag(slider, from, to) {
            var groove = findChild(slider, "slider")
            var y = groove.height / 2
            mousePress(groove, groove.width * from, y)
            for (var x = groove.width * from; x <= groove.width * to; x += 8)
                mouseMove(groove, x, y)
            mouseRelease(groove, groove.width * to, y)
        }

        function test_slidersFollowTheirTables_data() {
            return [
                { tag: "brightness contrast", url: "qrc:/NBasic/NBrightnessContrastGUI.qml",
                  className: "NBrightnessContrast", title: "Brightness Contrast",
                  rows: [["brightness", "Brightness", -1, 1, 0], ["contrast", "Contrast", -1, 1, 0]] },
                { tag: "simple blur", url: "qrc:/NBasic/NBlurSimpleGUI.qml", className: "NBlurSimple",
                  title: "Simple Blur",
                  rows: [["radius", "Radius", 0, 1, 0], ["tempGuidedFilterRadius", "tempGuidedFilterRadius", 0, 200, 4],
                         ["tempGuidedFilterSqrtEps", "tempGuidedFilterSqrtEps", 0, 1, 0.01]] },
                { tag: "basic adjust", url: "qrc:/Adjust/AdjustGUI.qml", className: "Adjust", title: "Basic Adjust",
                  rows: [["temperature", "Temperature", -1, 1, 0], ["tint", "Tint", -1, 1, 0],
                         ["exposure", "Exposure", -1, 1, 0], ["contrast", "Contrast", -1, 1, 0],
                         ["highlight", "Protect Highlight", 0, 1, 0], ["shadow", "Open Shadow", 0, 1, 0],
                         ["clarity", "Clarity", 0, 1, 0], ["vibrance", "Vibrance", -1, 1, 0],
                         ["saturation", "Saturation", -1, 1, 0]] },
                { tag: "draw shape", url: "qrc:/NBasic/NDrawShapeGUI.qml", className: "NDrawShape",
                  title: "Draw Shape", rows: [] },
                { tag: "folder", url: "qrc:/NBasic/NFolderGUI.qml", className: "NDrawShape", title: "Folder", rows: [] },
                { tag: "stamp", url: "qrc:/NBasic/NStampGUI.qml", className: "NDrawShape", title: "Stamp Image",
                  rows: [] }
            ]
        }
        function test_slidersFollowTheirTables(data) {
            var t = open(data.url, data.className)
            compare(t.panel.title, data.title)
            var keys = []
            for (var i = 0; i < data.rows.length; ++i) {
                var row = data.rows[i]
                keys.push(row[0])
                var slider = findChild(t.panel, row[0])
                verify(slider, row[0])
                compare(slider.text, row[1])
                compare(slider.minimumValue, row[2], row[0] + " minimum")
                compare(slider.maximumValue, row[3], row[0] + " maximum")
                fuzzyCompare(slider.defaultValue, row[4], 1e-6)
            }
            compare(sliderKeys(t.panel).filter(function (k) { return keys.indexOf(k) >= 0 }),
                    keys, "in table order")
            compare(!!findChild(t.panel, "restampButton"), data.tag === "stamp")
            compare(fx.calls(), [], "opening writes nothing")
        }

        function test_dragWritesEachStepAndRecordsOneUndoPoint_data() {
            return [{ tag: "brightness", url: "qrc:/NBasic/NBrightnessContrastGUI.qml",
                      className: "NBrightnessContrast", key: "brightness" },
                    { tag: "exposure", url: "qrc:/Adjust/AdjustGUI.qml", className: "Adjust", key: "exposure" }]
        }
        function test_dragWritesEachStepAndRecordsOneUndoPoint(data) {
            var t = open(data.url, data.className)
            drag(findChild(t.panel, data.key), 0.5, 0.9)
            verify(fx.previews() >= 3, "a preview per step: " + fx.previews())
            var calls = fx.calls()
            compare(calls.filter(function (c) { return c === "preview" }).length, fx.previews())
            compare(fx.undoPoints(), 1)
            compare(calls[calls.length - 1], "undo")
            verify(t.node[data.key] > 0.5, "the layer follows the drag: " + t.node[data.key])
        }

        function test_valuesFromElsewhereMoveTheSliderWithoutWriting() {
            var t = open("qrc:/Adjust/AdjustGUI.qml", "Adjust")
            t.node.clarity = 0.4
            fuzzyCompare(findChild(t.panel, "clarity").value, 0.4, 1e-6)
            compare(fx.previews(), 0)
            compare(fx.undoPoints(), 0)
        }

        function test_labelResetWritesThePanelDefault() {
            var t = open("qrc:/NBasic/NBlurSimpleGUI.qml", "NBlurSimple")
            fuzzyCompare(t.node.tempGuidedFilterSqrtEps, 0.1, 1e-6)
            mouseClick(findChild(findChild(t.panel, "tempGuidedFilterSqrtEps"), "label"))
            fuzzyCompare(t.node.tempGuidedFilterSqrtEps, 0.01, 1e-6)
            compare(fx.previews(), 1)

            t = open("qrc:/NBasic/NBrightnessContrastGUI.qml", "NBrightnessContrast")
            t.node.contrast = 1
            mouseClick(findChild(findChild(t.panel, "contrast"), "label"))
            compare(t.node.contrast, 0)
            compare(fx.previews(), 1)
        }

        function test_stampButtonOnlyReportsItself() {
            var t = open("qrc:/NBasic/NStampGUI.qml", "NDrawShape")
            mouseClick(findChild(t.panel, "restampButton"))
            compare(fx.calls(), [])
        }
    }
}
