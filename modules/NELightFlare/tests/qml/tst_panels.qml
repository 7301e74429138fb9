import QtQuick 2.6
import QtTest 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NELightFlare 1.0
import FlareTest 1.0
import ZvQmlTest 1.0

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
            verify(FrameWait.waitForRendering(panel), "a frame drawn")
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
                { tag: "triangle", className: "V2TriangleTwoSpike", title: "Glow Triangle",
                  keys: ["aTriangleAt1", "bTriangleAt1", "aTriangleAt0", "kl", "kq"] },
                { tag: "north star", className: "V2NorthStar", title: "North Star", keys: ["spikeNum"] },
                { tag: "chroma hoop", className: "V2ChromaHoop", title: "Chroma Hoop",
                  keys: ["circle_d1", "fanHalfAngle", "singleSpikeAngle"] },
                { tag: "streak combo", className: "V2StreakCombo", title: "Streak Combo",
                  keys: ["streaktypecomboboxcurrentindex", "rCenter", "kl", "kq"] },
                { tag: "snow glow", className: "V2SnowGlowVer2", title: "Snow Glow",
                  keys: ["spikeNum", "subrayNumPerPrimaryAxis", "spikeLengthPatternIndex",
                         "srandSeedForOrientation", "srandSeedForScale", "backgroundBrightness"] },
                { tag: "straight-line bursts", className: "V2StrainghtLineBursts", title: "Striaght Line Bursts",
                  keys: ["spikeNum", "subrayNumPerPrimaryAxis", "spikeLengthPatternIndex",
                         "srandSeedForOrientation", "srandSeedForScale", "rayWidth", "kl_lastSegment",
                         "kq_lastSegment", "fading_r_relative01"] },
                { tag: "bump streak", className: "V2StreakBumpCombo", title: "Streak Bump Combo",
                  keys: ["streakbumpcomboboxcurrentindex", "comboboxcurrentindex", "scaleToSpriteBump"] }
            ]
        }
        function test_panelsOpenWithTheirTitles(data) {
            var t = open(data.className)
            compare(t.panel.title, data.title)
            compare(t.warnings, 0, "opening warns of nothing (a binding loop among them)")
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

        // Each slider of the streak, hoop, star and burst panels: label,
        // range, reset mark and (where set) step; reset marks that differ
        // from the class default leave the layer's value as it is.
        function test_sliderTable_data() {
            function row(className, key, text, min, max, reset, step) {
                return { tag: className + " " + key, className: className, key: key, text: text,
                         min: min, max: max, reset: reset, step: step }
            }
            return [
                row("V2TriangleTwoSpike", "aTriangleAt1", "Inner Triangle Length", 0.01, 1, 0.2),
                row("V2TriangleTwoSpike", "bTriangleAt1", "Inner Triangle Height", 0.01, 1, 0.01),
                row("V2TriangleTwoSpike", "aTriangleAt0", "Outer Triangle Length", 0.01, 1, 0.8),
                row("V2TriangleTwoSpike", "kl", "Falloff Linear", 0.2, 10, 4.5),
                row("V2TriangleTwoSpike", "kq", "Falloff Quad", 2, 175, 75),
                row("V2NorthStar", "scaleToSprite", "Scale", 0, 2, 0.2),
                row("V2NorthStar", "spikeNum", "Spike Num", 4, 10, 4, 2),
                row("V2ChromaHoop", "scaleToSprite", "Scale", 0, 2, 1),
                row("V2ChromaHoop", "brightnessToSprite", "Brightness", 0, 3, 0.65),
                row("V2ChromaHoop", "saturation", "Saturation", 0, 1, 0.25),
                row("V2ChromaHoop", "rainbowfrequency", "Rainbow Frequency", 0, 10, 1),
                row("V2ChromaHoop", "gaussianSigmaRelative", "Softness", 0, 1, 0.14),
                row("V2ChromaHoop", "circle_d1", "Inner Circle Diameter", 0, 1, 0.8),
                row("V2ChromaHoop", "fanHalfAngle", "Arc", 0.2, 180, 135),
                row("V2ChromaHoop", "singleSpikeAngle", "Density", 0, 1, 0.95),
                row("V2StreakCombo", "rCenter", "Solid Center Size", 0, 1, 0.01),
                row("V2StreakCombo", "kl", "Falloff Linear", 0.2, 10, 4.5),
                row("V2StreakCombo", "kq", "Falloff Quad", 2, 175, 2),
                row("V2SnowGlowVer2", "scaleToSprite", "Scale", 0, 2, 0.2),
                row("V2SnowGlowVer2", "spikeNum", "Ray Num", 6, 16, 14, 2),
                row("V2SnowGlowVer2", "subrayNumPerPrimaryAxis", "Subray Num", 1, 10, 2, 1),
                row("V2SnowGlowVer2", "spikeLengthPatternIndex", "Pattern", 1, 7, 1, 1),
                row("V2SnowGlowVer2", "srandSeedForOrientation", "Ray Orientation Rand", 1, 20, 1, 1),
                row("V2SnowGlowVer2", "srandSeedForScale", "Ray Length Rand", 1, 20, 1, 1),
                row("V2SnowGlowVer2", "backgroundBrightness", "Background Brightness", 0, 1, 0.3),
                row("V2StrainghtLineBursts", "scaleToSprite", "Scale", 0, 2, 2),
                row("V2StrainghtLineBursts", "spikeNum", "Ray Num", 6, 16, 14, 2),
                row("V2StrainghtLineBursts", "subrayNumPerPrimaryAxis", "Subray Num", 1, 10, 2, 1),
                row("V2StrainghtLineBursts", "spikeLengthPatternIndex", "Pattern", 1, 7, 1, 1),
                row("V2StrainghtLineBursts", "srandSeedForOrientation", "Ray Orientation Rand", 1, 20, 1, 1),
                row("V2StrainghtLineBursts", "srandSeedForScale", "Ray Length Rand", 1, 20, 1, 1),
                row("V2StrainghtLineBursts", "rayWidth", "Ray Width", 0, 10, 3),
                row("V2StrainghtLineBursts", "kl_lastSegment", "Falloff Linear", 0.01, 10, 4.5),
                row("V2StrainghtLineBursts", "kq_lastSegment", "Falloff Quad", 0, 175, 75),
                row("V2StrainghtLineBursts", "fading_r_relative01", "Fading Radius", 0, 1, 0.2)
            ]
        }
        function test_sliderTable(data) {
            var t = open(data.className)
            var slider = findChild(t.panel, data.key)
            verify(slider, data.key)
            compare(slider.text, data.text)
            fuzzyCompare(slider.minimumValue, data.min, 1e-6)
            fuzzyCompare(slider.maximumValue, data.max, 1e-6)
            fuzzyCompare(slider.defaultValue, data.reset, 1e-6)
            if (data.step !== undefined)
                compare(slider.stepSize, data.step)
            fuzzyCompare(slider.value, t.node[data.key], 1e-6)
        }

        function test_spikeNumOffersEvenTips() {
            var t = open("V2NorthStar")
            var groove = findChild(findChild(t.panel, "spikeNum"), "slider")
            var y = groove.height / 2
            var seen = {}
            mousePress(groove, 2, y)
            for (var x = 2; x <= groove.width; x += 4) {
                mouseMove(groove, x, y)
                seen[t.node.spikeNum] = true
            }
            mouseRelease(groove, groove.width, y)
            compare(Object.keys(seen).sort(), ["10", "4", "6", "8"])
            compare(fx.undoPoints(), 1)
        }

        function test_valuesOutsideTheRangesStayStored_data() {
            return [
                { tag: "triangle", className: "V2TriangleTwoSpike", values: { aTriangleAt1: 0, kq: 0 } },
                { tag: "north star", className: "V2NorthStar", values: { spikeNum: 3, scaleToSprite: 5 } },
                { tag: "hoop", className: "V2ChromaHoop", values: { fanHalfAngle: 720, singleSpikeAngle: 2 } },
                { tag: "streak", className: "V2StreakCombo", values: { kq: 0.5, rCenter: -1 } },
                { tag: "snow", className: "V2SnowGlowVer2", values: { subrayNumPerPrimaryAxis: 1.5, spikeNum: 30 } },
                { tag: "bursts", className: "V2StrainghtLineBursts", values: { rayWidth: 20, kl_lastSegment: 0 } }
            ]
        }
        function test_valuesOutsideTheRangesStayStored(data) {
            fx.rootNode.clearChildren()
            var node = fx.rootNode.insertChild(0, data.className)
            for (var key in data.values)
                node[key] = data.values[key]
            fx.clearRecord()
            var component = Qt.createComponent("qrc:/NELightFlare/" + data.className + "GUI.qml")
            var panel = createTemporaryObject(component, root, { tnode: node, teffect: fx,
                                                                 previewOverlayLoader: overlayLoader, width: root.width })
            verify(FrameWait.waitForRendering(panel), "a frame drawn")
            for (key in data.values)
                fuzzyCompare(node[key], data.values[key], 1e-6)
            compare(fx.calls(), [])
        }

        function test_streakFormPickRecordsOneUndoStep() {
            var t = open("V2StreakCombo")
            var combo = findChild(t.panel, "streaktypecomboboxcurrentindex")
            compare(combo.model, ["Streak Smooth", "Streak Sharp"])
            combo.activated(1)
            compare(t.node.streaktypecomboboxcurrentindex, 1)
            compare(fx.previews(), 1)
            compare(fx.undoPoints(), 1)
            t.node.streaktypecomboboxcurrentindex = 0
            compare(combo.currentIndex, 0)
            compare(fx.undoPoints(), 1, "a change through the layer records nothing")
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
