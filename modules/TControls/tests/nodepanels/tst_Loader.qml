import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import NodePanelsTest 1.0

// The node panel loader: the panel registered with the node's class, kept
// for the same node, made afresh for another one and after unload; a class
// without a panel URL is tried again, one whose file is missing is not.
Item {
    id: root
    width: 800
    height: 1000

    property real fontSizeStd: 11

    TImpServer { id: server }
    TNodeRoot { id: otherRoot }
    TImpImageList { id: noUrlNode }
    TestNoPanelNode { id: missingPanelNode }
    Loader { id: overlayLoader; property string uid: ""; property string overlayUid: "" }

    TNodeGUILoader {
        id: panelLoader
        width: 400
        height: 900
    }

    TestCase {
        name: "NodePanelLoader"
        when: windowShown

        function init() { MessageLog.clear() }
        function cleanup() {
            panelLoader.unload()
            compare(MessageLog.count("TypeError") + MessageLog.count("ReferenceError"), 0, "no script errors")
        }

        function test_panelPerNode() {
            panelLoader.load(server.rootNode, overlayLoader, null, "Root title")
            var first = panelLoader.item
            compare(panelLoader.source.toString(), "qrc:///TControls/NRootNodeGUI.qml")
            compare(first.tnode, server.rootNode)
            compare(first.previewOverlayLoader, overlayLoader)
            compare(first.titleText, "Root title")
            compare(MessageLog.count("loading: TNodeRoot qrc:///TControls/NRootNodeGUI.qml Root Node"), 1)

            panelLoader.visible = false
            panelLoader.load(server.rootNode, null, null, "Another title")
            compare(panelLoader.item, first, "the same node keeps its panel")
            compare(first.titleText, "Root title")
            verify(panelLoader.visible)
            panelLoader.load(null, null, null)
            compare(panelLoader.item, first, "no node: the panel stays")

            panelLoader.load(otherRoot, overlayLoader, server)
            var second = panelLoader.item
            verify(second !== first)
            compare(second.tnode, otherRoot)
            compare(second.titleText, "", "the title may be left out")

            panelLoader.unload()
            verify(!panelLoader.visible)
            compare(panelLoader.item, null)
            panelLoader.load(otherRoot, overlayLoader, server)
            verify(panelLoader.visible)
            verify(panelLoader.item !== null && panelLoader.item !== second, "after unload a fresh panel")
        }

        function test_classesWithoutPanel() {
            panelLoader.load(noUrlNode, overlayLoader, server)
            compare(panelLoader.item, null)
            panelLoader.load(noUrlNode, overlayLoader, server)
            compare(MessageLog.count("loading: TImpImageList"), 2, "an empty panel URL is tried again")

            ignoreWarning(/Missing\.qml/)
            panelLoader.load(missingPanelNode, overlayLoader, server)
            compare(panelLoader.item, null)
            verify(panelLoader.visible)
            panelLoader.load(missingPanelNode, overlayLoader, server)
            compare(MessageLog.count("loading: TTestNoPanel"), 1, "a missing file is not tried again for the same node")
        }
    }
}
