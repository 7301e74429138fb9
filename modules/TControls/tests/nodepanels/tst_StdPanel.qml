import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import NodePanelsTest 1.0

// The standard node panel on the image server's root node: what its boxes
// and sliders write, the undo steps they record, and Move Layer with its drag
// overlay in the node preview's overlay loader.
Item {
    id: root
    width: 900
    height: 1000

    property real fontSizeStd: 11

    TImpServer { id: server }
    TestStdNode { id: layerA }
    TestStdNode { id: layerB }

    // The node preview's overlay loader.
    Loader {
        id: overlayLoader
        x: 450
        y: 50
        width: 400
        height: 300
        property string uid: ""
        property string overlayUid: ""
    }

    Component {
        id: stdPanel
        TNodeGUIStd {
            width: 420
            height: 980
            isCommonExtVisible: true
            previewOverlayLoader: overlayLoader
        }
    }
    TNodeGUILoader {
        id: panelLoader
        width: 420
        height: 980
        onLoaded: item.isCommonExtVisible = true
    }

    SignalSpy { id: historySpy; target: server; signalName: "historyChanged" }
    SignalSpy { id: selTypeSpy; target: server.rootNode; signalName: "selTypeChanged" }

    TestCase {
        name: "StandardNodePanel"
        when: windowShown

        property var node: server.rootNode

        function init() {
            node.blendMode = 0
            node.selType = 0
            node.translate = Qt.point(0, 0)
            node.scale = 1
            node.rotate = 0
            server.setUndoPoint()
            historySpy.clear()
            selTypeSpy.clear()
            MessageLog.clear()
        }
        function cleanup() {
            compare(MessageLog.count("TypeError") + MessageLog.count("ReferenceError"), 0, "no script errors")
            panelLoader.unload()
            overlayLoader.source = ""
            overlayLoader.uid = ""
        }

        function panel() { return createTemporaryObject(stdPanel, root, {"tnode": node}) }

        // The user's choice in a box: the next entry by keyboard.
        function chooseNext(box) {
            box.forceActiveFocus()
            keyClick(Qt.Key_Down)
        }

        function test_selectionSlidersFollowTheType_data() {
            return [
                {tag: "none", type: 0, shown: []},
                {tag: "colour", type: 1, shown: ["selValueCOLOR", "selRangeCOLOR"]},
                {tag: "luminosity", type: 2, shown: ["selValueLUM", "selRangeLUM"]},
                {tag: "spot", type: 3, shown: ["selSize", "selTransition", "selAspect", "selRotate", "selColorAware", "selMin"]},
            ]
        }
        function test_selectionSlidersFollowTheType(data) {
            var p = panel()
            var keys = ["selValueCOLOR", "selRangeCOLOR", "selValueLUM", "selRangeLUM", "selSize", "selTransition",
                        "selAspect", "selRotate", "selColorAware", "selMin"]
            node.selType = data.type
            for (var i = 0; i < keys.length; ++i)
                tryCompare(findChild(p, keys[i]), "visible", data.shown.indexOf(keys[i]) >= 0, 1000, keys[i])
            if (data.type > 0)
                compare(findChild(p, data.shown[0]).text, data.type === 3 ? "Size" : "Hue")
            node.selType = 0
            for (i = 0; i < keys.length; ++i)
                tryCompare(findChild(p, keys[i]), "visible", false, 1000, keys[i])
        }

        function test_blendChangeIsOneUndoStepAndUndoKeepsRedo() {
            var p = panel()
            var blend = findChild(p, "blendModeBox")
            compare(blend.count, 28)
            compare(blend.textAt(27), "Inverse Screen")

            chooseNext(blend)
            compare(node.blendMode, 1)
            compare(historySpy.count, 1, "one undo step for the blend change")

            var selection = findChild(p, "selectionBox")
            chooseNext(selection)
            compare(node.selType, 1)
            compare(historySpy.count, 2, "one for the selection change")

            historySpy.clear()
            server.undo()
            compare(node.selType, 0, "the selection change is undone alone")
            compare(selection.currentIndex, 0)
            compare(node.blendMode, 1)
            server.undo()
            compare(node.blendMode, 0)
            compare(blend.currentIndex, 0, "the box follows the node after a choice")
            compare(historySpy.count, 2, "the undos alone: the boxes record nothing")
            verify(server.canRedo)
            server.redo()
            compare(blend.currentIndex, 1)
        }

        function test_selectionBoxWritesWhatItShows() {
            var p = panel()
            var selection = findChild(p, "selectionBox")
            node.selType = 3
            compare(selection.currentIndex, 3)
            compare(selTypeSpy.count, 1, "the value that came from the node is not written again")
            compare(node.selType, 3)
            chooseNext(selection)
            compare(node.selType, 3, "no entry after SPOT")
            node.selType = 4
            compare(node.selType, 4, "the gradient selection the box does not list stays")
        }

        function test_moveLayerDragAndResetTransform() {
            var p = panel()
            var move = findChild(p, "moveButton")
            verify(!move.checked)
            mouseClick(move)
            verify(move.checked)
            compare(overlayLoader.source.toString(), "qrc:/TControls/TNodeGUIStdOverlay.qml")
            compare(overlayLoader.uid, "tNodeGUIStd.qml-moveButton")
            var overlay = overlayLoader.item
            compare(overlay.tnode, node)

            node.translate = Qt.point(0.1, 0.2)
            mousePress(overlay, 100, 100)
            mouseRelease(overlay, 100, 100)
            compare(node.translate, Qt.point(0.1, 0.2), "a press without a move changes nothing")

            mousePress(overlay, 100, 100)
            mouseMove(overlay, 300, 175, -1, Qt.LeftButton)
            mouseRelease(overlay, 300, 175)
            fuzzyCompare(node.translate.x, 0.6, 1e-6)
            fuzzyCompare(node.translate.y, -0.05, 1e-6)

            node.scale = 1.4
            node.rotate = 0.2
            mouseClick(findChild(p, "resetTransformButton"))
            compare(node.scale, 1)
            compare(node.rotate, 0)
            compare(node.translate, Qt.point(0, 0))
            compare(overlayLoader.item, overlay, "the overlay stays")
            mousePress(overlay, 200, 150)
            mouseMove(overlay, 240, 150, -1, Qt.LeftButton)
            mouseRelease(overlay, 240, 150)
            fuzzyCompare(node.translate.x, 0.1, 1e-6, "the next drag starts from the origin")

            mouseClick(move)
            verify(!move.checked)
            compare(overlayLoader.source.toString(), "")
            compare(overlayLoader.uid, "")
        }

        function test_anotherOverlayTurnsMoveLayerOff() {
            var p = panel()
            var move = findChild(p, "moveButton")
            mouseClick(move)
            overlayLoader.setSource("qrc:/TControls/NRootNodeOverlay.qml")
            overlayLoader.uid = "someoneElse"
            verify(!move.checked)
            var other = overlayLoader.item
            p.destroy()
            wait(0) // the deferred deletion runs: the panel is gone
            compare(overlayLoader.item, other, "a panel leaves another's overlay alone")
            compare(overlayLoader.uid, "someoneElse")
        }

        function test_anotherNodeSelectedLeavesTheLoaderEmpty() {
            panelLoader.load(layerA, overlayLoader, server, "A")
            mouseClick(findChild(panelLoader.item, "moveButton"))
            compare(overlayLoader.item.tnode, layerA)

            panelLoader.load(layerB, overlayLoader, server, "B")
            compare(overlayLoader.source.toString(), "")
            compare(overlayLoader.uid, "")
            verify(!findChild(panelLoader.item, "moveButton").checked)
        }
    }
}
