import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import NLightFlareTest 1.0
import FlareNodeTest 1.0
import ZvQmlTest 1.0

// The star-burst panels on real nodes, loaded as the editor loads them: the
// node's values, not the marks, on opening; Reset, typed numbers and their
// undo points; which rows each preset panel has and the ranges they take;
// opening a panel writes nothing.
Item {
    id: root
    width: 800
    height: 1200

    property real fontSizeStd: 11

    Loader { id: overlayLoader; width: 200; height: 100; property string uid: ""; property string overlayUid: "" }
    TNodeGUILoader { id: panelLoader; width: 400; height: 1100 }
    SignalSpy { id: undoSpy; signalName: "undoPointRequested" }

    readonly property var starKeys: [
        "spikeNum", "subrayNumPerPrimaryAxis", "a", "levelAt0_a_k", "b", "raysLengthPatternIndex",
        "angleGap_subRays", "patternLengthRelativeRatio", "srandSeedForPRayL", "alphanew_k_powerVal", "fanWidth",
        "rho_k_powerVal", "rhoExpand_k", "powerVal_LevelAt1", "powerVal_LevelAt0", "smoothKRatio_At0",
        "smoothKRatio_At1", "smoothKRatio_powerVal", "kl", "kq", "levelB_b_k", "levelC_b_k",
        "aLevelAt1_base_Background_intensityRatio", "aLevelAt0_base_Background_intensityRatio",
        "sigmaRelativePolygonBackground", "kl_polygonBackground", "kq_polygonBackground",
        "polygonbackgroundRelativeBrightness"]
    readonly property var elementKeys: [
        "scaleToSprite", "brightnessToSprite", "r", "orientationToSprite", "aspectRatio", "gaussianSigmaRelative",
        "hue", "saturation", "rainbowfrequency"]

    TestCase {
        name: "StarBurstPanels"
        when: windowShown

        function init() { FlareNodeTest.clear() }
        function cleanup() {
            panelLoader.unload()
            compare(FlareNodeTest.lines("TypeError").length + FlareNodeTest.lines("ReferenceError").length, 0,
                    "no script errors")
            compare(FlareNodeTest.lines("Binding loop"), [], "no binding loop")
        }

        function newNode(type) {
            return createTemporaryQmlObject("import NLightFlareTest 1.0; " + type + " {}", root)
        }
        function open(node) {
            undoSpy.target = node
            undoSpy.clear()
            panelLoader.load(node, overlayLoader, null, "handed over")
            verify(panelLoader.item !== null)
            return panelLoader.item
        }
        function control(panel, key) {
            var item = findChild(panel, key)
            verify(item !== null, key)
            return item
        }
        function values(node) {
            var out = {}
            var keys = starKeys.concat(elementKeys)
            for (var i = 0; i < keys.length; ++i)
                out[keys[i]] = node[keys[i]]
            return out
        }

        function test_newNodeShowsItsValuesNotTheMarks_data() {
            return [{tag: "developer", type: "GStarBurst"}, {tag: "normal", type: "GStarBurstSunRays"}]
        }
        function test_newNodeShowsItsValuesNotTheMarks(data) {
            var panel = open(newNode(data.type))
            var rays = control(panel, "spikeNum")
            compare(rays.value, 14)
            compare(rays.defaultValue, 6)
            var falloff = control(panel, "kq_polygonBackground")
            fuzzyCompare(falloff.value, 71.04, 1e-5)
            compare(falloff.defaultValue, 75)
        }

        function test_developerPanel() {
            var panel = open(newNode("GStarBurst"))
            compare(panel.title, "Star Burst DeveloperUse")
            var keys = elementKeys.concat(starKeys)
            for (var i = 0; i < keys.length; ++i)
                control(panel, keys[i])
            // label, range, step and mark of the rows that stand out
            var rows = [
                ["aspectRatio", "aspectRatio", -1, 1, 0.01, 0],
                ["orientationToSprite", "orientationToSprite", 0, 360, 0.01, 0],
                ["spikeNum", "spikeNum", 1, 50, 1, 6],
                ["raysLengthPatternIndex", "raysLengthPatternIndex", 1, 30, 1, 1],
                ["srandSeedForPRayL", "srandSeedForPRayL", 1, 100, 1, 1],
                ["aLevelAt1_base_Background_intensityRatio", "aLevelAt1_base_ratio_Bkg", 0.1, 6, 0.01, 0],
                ["aLevelAt0_base_Background_intensityRatio", "aLevelAt0_base_ratio_Bkg", 0.1, 6, 0.01, 0.4],
                ["sigmaRelativePolygonBackground", "sigmaRelative_Bkg", 0, 1, 0.01, 0],
                ["polygonbackgroundRelativeBrightness", "Brightness_Bkg", 0, 1, 0.01, 1],
                ["kq", "kq", 0, 175, 0.01, 75]
            ]
            for (var r = 0; r < rows.length; ++r) {
                var c = control(panel, rows[r][0])
                compare(c.text, rows[r][1])
                compare([c.minimumValue, c.maximumValue, c.stepSize, c.defaultValue], rows[r].slice(2), rows[r][0])
            }
        }

        function test_resetWritesTheMarksWithoutUndoPoint() {
            var node = newNode("GStarBurst")
            var panel = open(node)
            mouseClick(control(panel, "resetButton"))
            compare(node.spikeNum, 6)
            compare(node.aLevelAt1_base_Background_intensityRatio, 0, "the mark below the range")
            compare(node.aspectRatio, 0)
            compare(node.kq, 75)
            fuzzyCompare(node.a, 0.05, 1e-6)
            compare(undoSpy.count, 0)
        }

        function test_typedNumberReachesTheNodeWithOneUndoPoint_data() {
            return [{tag: "developer", type: "GStarBurst", key: "kq"},
                    {tag: "dense", type: "GStarBurstSunRaysDense", key: "a"}]
        }
        function test_typedNumberReachesTheNodeWithOneUndoPoint(data) {
            var node = newNode(data.type)
            var panel = open(node)
            control(control(panel, data.key), "textField").updateValue(0.25)
            compare(node[data.key], 0.25)
            compare(undoSpy.count, 1)
        }

        function test_presetPanels_data() {
            // The rows each panel has (in catalogue order) and the range of "Ray Length".
            var normal = ["spikeNum", "patternLengthRelativeRatio", "srandSeedForPRayL", "fanWidth",
                          "subrayNumPerPrimaryAxis", "angleGap_subRays", "polygonbackgroundRelativeBrightness",
                          "kq_polygonBackground"]
            return [
                {tag: "normal", type: "GStarBurstSunRays", title: "Star Burst Normal Sun Rays", rows: normal,
                 length: [0.2, 6]},
                {tag: "fan", type: "GStarBurstFanRays", title: "Star Burst Fan Sun Rays",
                 rows: ["spikeNum", "patternLengthRelativeRatio", "srandSeedForPRayL", "fanWidth",
                        "subrayNumPerPrimaryAxis", "angleGap_subRays", "kl", "kq",
                        "polygonbackgroundRelativeBrightness", "kq_polygonBackground"], length: [0.2, 6]},
                {tag: "long", type: "GStarBurstSunRaysLong", title: "Star Burst Long Sun Rays", rows: normal,
                 length: [0.2, 6]},
                {tag: "dense", type: "GStarBurstSunRaysDense", title: "Star Burst Dense Sun Rays",
                 rows: ["a", "srandSeedForPRayL", "b", "fanWidth", "subrayNumPerPrimaryAxis", "angleGap_subRays",
                        "kl", "kq", "polygonbackgroundRelativeBrightness", "kq_polygonBackground"], length: [0, 0.5]},
                {tag: "symmetric", type: "GStarBurstSunRaysSymmetric", title: "Star Burst Symmetric Sun Rays",
                 rows: ["spikeNum", "a", "b", "fanWidth", "kl", "kq", "polygonbackgroundRelativeBrightness",
                        "kq_polygonBackground"], length: [0, 0.5]},
                {tag: "snow", type: "GStarBurstSnowGlow", title: "Star Burst Snow Glow",
                 rows: ["patternLengthRelativeRatio", "srandSeedForPRayL", "fanWidth", "subrayNumPerPrimaryAxis",
                        "angleGap_subRays", "polygonbackgroundRelativeBrightness", "kq_polygonBackground"],
                 length: [0.2, 6]}
            ]
        }
        function test_presetPanels(data) {
            var panel = open(newNode(data.type))
            compare(panel.title, data.title)
            control(panel, "scaleToSprite") // the common element controls
            for (var i = 0; i < starKeys.length; ++i) {
                var present = findChild(panel, starKeys[i]) !== null
                compare(present, data.rows.indexOf(starKeys[i]) >= 0, starKeys[i])
            }
            var lengthKey = data.length[1] === 6 ? "patternLengthRelativeRatio" : "a"
            var length = control(panel, lengthKey)
            compare(length.text, "Ray Length")
            compare([length.minimumValue, length.maximumValue], data.length)
            // the order of the rows follows the catalogue
            var last = -1
            for (var r = 0; r < data.rows.length; ++r) {
                var y = control(panel, data.rows[r]).mapToItem(panel, 0, 0).y
                verify(y > last, data.rows[r])
                last = y
            }
        }

        function test_openingWritesNothing_data() {
            return [{tag: "developer", type: "GStarBurst"}, {tag: "normal", type: "GStarBurstSunRays"},
                    {tag: "symmetric", type: "GStarBurstSunRaysSymmetric"}]
        }
        function test_openingWritesNothing(data) {
            var node = newNode(data.type)
            node.spikeNum = 60 // beyond the slider
            node.a = 0.9
            node.orientationToSprite = -90
            var before = values(node)
            verify(FrameWait.waitForFrame(open(node)), "the panel drawn as it stands")
            compare(values(node), before)
            compare(undoSpy.count, 0)
        }
    }
}
