import QtQuick 2.6
import QtTest 1.2
import TBase 1.0
import TComponents 1.0
import NodeTreeTest 1.0
import NBasic 1.0
import NELightFlare 1.0

// The standard layer panel and the node panel loader on a recording effect
// whose tree holds layers of the stand-in classes.
Item {
    id: root
    width: 900
    height: 1100

    property real fontSizeStd: 11

    RecordingEffect { id: fx }

    // The preview's overlay loader.
    Loader {
        id: overlayLoader
        x: 460
        y: 20
        width: 400
        height: 300
        property string uid: ""
    }

    Component {
        id: stdPanel
        TENodeGUIStd {
            width: 320
            teffect: fx
            previewOverlayLoader: overlayLoader
        }
    }

    TENodeGUILoader {
        id: loader
        x: 0
        y: 0
        width: 320
        teffect: fx
    }
    SignalSpy { id: replies; target: loader; signalName: "loadReply" }

    TestCase {
        name: "StandardLayerPanel"
        when: windowShown

        property var node

        function init() {
            fx.rootNode.clearChildren()
            node = fx.rootNode.insertChild(0, "NBrightnessContrast")
            fx.clearRecord()
            overlayLoader.source = ""
            overlayLoader.uid = ""
        }

        // A panel with its layer operations shown.
        function panel() {
            var p = createTemporaryObject(stdPanel, root, {"tnode": node})
            mouseClick(findChild(p, "showLayerOp"))
            verify(findChild(p, "layerOp").visible)
            return p
        }

        function sliderOf(item, text) {
            if (item.text === text && item.updateValue !== undefined)
                return item
            var kids = item.children
            for (var i = 0; i < kids.length; ++i) {
                var found = sliderOf(kids[i], text)
                if (found)
                    return found
            }
            return null
        }

        function chooseNext(box) {
            box.forceActiveFocus()
            keyClick(Qt.Key_Down)
        }

        function test_layerOperationsStartHidden() {
            var p = createTemporaryObject(stdPanel, root, {"tnode": node})
            verify(!findChild(p, "showLayerOp").checked)
            verify(!findChild(p, "layerOp").visible)
        }

        function test_selectionKindShowsItsSliders_data() {
            return [
                {tag: "None", type: 0, shown: []},
                {tag: "COLOR", type: 1, shown: ["Hue", "Hue Range", "Minimum"]},
                {tag: "LUM", type: 2, shown: ["Lum", "Lum Range", "Minimum"]},
                {tag: "SPOT", type: 3, shown: ["Size", "Transition", "Aspect", "Orientation", "Color Aware", "Minimum"]},
            ]
        }
        function test_selectionKindShowsItsSliders(data) {
            var p = panel()
            var all = ["Hue", "Hue Range", "Lum", "Lum Range", "Size", "Transition", "Aspect", "Orientation",
                       "Color Aware", "Minimum"]
            node.selType = data.type
            compare(findChild(p, "selBox").currentIndex, data.type)
            for (var i = 0; i < all.length; ++i)
                tryCompare(sliderOf(p, all[i]), "visible", data.shown.indexOf(all[i]) >= 0, 1000, all[i])
            for (var k of ["Opacity", "Scale", "Rotate"])
                verify(sliderOf(p, k).visible, k)
        }

        function test_slidersWriteOnUserInputOnly() {
            var p = panel()
            var scale = sliderOf(p, "Scale")
            compare(scale.maximumValue, 2)
            compare(scale.defaultValue, 1)
            compare(sliderOf(p, "Aspect").minimumValue, -1)
            compare(sliderOf(p, "Rotate").minimumValue, -0.5)

            node.opacity = 0.4
            compare(sliderOf(p, "Opacity").value, 0.4)
            compare(fx.calls(), [], "a value from the node writes nothing")

            scale.updateValue(1.5)
            scale.undoPoint()
            compare(node.scale, 1.5)
            compare(fx.calls(), ["preview", "undo"])
        }

        function test_blendModeAndSelectionUndoComeBeforeThePreview() {
            var p = panel()
            var blend = findChild(p, "blendBox")
            compare(blend.count, 29)
            compare(blend.textAt(10), "Linear Dodge")
            compare(blend.textAt(28), "None")

            chooseNext(blend)
            compare(node.blendMode, 1)
            compare(fx.calls(), ["undo", "preview"])

            fx.clearRecord()
            chooseNext(findChild(p, "selBox"))
            compare(node.selType, TTreeNodeLayer.COLOR)
            compare(fx.calls(), ["undo", "preview"], "a choice of selection can be undone too")

            node.blendMode = 12
            compare(blend.currentIndex, 12, "the box follows the node after a choice")
        }

        function test_invertShowsTheNegation() {
            var p = panel()
            var invert = findChild(p, "invertBox")
            node.selInvert = false
            verify(invert.checked)
            node.selInvert = true
            verify(!invert.checked)
            mouseClick(invert)
            compare(node.selInvert, false)
            compare(fx.calls(), ["preview", "undo"])
            node.selInvert = true
            verify(!invert.checked, "bound to the node again after a click")
        }

        function test_resetTransformPreviewsAndAddsAnUndoStep() {
            var p = panel()
            node.translate = Qt.point(0.2, -0.1)
            node.scale = 1.6
            node.rotate = 0.3
            mouseClick(findChild(p, "resetTransformButton"))
            compare(node.translate, Qt.point(0, 0))
            compare(node.scale, 1)
            compare(node.rotate, 0)
            compare(fx.calls(), ["preview", "undo"])
        }

        function test_moveLayerClickedTwice() {
            var p = panel()
            var move = findChild(p, "moveButton")
            mouseClick(move)
            verify(move.checked)
            compare(overlayLoader.source.toString(), "qrc:/TControls/TNodeGUIStdOverlay.qml")
            compare(overlayLoader.uid, "tNodeGUIStd.qml-moveButton")
            compare(overlayLoader.item.tnode, node)

            mousePress(overlayLoader.item, 100, 100)
            mouseMove(overlayLoader.item, 180, 160, -1, Qt.LeftButton)
            mouseRelease(overlayLoader.item, 180, 160)
            fuzzyCompare(node.translate.x, 0.2, 1e-6)
            fuzzyCompare(node.translate.y, -0.2, 1e-6)
            verify(fx.calls().indexOf("preview") >= 0, "a drag previews")

            mouseClick(move)
            verify(!move.checked)
            compare(overlayLoader.source.toString(), "")
            compare(overlayLoader.uid, "")
        }

        function test_destroyedPanelClearsOnlyItsOwnOverlay() {
            var p = panel()
            mouseClick(findChild(p, "moveButton"))
            p.destroy()
            tryCompare(overlayLoader, "uid", "")
            compare(overlayLoader.source.toString(), "")

            p = panel()
            overlayLoader.setSource("qrc:/TControls/NRootNodeOverlay.qml")
            overlayLoader.uid = "someoneElse"
            p.destroy()
            wait(0) // the deferred deletion runs: the panel is gone
            compare(overlayLoader.uid, "someoneElse")
            verify(overlayLoader.item)
        }
    }

    TestCase {
        name: "NodePanelLoader"
        when: windowShown

        property var a
        property var b

        function init() {
            loader.loadReq(null, null, "reset")
            fx.rootNode.clearChildren()
            a = fx.rootNode.insertChild(0, "V2SpotLight")
            b = fx.rootNode.insertChild(1, "NBlurSimple")
            replies.clear()
        }
        function cleanup() {
            loader.loadReq(null, null, "done")
        }

        function test_sameNodeKeepsItsPanel() {
            loader.loadReq(a, overlayLoader, "first")
            compare(replies.count, 1)
            compare(replies.signalArguments[0][0], "first")
            compare(replies.signalArguments[0][1], true)
            var shown = loader.item
            compare(shown.title, "Spot Light")
            loader.loadReq(a, overlayLoader, "again")
            compare(replies.count, 2)
            compare(replies.signalArguments[1][0], "again")
            compare(loader.item, shown)
            compare(loader.loadedNode, a)
        }

        function test_noPanelAnswersAfterTheUnload() {
            loader.loadReq(null, null, {"req": "unload"})
            compare(replies.count, 1, "nothing shown: answered at once")
            loader.loadReq(a, overlayLoader, "load")
            var seen = []
            var record = function (tag, success) { seen.push([tag, success, loader.item, loader.loadedNode]) }
            loader.loadReply.connect(record)
            loader.loadReq(null, null, "none")
            loader.loadReply.disconnect(record)
            compare(seen.length, 1)
            compare(seen[0][0], "none")
            compare(seen[0][2], null, "the panel is gone when the answer comes")
            compare(seen[0][3], null)
        }

        function test_switchingNodesUnloadsFirstAndAnswersOnce() {
            loader.loadReq(a, overlayLoader, "a")
            var statuses = []
            var record = function () { statuses.push(loader.status) }
            loader.statusChanged.connect(record)
            replies.clear()
            loader.loadReq(b, overlayLoader, "b")
            loader.statusChanged.disconnect(record)
            compare(statuses.length, 2, "to Null, then to Ready")
            compare(replies.count, 1)
            compare(replies.signalArguments[0][1], true)
            compare(loader.loadedNode, b)
            compare(loader.item.tnode, b)
        }

        function test_failingPanelAnswersFalse_data() {
            return [{tag: "missing file", cls: "BrokenPanelLayer", warns: true},
                    {tag: "no panel entry", cls: "NoPanelLayer", warns: false}]
        }
        function test_failingPanelAnswersFalse(data) {
            var bad = fx.rootNode.insertChild(0, data.cls)
            if (data.warns)
                ignoreWarning(new RegExp("Missing.qml"))
            loader.loadReq(bad, overlayLoader, "bad")
            compare(replies.count, 1, "answered before loadReq returns")
            compare(replies.signalArguments[0][1], false)
            compare(loader.item, null)
            compare(loader.loadedNode, null)
            loader.loadReq(a, overlayLoader, "next")
            compare(replies.count, 2)
            compare(replies.signalArguments[1][1], true)
            compare(loader.loadedNode, a)
        }

        function test_panelFindsItsPropertiesOnCompletion() {
            var probe = fx.rootNode.insertChild(0, "ProbePanelLayer")
            loader.loadReq(probe, overlayLoader, "probe")
            compare(replies.signalArguments[0][1], true)
            compare(loader.item.seen.tnode, probe)
            compare(loader.item.seen.teffect, fx)
            compare(loader.item.seen.overlay, overlayLoader)
        }
    }
}
