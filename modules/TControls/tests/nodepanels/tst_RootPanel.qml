import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0

// The root node panel on the image server's root and the root drag overlay,
// which finds the server as procServer in the scope it is loaded in.
Item {
    id: root
    width: 900
    height: 1000

    property real fontSizeStd: 11
    property var procServer: server

    TImpServer { id: server }

    Loader {
        id: overlayLoader
        x: 450
        y: 50
        width: 400
        height: 300
        property string uid: ""
        property string overlayUid: ""
    }

    Component { id: rootPanel; NRootNodeGUI { width: 420; height: 980 } }

    SignalSpy { id: historySpy; target: server; signalName: "historyChanged" }

    TestCase {
        name: "RootNodePanel"
        when: windowShown

        property var node: server.rootNode

        function init() {
            node.opacity = 1
            node.selType = 0
            node.selAspect = 0
            node.selRotate = 1
            node.inputTranslate = Qt.point(0, 0)
            historySpy.clear()
        }
        function cleanup() { overlayLoader.source = "" }

        function drag(item, x0, y0, x1, y1) {
            mousePress(item, x0, y0)
            mouseMove(item, x1, y1, -1, Qt.LeftButton)
            mouseRelease(item, x1, y1)
        }

        function test_layout() {
            var p = createTemporaryObject(rootPanel, root, {"tnode": node})
            verify(findChild(p, "commonExt").visible)
            verify(!findChild(p, "editButton").visible)
            compare(p.title, "Panel Tittle")

            var bare = createTemporaryObject(rootPanel, root)
            compare(findChild(bare, "opacity").value, 0)
            compare(findChild(bare, "blendModeBox").currentText, "Normal")
            compare(findChild(bare, "selectionBox").currentText, "None")
            tryCompare(findChild(bare, "selSize"), "visible", false)
        }

        function test_labelClickRestoresTheDefault_data() {
            return [
                {tag: "opacity", key: "opacity", type: 0, changed: 0.4, defaultValue: 1},
                {tag: "aspect", key: "selAspect", type: 3, changed: 0.5, defaultValue: 0},
                {tag: "rotate", key: "selRotate", type: 3, changed: -0.5, defaultValue: 1},
            ]
        }
        function test_labelClickRestoresTheDefault(data) {
            var p = createTemporaryObject(rootPanel, root, {"tnode": node})
            node.selType = data.type
            var label = findChild(findChild(p, data.key), "label")
            tryCompare(label, "visible", true)
            tryCompare(findChild(p, data.key), "height", 36, 5000, "the slider has grown to its height")

            mouseClick(label)
            compare(historySpy.count, 0, "at the default a click does nothing")
            node[data.key] = data.changed
            mouseClick(label)
            compare(node[data.key], data.defaultValue)
            compare(historySpy.count, 1, "one undo step")
        }

        function test_rootOverlayDragsTheInput() {
            overlayLoader.setSource("qrc:///TControls/NRootNodeOverlay.qml")
            var overlay = overlayLoader.item
            compare(overlay.procServer, server, "the server of the scope")

            drag(overlay, 100, 100, 100, 100)
            compare(node.inputTranslate, Qt.point(0, 0), "a press and release without a move")
            drag(overlay, 100, 100, 300, 100)
            fuzzyCompare(node.inputTranslate.x, 0.5, 1e-6)
            drag(overlay, 50, 0, 50, 300)
            fuzzyCompare(node.inputTranslate.x, 0.5, 1e-6)
            fuzzyCompare(node.inputTranslate.y, -1, 1e-6, "a second drag continues")
            compare(historySpy.count, 0)
        }

        function test_rootOverlayWithoutServerWritesNothing() {
            overlayLoader.setSource("qrc:///TControls/NRootNodeOverlay.qml", {"procServer": null})
            drag(overlayLoader.item, 100, 100, 300, 200)
            compare(node.inputTranslate, Qt.point(0, 0))
        }
    }
}
