import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtTest 1.1
import TBase 1.0
import TControls 1.0

// The node panel frame on a real root node: Reset reaches the panel's own
// widgets at any depth through their handlers, keeps their bindings and
// leaves the common column alone; Edit shows and hides that column.
Item {
    id: root
    width: 800
    height: 1000

    property real fontSizeStd: 11

    TImpServer { id: server }

    Component {
        id: customPanel
        TNodeGUIStd {
            id: panel
            width: 320
            height: 980
            title: "Custom"
            isCommonExtVisible: true
            Text { text: "no default here" }
            TNodeParamSlider {
                text: "Brightness"
                tnode: panel.tnode
                key: "brightness"
                minimumValue: -1
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                RowLayout {
                    anchors.fill: parent
                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        ColumnLayout {
                            anchors.fill: parent
                            TNodeParamSlider {
                                text: "Contrast"
                                tnode: panel.tnode
                                key: "contrast"
                                minimumValue: -1
                            }
                        }
                    }
                }
            }
        }
    }
    Component { id: barePanel; TNodeGUIBase { width: 320; height: 600 } }

    SignalSpy { id: historySpy; target: server; signalName: "historyChanged" }

    TestCase {
        name: "NodePanelFrame"
        when: windowShown

        function init() {
            var node = server.rootNode
            node.brightness = 0
            node.contrast = 0
            node.scale = 1
            historySpy.clear()
        }

        function test_resetReachesNestedWidgetsOnly() {
            var node = server.rootNode
            var panel = createTemporaryObject(customPanel, root, {"tnode": node})
            node.brightness = 0.3
            node.contrast = -0.4
            node.scale = 1.5
            var contrast = findChild(panel, "contrast")
            compare(contrast.value, node.contrast)

            mouseClick(findChild(panel, "resetButton"))
            compare(node.brightness, 0)
            compare(node.contrast, 0)
            fuzzyCompare(node.scale, 1.5, 1e-6, "the common column is not reset")
            compare(findChild(panel, "scale").value, node.scale)
            compare(historySpy.count, 0, "Reset records no undo step")

            node.contrast = 0.25
            fuzzyCompare(contrast.value, 0.25, 1e-6, "the slider still follows the node")
        }

        function test_emptyPanelAndEditButton() {
            var panel = createTemporaryObject(barePanel, root)
            compare(panel.title, "Panel Tittle")
            compare(findChild(panel, "content").children.length, 0)
            mouseClick(findChild(panel, "resetButton"))

            var edit = findChild(panel, "editButton")
            var common = findChild(panel, "commonExt")
            verify(edit.visible)
            verify(!common.visible)
            mouseClick(edit)
            verify(common.visible)
            mouseClick(edit)
            verify(!common.visible)

            var std = createTemporaryObject(customPanel, root, {"tnode": server.rootNode, "isCommonExtVisible": false})
            verify(!findChild(std, "editButton").visible, "the standard panel cannot open its common column")
        }
    }
}
