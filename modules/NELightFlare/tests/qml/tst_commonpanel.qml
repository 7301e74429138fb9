import QtQuick 2.5
import QtQuick.Controls 1.4
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import NELightFlare 1.0
import FlareTest 1.0
import ZvQmlTest 1.0

// The common element panel on a real glow disc layer: the attachment shows
// the right position controls, and the controls write only on user input.
Item {
    id: root
    width: 420
    height: 900
    property real fontSizeStd: 11

    Component {
        id: discLayer
        V2GlowDisc4 {}
    }
    Component {
        id: effectComponent
        RecordingEffect {}
    }
    // The panel is a resource of the module, found by its URL as the element panels find it.
    property var commonPanel: Qt.createComponent("qrc:/NELightFlare/LightFlareToThePxlEleNodeCommonGUI.qml")

    TestCase {
        name: "FlareCommonPanel"
        when: windowShown

        function make(node) {
            var effect = createTemporaryObject(effectComponent, root)
            compare(root.commonPanel.status, Component.Ready, root.commonPanel.errorString())
            var panel = createTemporaryObject(root.commonPanel, root, { tnode: node, teffect: effect, width: root.width })
            verify(FrameWait.waitForRendering(panel), "a frame drawn")
            return { panel: panel, effect: effect, node: node }
        }

        function test_attachmentEnablesThePositionControls_data() {
            return [
                { tag: "ray", index: 0, enabled: ["r"] },
                { tag: "horizontal", index: 1, enabled: ["r_horizontal"] },
                { tag: "relative", index: 2, enabled: ["x_offset", "y_offset"] },
                { tag: "image", index: 3, enabled: [] }
            ]
        }
        function test_attachmentEnablesThePositionControls(data) {
            var node = createTemporaryObject(discLayer, root, { comboboxcurrentindex: data.index })
            var t = make(node)
            var keys = ["r", "r_horizontal", "x_offset", "y_offset"]
            for (var i = 0; i < keys.length; ++i) {
                var slider = findChild(t.panel, keys[i])
                compare(slider.isEnabled, data.enabled.indexOf(keys[i]) >= 0, keys[i])
            }
            compare(findChild(t.panel, "elementLocation").visible, data.index === 3)
            compare(t.effect.calls(), [], "opening writes nothing")
        }

        function test_noLayerShowsTheDefaults() {
            var t = make(null)
            compare(findChild(t.panel, "scaleToSprite").value, 0.5)
            compare(findChild(t.panel, "brightnessToSprite").value, 1)
            compare(findChild(t.panel, "elementLocation").value, Qt.point(0.2, 0.3))
        }

        function test_openingWritesNothing() {
            // A value outside a slider's range must not be clamped back into the layer.
            var node = createTemporaryObject(discLayer, root, { scaleToSprite: 5, orientationToSprite: 400 })
            var t = make(node)
            compare(node.scaleToSprite, 5)
            compare(node.orientationToSprite, 400)
            compare(t.effect.previews(), 0)
            compare(t.effect.undoPoints(), 0)
            node.scaleToSprite = 0.7
            compare(findChild(t.panel, "scaleToSprite").value, 0.7, "the binding follows the layer")
            compare(t.effect.previews(), 0, "a bound value is not written back")
        }

        function test_dragWritesEachStepAndRecordsOneUndoPoint() {
            var node = createTemporaryObject(discLayer, root)
            var t = make(node)
            var groove = findChild(findChild(t.panel, "brightnessToSprite"), "slider")
            var y = groove.height / 2
            mousePress(groove, groove.width / 2, y)
            for (var x = groove.width / 2; x <= groove.width * 0.9; x += 10)
                mouseMove(groove, x, y)
            mouseRelease(groove, groove.width * 0.9, y)
            verify(t.effect.previews() >= 3, "a preview per step: " + t.effect.previews())
            compare(t.effect.undoPoints(), 1)
            verify(node.brightnessToSprite > 2, "the layer follows the drag: " + node.brightnessToSprite)
        }

        function test_labelResetAndTypedNumberReachTheLayer() {
            var node = createTemporaryObject(discLayer, root, { hue: 0.6 })
            var t = make(node)
            var slider = findChild(t.panel, "hue")
            mouseClick(findChild(slider, "label"))
            compare(node.hue, 0, "a label click resets to the panel default")
            compare(t.effect.undoPoints(), 1)

            var field = findChild(slider, "textField")
            field.forceActiveFocus()
            field.selectAll()
            keyClick("0")
            keyClick(".")
            keyClick("2")
            keyClick("5")
            keyClick(Qt.Key_Return)
            compare(node.hue, 0.25)
            compare(t.effect.undoPoints(), 2)
        }

        function test_comboPickRecordsOneUndoStep() {
            var node = createTemporaryObject(discLayer, root)
            var t = make(node)
            var combo = findChild(t.panel, "comboboxcurrentindex")
            combo.activated(2)
            compare(node.comboboxcurrentindex, 2)
            compare(t.effect.previews(), 1)
            compare(t.effect.undoPoints(), 1)
            compare(findChild(t.panel, "x_offset").isEnabled, true)
            // A change through the layer records nothing.
            node.comboboxcurrentindex = 3
            compare(combo.currentIndex, 3)
            compare(t.effect.undoPoints(), 1)
        }

        function test_pickerWritesOnAPick() {
            var node = createTemporaryObject(discLayer, root, { comboboxcurrentindex: 3 })
            var t = make(node)
            var picker = findChild(t.panel, "elementLocation")
            picker.locationPicked(Qt.point(0.4, 0.6))
            compare(node.elementLocation, Qt.point(0.4, 0.6))
            compare(t.effect.previews(), 1)
            picker.undoPoint()
            compare(t.effect.undoPoints(), 1)
        }
    }
}
