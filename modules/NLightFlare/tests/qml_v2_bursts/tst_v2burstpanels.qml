import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import NLightFlareTest 1.0
import FlareNodeTest 1.0

// The star-burst, north-star and snow-glow panels on real nodes: opening
// writes nothing, Reset writes the panels' own values clamped into range.
Item {
    id: root
    width: 800
    height: 1200

    property real fontSizeStd: 11

    Loader { id: overlayLoader; width: 200; height: 100; property string uid: ""; property string overlayUid: "" }
    TNodeGUILoader { id: panelLoader; width: 400; height: 1100 }

    TestCase {
        name: "V2BurstPanels"
        when: windowShown

        function init() { FlareNodeTest.clear() }
        function cleanup() {
            panelLoader.unload()
            compare(FlareNodeTest.lines("TypeError").length + FlareNodeTest.lines("ReferenceError").length, 0,
                    "no script errors")
        }

        function node(text) {
            return createTemporaryQmlObject("import NLightFlareTest 1.0; " + text, root)
        }
        function open(tnode) {
            panelLoader.load(tnode, overlayLoader, null, "")
            verify(panelLoader.item !== null)
            waitForRendering(panelLoader.item)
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
                    "V2StarBurstSunRaysSymmetric {}", "V2NorthStar {}", "V2SnowGlowVer2 {}"]
                .map(function(c) { return {tag: c, text: c} })
        }
        function test_openingWritesNothing(data) {
            var opened = node(data.text)
            var before = JSON.stringify(opened.preset())
            open(opened)
            wait(100)
            compare(JSON.stringify(opened.preset()), before)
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
    }
}
