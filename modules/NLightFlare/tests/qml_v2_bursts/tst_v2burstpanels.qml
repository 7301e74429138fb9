import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import NLightFlareTest 1.0
import FlareNodeTest 1.0
import ZvQmlTest 1.0

// The star-burst, north-star, snow-glow, lens-texture and spread panels on
// real nodes: opening writes nothing, Reset writes the panels' own values
// clamped into range, each row writes its own parameter.
Item {
    id: root
    width: 800
    height: 1200

    property real fontSizeStd: 11

    Loader { id: overlayLoader; width: 200; height: 100; property string uid: ""; property string overlayUid: "" }
    TNodeGUILoader { id: panelLoader; width: 400; height: 1100 }
    SignalSpy { id: undoSpy; signalName: "undoPointRequested" }

    TestCase {
        name: "V2BurstPanels"
        when: windowShown

        function init() { FlareNodeTest.clear() }
        function cleanup() {
            panelLoader.unload()
            compare(FlareNodeTest.lines("TypeError").length + FlareNodeTest.lines("ReferenceError").length, 0,
                    "no script errors")
            compare(FlareNodeTest.lines("Binding loop"), [], "no binding loop")
        }

        function node(text) {
            return createTemporaryQmlObject("import NLightFlareTest 1.0; " + text, root)
        }
        function open(tnode) {
            undoSpy.target = tnode
            undoSpy.clear()
            panelLoader.load(tnode, overlayLoader, null, "")
            verify(panelLoader.item !== null)
            verify(FrameWait.waitForRendering(panelLoader.item), "a frame drawn")
            return panelLoader.item
        }
        function reset(tnode) {
            var button = findChild(open(tnode), "resetButton")
            verify(button !== null)
            mouseClick(button)
        }

        function test_openingWritesNothing_data() {
            return ["V2StarBurst { kq: 200 }", "V2StarBurstFanRays {}", "V2StarBurstSunRaysLong {}",
                    "V2StarBurstSunRaysDense {}", "V2StarBurstNormalSunRays {}", "V2StarBurstSnowGlow {}",
                    "V2StarBurstSunRaysSymmetric {}", "V2NorthStar {}", "V2SnowGlowVer2 {}",
                    "V2LensTextureCombo { count: 60 }", "V2SpreadCombo { sideNum: 20 }"]
                .map(function(c) { return {tag: c, text: c} })
        }
        function test_openingWritesNothing(data) {
            var opened = node(data.text)
            var before = JSON.stringify(opened.preset())
            verify(FrameWait.waitForFrame(open(opened)), "the panel drawn as it stands")
            compare(JSON.stringify(opened.preset()), before)
            compare(undoSpy.count, 0)
        }

        function test_developerPanelKeepsValuesOutsideItsRange() {
            var burst = node("V2StarBurst { kq: 200 }")
            verify(FrameWait.waitForFrame(open(burst)), "the panel drawn as it stands")
            compare(burst.kq, 200)
            var fan = node("V2StarBurstFanRays {}")
            verify(FrameWait.waitForFrame(open(fan)), "the panel drawn as it stands")
            compare(fan.subrayNumPerPrimaryAxis, 11, "the preset's 11 stays though the panel stops at 10")
        }

        function test_presetRowsWriteTheirParameters() {
            var symmetric = node("V2StarBurstSunRaysSymmetric {}")
            var lengthRow = findChild(open(symmetric), "a")
            compare(lengthRow.text, "Ray Length")
            lengthRow.updateValue(0.2)
            fuzzyCompare(symmetric.a, 0.2, 1e-6)
            panelLoader.unload()

            var longRays = node("V2StarBurstSunRaysLong {}")
            var scale = findChild(findChild(open(longRays), "common"), "scaleToSprite")
            compare(scale.maximumValue, 3)
            scale.updateValue(3)
            compare(longRays.scaleToSprite, 3)
            panelLoader.unload()

            var dense = node("V2StarBurstSunRaysDense {}")
            compare(findChild(findChild(open(dense), "common"), "scaleToSprite").maximumValue, 2)
        }

        function test_developerReset() {
            var burst = node("V2StarBurst {}")
            reset(burst)
            compare(burst.spikeNum, 6)
            fuzzyCompare(burst.a, 0.05, 1e-6)
            compare(burst.kq, 75)
            fuzzyCompare(burst.aLevelAt1_base_Background_intensityRatio, 0.1, 1e-6, "mark below range")
        }

        function test_presetReset() {
            var glow = node("V2StarBurstSnowGlow { levelB_b_k: 3 }")
            reset(glow)
            compare(glow.kl, 10)
            compare(glow.kq, 0)
            compare(glow.kq_polygonBackground, 20)
            compare(glow.polygonbackgroundRelativeBrightness, 1)
            fuzzyCompare(glow.scaleToSprite, 0.25, 1e-6)
            fuzzyCompare(glow.gaussianSigmaRelative, 0.08, 1e-6)
            compare(glow.levelB_b_k, 3, "hidden parameters untouched")
        }

        function test_northStarAndSnowGlowReset() {
            var north = node("V2NorthStar { spikeNum: 8 }")
            reset(north)
            compare(north.spikeNum, 4)
            fuzzyCompare(north.scaleToSprite, 0.2, 1e-6)
            panelLoader.unload()

            var snow = node("V2SnowGlowVer2 { kq: 30 }")
            reset(snow)
            compare(snow.subrayNumPerPrimaryAxis, 2)
            fuzzyCompare(snow.scaleToSprite, 0.2, 1e-6)
            compare(snow.kq, 30)
        }

        function test_comboKindShowsSideNumAndPicksOnce_data() {
            return [{tag: "lens texture", text: "V2LensTextureCombo {}", key: "lenstexturecomboboxcurrentindex"},
                    {tag: "spread", text: "V2SpreadCombo {}", key: "spreadcomboboxcurrentindex"}]
        }
        function test_comboKindShowsSideNumAndPicksOnce(data) {
            var combo = node(data.text)
            var panel = open(combo)
            var kind = findChild(panel, data.key)
            var sides = findChild(panel, "sideNum")
            verify(kind !== null && sides !== null)
            compare(sides.visible, false, "hidden for discs")
            var writes = 0
            combo[data.key + "Changed"].connect(function() { ++writes })
            kind.activated(1)
            compare(combo[data.key], 1)
            compare(writes, 1)
            compare(undoSpy.count, 1)
            tryCompare(sides, "visible", true)
            for (var k = 2; k < 6; ++k) {
                kind.activated(k)
                tryCompare(sides, "visible", false)
            }
            compare(undoSpy.count, 5)

            combo.count = 30
            mouseClick(findChild(panel, "resetButton"))
            compare(combo.count, 8)
            compare(combo[data.key], 5, "the kind stays")
            compare(combo.sideNum, 6)
            fuzzyCompare(combo.averageScale, 0.15, 1e-6)
        }

        function test_comboSeedsAndClosestElement() {
            var spread = node("V2SpreadCombo {}")
            var panel = open(spread)
            var seed = findChild(panel, "srandSeedForR")
            fuzzyCompare(seed.stepSize, 0.01, 1e-9)
            seed.updateValue(2.37)
            fuzzyCompare(spread.srandSeedForR, 2.37, 1e-6)
            var closest = findChild(panel, "r_closetElement")
            compare(closest.text, "Position of Closet Element")
            closest.updateValue(0.6)
            fuzzyCompare(spread.r_closetElement, 0.6, 1e-6)
            panelLoader.unload()

            var lens = node("V2LensTextureCombo {}")
            compare(findChild(open(lens), "r_closetElement"), null, "the lens texture has no closest element")
        }
    }
}
