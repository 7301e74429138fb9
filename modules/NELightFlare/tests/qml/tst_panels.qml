import QtQuick 2.6
import QtTest 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NELightFlare 1.0
import FlareTest 1.0

// Each flare panel on a real layer of a recording effect's tree, as the
// node panel loader opens it: its title, its own controls, and that opening
// writes nothing and warns of nothing.
Item {
    id: root
    width: 420
    height: 1400

    property real fontSizeStd: 11

    RecordingEffect { id: fx }

    // The preview's overlay loader.
    Loader {
        id: overlayLoader
        property string uid: ""
        property string overlayUid: ""
    }

    TestCase {
        name: "FlarePanels"
        when: windowShown

        function open(className) {
            fx.rootNode.clearChildren()
            var node = fx.rootNode.insertChild(0, className)
            verify(node, className)
            fx.clearRecord()
            var component = Qt.createComponent("qrc:/NELightFlare/" + className + "GUI.qml")
            compare(component.status, Component.Ready, component.errorString())
            var warnings = FlareTest.qmlWarnings()
            var panel = createTemporaryObject(component, root,
                                              { tnode: node, teffect: fx, previewOverlayLoader: overlayLoader,
                                                width: root.width })
            waitForRendering(panel)
            compare(fx.calls(), [], "opening writes nothing")
            return { panel: panel, node: node, warnings: FlareTest.qmlWarnings() - warnings }
        }

        function test_panelsOpenWithTheirTitles_data() {
            return [
                { tag: "group", className: "V2GroupRelativeToOnePxl", title: "V200 Group Node",
                  keys: ["center", "spriteScale", "brightness", "aspectRatioGrouping",
                         "gaussianSigmaRelativeGrouping", "hue", "saturation", "tintstrength"] },
                { tag: "spot light", className: "V2SpotLight", title: "Spot Light",
                  keys: ["scaleToSprite", "outerHalfAngle", "kl", "kq"] },
                { tag: "glow disc", className: "V2GlowDisc4", title: "Glow Disc DeveloperUse",
                  keys: ["r1", "r6", "v0", "v6", "powerVal01", "powerVal45", "kl_lastSegment", "kq_lastSegment"] },
                { tag: "fading disc", className: "V2GlowDiscFading", title: "Glow Disc",
                  keys: ["rCenter", "kl_lastSegment", "kq_lastSegment", "comboboxcurrentindex"] },
                { tag: "ring", className: "V2GlowRing", title: "Glow Ring",
                  keys: ["kl_lastSegment", "kq_lastSegment", "elementLocation"] },
                { tag: "bump streak", className: "V2StreakBumpCombo", title: "Streak Bump Combo",
                  keys: ["streakbumpcomboboxcurrentindex", "comboboxcurrentindex", "scaleToSpriteBump"] }
            ]
        }
        function test_panelsOpenWithTheirTitles(data) {
            var t = open(data.className)
            compare(t.panel.title, data.title)
            for (var i = 0; i < data.keys.length; ++i)
                verify(findChild(t.panel, data.keys[i]), data.keys[i])
        }

        function test_spotLightScaleRunsToFour() {
            var t = open("V2SpotLight")
            var scale = findChild(t.panel, "scaleToSprite")
            compare(scale.maximumValue, 4)
            compare(scale.defaultValue, 2)
            compare(scale.value, 2)
        }

        function test_panelResetMarks_data() {
            return [
                { tag: "ring quad", className: "V2GlowRing", key: "kq_lastSegment", reset: 50, stored: 50.18 },
                { tag: "developer kl", className: "V2GlowDisc4", key: "kl_lastSegment", reset: 1, stored: 4.5 },
                { tag: "fading centre", className: "V2GlowDiscFading", key: "rCenter", reset: 0.05, stored: 0.05 }
            ]
        }
        function test_panelResetMarks(data) {
            var t = open(data.className)
            var slider = findChild(t.panel, data.key)
            compare(slider.defaultValue, data.reset)
            fuzzyCompare(t.node[data.key], data.stored, 1e-6)
        }

        function test_bumpStreakFormPickWritesOneUndoStep() {
            var t = open("V2StreakBumpCombo")
            var combo = findChild(t.panel, "streakbumpcomboboxcurrentindex")
            compare(combo.model, ["Streak Sharp with Bump", "Streak Smooth with Bump"])
            compare(findChild(t.panel, "scaleToSpriteBump").text, "Bump Scale")
            combo.activated(1)
            compare(t.node.streakbumpcomboboxcurrentindex, 1)
            compare(fx.previews(), 1)
            compare(fx.undoPoints(), 1)
        }

        function test_groupPanelOpensWithoutWarnings() {
            var t = open("V2GroupRelativeToOnePxl")
            compare(t.warnings, 0)
            compare(t.panel.title, "V200 Group Node")
        }

        function test_groupLocationPick() {
            var t = open("V2GroupRelativeToOnePxl")
            var picker = findChild(t.panel, "center")
            fuzzyCompare(picker.value.y, 0.18, 1e-6)
            picker.locationPicked(Qt.point(0.3, 0.6))
            compare(t.node.center, Qt.point(0.3, 0.6))
            compare(fx.previews(), 1)
            picker.undoPoint()
            compare(fx.undoPoints(), 1)
        }
    }
}
