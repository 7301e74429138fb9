import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import WidgetsTest 1.0
import "qrc:/TControls/BlendModes.js" as BlendModes
import ZvQmlTest 1.0

// The blend-mode table, the effect's blending control (on a recording stand-in
// named teffect) and the layer selector (on a stand-in owner procModule).
Item {
    id: root
    width: 500
    height: 200

    property real fontSizeStd: 11
    property QtObject teffect: null

    Component { id: standIn; RecordingEffect {} }
    Component { id: blendingControl; PmBlendingControl { width: 320 } }

    // Owner of layer parameters, recording every write.
    Component {
        id: layerOwner
        QtObject {
            property var values: ({})
            property var own: ({})
            property var writes: []
            signal layerValueChanged(int layerIdx, string key, int value)
            function layerValue(layerIdx, key) {
                var v = values[layerIdx + ":" + key]
                return v === undefined ? 0 : v
            }
            function setLayerValue(layerIdx, key, v) {
                writes.push(v)
                values[layerIdx + ":" + key] = v
                layerValueChanged(layerIdx, key, v)
            }
            function value(key) { return own[key] === undefined ? 0 : own[key] }
        }
    }
    Component {
        id: layerSelector
        PmBlendingMode { width: 276; name: "blend"; isForLayer: true }
    }

    TestCase {
        id: testCase
        name: "Blending"
        when: windowShown

        function cleanup() { root.teffect = null }

        function effectControl() {
            root.teffect = createTemporaryObject(standIn, testCase)
            var c = createTemporaryObject(blendingControl, root)
            root.teffect.clear()
            return c
        }

        function test_oneTableWithTheCore() {
            compare(BlendModes.names.length, WidgetsTest.coreBlendModeCount)
            compare(BlendModes.names[0], "Normal")
            compare(BlendModes.names[12], "Overlay")
            compare(BlendModes.names[26], "Division")
            compare(BlendModes.names[27], "Inv Screen")
            for (var i = 0; i < BlendModes.names.length; ++i)
                compare(BlendModes.indexOf[BlendModes.names[i]], i)
            var c = createTemporaryObject(blendingControl, root)
            compare(findChild(c, "blendMenu").selections, BlendModes.names)
        }

        function test_withoutEffectNothingChanges() {
            var c = createTemporaryObject(blendingControl, root)
            compare(findChild(c, "opacity").value, 1)
            var menu = findChild(c, "blendMenu")
            menu.hovered("Darken", 2)
            menu.accepted("Darken", 2)
            menu.rejected("Normal", 0)
            findChild(c, "opacity").updateValue(0.5)
        }

        function test_browseThenEscape() {
            var c = effectControl()
            var menu = findChild(c, "blendMenu")
            menu.hovered("Darken", 2)
            menu.hovered("Multiply", 3)
            menu.hovered("Screen", 8)
            compare(findChild(c, "blendModeButton").text, "Normal", "the button stays on the committed mode")
            menu.rejected("Normal", 0)
            compare(root.teffect.log.join(","),
                    "blendMode=2,preview,blendMode=3,preview,blendMode=8,preview,blendMode=0,preview")
            compare(root.teffect.count("undo"), 0)
        }

        function test_accept_data() {
            return [
                { tag: "another mode", index: 12, text: "Overlay", log: "blendMode=12,preview,undo" },
                { tag: "the checked mode again", index: 0, text: "Normal", log: "preview,undo" },
                { tag: "the last mode", index: 27, text: "Inv Screen", log: "blendMode=27,preview,undo" }
            ]
        }
        function test_accept(data) {
            var c = effectControl()
            var menu = findChild(c, "blendMenu")
            menu.accepted(data.text, data.index)
            compare(menu.checkedItem, data.text)
            compare(root.teffect.blendMode, data.index)
            compare(root.teffect.log.join(","), data.log)
        }

        function test_presetMovesTheButton() {
            var c = effectControl()
            root.teffect.load("blendMode", 12)
            compare(findChild(c, "blendModeButton").text, "Overlay")
            root.teffect.load("blendMode", 27)
            compare(findChild(c, "blendModeButton").text, "Inv Screen")
            root.teffect.load("blendMode", 28)
            compare(findChild(c, "blendModeButton").text, "Inv Screen", "None has no entry")
        }

        // Each mode's name on the effect's button and on the layer selector
        // ends left of the arrow; a short one shows whole.
        function test_modeNamesClearOfTheArrow_data() {
            return [
                { tag: "effect button", selector: false },
                { tag: "layer selector", selector: true }
            ]
        }
        function test_modeNamesClearOfTheArrow(data) {
            var owner = createTemporaryObject(layerOwner, testCase)
            var c = data.selector ? createTemporaryObject(layerSelector, root, { procModule: owner }) : effectControl()
            var button = findChild(c, data.selector ? "blendButton" : "blendModeButton")
            verify(FrameWait.waitForRendering(c), "a frame drawn")
            var label = findChild(button, "label")
            var arrow = findChild(button, "arrow")
            for (var i = 0; i < BlendModes.names.length; ++i) {
                if (data.selector)
                    c.refresh(i)
                else
                    root.teffect.load("blendMode", i)
                tryCompare(label, "text", BlendModes.names[i])
                var labelRight = label.mapToItem(button, label.width, 0).x
                verify(labelRight < arrow.mapToItem(button, 0, 0).x, label.text + " ends at " + labelRight)
                if (label.text === "Normal")
                    verify(!label.truncated)
            }
        }

        function test_opacity() {
            var c = effectControl()
            var slider = findChild(c, "opacity")
            slider.updateValue(1)
            compare(root.teffect.log.length, 0, "the value the effect has: no preview")
            slider.updateValue(0.4)
            slider.undoPoint()
            compare(root.teffect.log.join(","), "opacity=0.4,preview,undo")
            root.teffect.clear()
            root.teffect.load("opacity", 0.7)
            compare(slider.value, 0.7)
            compare(root.teffect.log.length, 0, "a preset is not written back")
        }

        function selector(owner, props) {
            var s = createTemporaryObject(layerSelector, root, props)
            s.procModule = owner
            return s
        }

        function test_selectorShowsTheOwnersValue() {
            var owner = createTemporaryObject(layerOwner, testCase, { values: { "3:blend": 8 } })
            var s = createTemporaryObject(layerSelector, root, { procModule: owner, layerId: 3 })
            compare(s.value, "Screen")
            compare(findChild(s, "blendMenu").checkedItem, "Screen")
        }

        function test_selectorBrowseAndReject() {
            var owner = createTemporaryObject(layerOwner, testCase, { values: { "1:blend": 3 } })
            var s = selector(owner, { layerId: 1 })
            s.refresh(3)
            var menu = findChild(s, "blendMenu")
            s.poped = true
            menu.hovered("Darken", 2)
            menu.hovered("Inv Screen", 27)
            compare(owner.writes, [2, 27])
            compare(s.value, "Multiply", "no refresh while the menu is open")
            menu.rejected("Multiply", 3)
            verify(!s.poped)
            compare(owner.writes, [2, 27, 3])
            compare(s.value, "Multiply")
        }

        function test_selectorRejectWithoutHighlight() {
            var owner = createTemporaryObject(layerOwner, testCase, { values: { "1:blend": 5 } })
            var s = selector(owner, { layerId: 1 })
            s.poped = true
            findChild(s, "blendMenu").rejected("Linear Burn", 5)
            compare(owner.writes, [5])
        }

        function test_selectorAccept() {
            var owner = createTemporaryObject(layerOwner, testCase)
            var s = selector(owner, { layerId: 1 })
            s.poped = true
            findChild(s, "blendMenu").hovered("Hard Mix", 18)
            findChild(s, "blendMenu").accepted("Hard Mix", 18)
            verify(!s.poped)
            compare(owner.writes, [18], "accepting writes nothing more")
            compare(s.value, "Hard Mix")
        }

        function test_selectorNotifications_data() {
            return [
                { tag: "same layer and key", layer: 1, key: "blend", value: 12, text: "Overlay" },
                { tag: "other layer", layer: 2, key: "blend", value: 12, text: "Normal" },
                { tag: "other key", layer: 1, key: "mode", value: 12, text: "Normal" },
                { tag: "outside the table", layer: 1, key: "blend", value: 40, text: "Normal" }
            ]
        }
        function test_selectorNotifications(data) {
            var owner = createTemporaryObject(layerOwner, testCase)
            var s = selector(owner, { layerId: 1 })
            owner.layerValueChanged(data.layer, data.key, data.value)
            compare(s.value, data.text)
        }

        function test_selectorLayerIdChange() {
            var owner = createTemporaryObject(layerOwner, testCase,
                                              { values: { "4:blend": 19 }, own: { "blend": 7 } })
            var s = selector(owner, { layerId: 1 })
            s.layerId = 4
            compare(s.value, "Difference")
            s.layerId = -2
            compare(s.value, "Difference", "a negative id: unchanged")
            s.isForLayer = false
            s.layerId = 0
            compare(s.value, "Lighten", "the owner's own value")
            s.name = ""
            owner.own = { "blend": 2 }
            s.layerId = 1
            compare(s.value, "Lighten", "no name: no refresh")
        }

        function test_selectorStates() {
            var owner = createTemporaryObject(layerOwner, testCase)
            var s = selector(owner, { layerId: 1 })
            s.state = "disabled"
            tryCompare(s, "visible", false, 1000)
            tryCompare(s.Layout, "preferredHeight", 0, 1000)
            s.state = "enabled"
            verify(s.visible)
            tryCompare(s.Layout, "preferredHeight", 27, 1000)
            tryCompare(s, "opacity", 1, 1000)
        }
    }
}
