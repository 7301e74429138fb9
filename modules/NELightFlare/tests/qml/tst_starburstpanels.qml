import QtQuick 2.6
import QtTest 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NELightFlare 1.0
import FlareTest 1.0
import ZvQmlTest 1.0

// The seven star-burst panels on real layers of a recording effect: their
// sliders in order with labels, ranges, steps and marks, the marks the
// preset panels give the common controls, and the edits that reach the layer.
Item {
    id: root
    width: 420
    height: 2400

    property real fontSizeStd: 11

    RecordingEffect { id: fx }

    Loader {
        id: overlayLoader
        property string uid: ""
        property string overlayUid: ""
    }

    TestCase {
        name: "StarBurstPanels"
        when: windowShown

        readonly property var starBurstKeys: [
            "spikeNum", "subrayNumPerPrimaryAxis", "a", "levelAt0_a_k", "b", "raysLengthPatternIndex",
            "angleGap_subRays", "patternLengthRelativeRatio", "srandSeedForPRayL", "alphanew_k_powerVal", "fanWidth",
            "rho_k_powerVal", "rhoExpand_k", "powerVal_LevelAt1", "powerVal_LevelAt0", "smoothKRatio_At0",
            "smoothKRatio_At1", "smoothKRatio_powerVal", "kl", "kq", "levelB_b_k", "levelC_b_k",
            "aLevelAt1_base_Background_intensityRatio", "aLevelAt0_base_Background_intensityRatio",
            "sigmaRelativePolygonBackground", "kl_polygonBackground", "kq_polygonBackground",
            "polygonbackgroundRelativeBrightness"]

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
            compare(FlareTest.qmlWarnings() - warnings, 0, "opening warns of nothing (a binding loop among them)")
            return { panel: panel, node: node }
        }

        // Rows: [label, parameter, minimum, maximum, mark, step] (step 0.01 when absent).
        function checkSliders(panel, rows) {
            var lastY = -1
            for (var i = 0; i < rows.length; ++i) {
                var r = rows[i]
                var slider = findChild(panel, r[1])
                verify(slider, r[1])
                compare(slider.text, r[0], r[1])
                compare(slider.minimumValue, r[2], r[1] + " minimum")
                compare(slider.maximumValue, r[3], r[1] + " maximum")
                fuzzyCompare(slider.defaultValue, r[4], 1e-9, r[1] + " mark")
                fuzzyCompare(slider.stepSize, r.length > 5 ? r[5] : 0.01, 1e-9, r[1] + " step")
                var y = slider.mapToItem(panel, 0, 0).y
                verify(y > lastY, r[1] + " in order")
                lastY = y
            }
            // No other star-burst parameter has a slider.
            var shown = rows.map(function(r) { return r[1] })
            for (var k = 0; k < starBurstKeys.length; ++k)
                if (shown.indexOf(starBurstKeys[k]) < 0)
                    compare(findChild(panel, starBurstKeys[k]), null, starBurstKeys[k])
        }

        function test_developerPanelShowsEveryParameter() {
            var t = open("V2StarBurst")
            compare(t.panel.title, "Star Burst DeveloperUse")
            var rows = []
            var renamed = { "aLevelAt1_base_Background_intensityRatio": ["aLevelAt1_base_ratio_Bkg", 0.1, 6, 0],
                            "aLevelAt0_base_Background_intensityRatio": ["aLevelAt0_base_ratio_Bkg", 0.1, 6, 0.4],
                            "sigmaRelativePolygonBackground": ["sigmaRelative_Bkg", 0, 1, 0],
                            "polygonbackgroundRelativeBrightness": ["Brightness_Bkg", 0, 1, 1] }
            var ranges = [[1, 20, 6, 1], [1, 20, 1, 1], [0, 0.5, 0.05], [0, 10, 1], [0.08, 3, 0.08], [1, 30, 1, 1],
                          [0, 15, 0], [0.2, 6, 1], [1, 100, 1, 1], [0.2, 5, 1], [0, 15, 1], [0, 6, 1], [0, 10, 1],
                          [0.5, 6, 2], [0.5, 6, 2], [0, 10, 1], [0, 10, 1], [0.1, 35, 1], [0.01, 10, 4],
                          [0, 175, 75], [1, 10, 1.2], [1, 10, 1.2], null, null, null, [0.01, 10, 4], [0, 175, 75], null]
            for (var i = 0; i < 28; ++i) {
                var key = starBurstKeys[i]
                var n = renamed[key]
                rows.push(n ? [n[0], key, n[1], n[2], n[3]] : [key, key].concat(ranges[i]))
            }
            checkSliders(t.panel, rows)
            compare(findChild(t.panel, "scaleToSprite").defaultValue, 0.5, "common controls keep their marks")
            // The pattern slider reaches 30; the background ratio's mark lies below its minimum.
            compare(findChild(t.panel, "raysLengthPatternIndex").maximumValue, 30)
        }

        function test_presetPanels_data() {
            return [
                { tag: "normal", className: "V2StarBurstNormalSunRays", title: "Star Burst Normal Sun Rays",
                  common: { scaleToSprite: [1, 2], hue: 0.1, saturation: 0.3, gaussianSigmaRelative: 0.08 },
                  rows: [["Ray Number", "spikeNum", 1, 20, 14, 1],
                         ["Ray Length", "patternLengthRelativeRatio", 0.2, 6, 3.3],
                         ["Ray Length Rand", "srandSeedForPRayL", 1, 100, 1, 1],
                         ["Ray Tip Width", "fanWidth", 0, 15, 1],
                         ["Secondary Ray Density", "subrayNumPerPrimaryAxis", 1, 10, 3, 1],
                         ["Secondary Ray Spacing", "angleGap_subRays", 0, 15, 6],
                         ["levelB_b_k", "levelB_b_k", 1, 10, 1.2], ["levelC_b_k", "levelC_b_k", 1, 10, 1.2],
                         ["Bkg. Brightness", "polygonbackgroundRelativeBrightness", 0, 1, 0.64],
                         ["Bkg. Falloff", "kq_polygonBackground", 0, 175, 10]] },
                { tag: "snow", className: "V2StarBurstSnowGlow", title: "Star Burst Snow Glow",
                  common: { scaleToSprite: [0.25, 2], hue: 0, saturation: 0, gaussianSigmaRelative: 0.08 },
                  rows: [["Ray Length", "patternLengthRelativeRatio", 0.2, 6, 3],
                         ["Ray Length Rand", "srandSeedForPRayL", 1, 100, 1, 1],
                         ["Ray Tip Width", "fanWidth", 0, 15, 1],
                         ["Secondary Ray Density", "subrayNumPerPrimaryAxis", 1, 10, 6, 1],
                         ["Secondary Ray Spacing", "angleGap_subRays", 0, 15, 5.5],
                         ["levelB_b_k", "levelB_b_k", 1, 10, 1.2], ["levelC_b_k", "levelC_b_k", 1, 10, 1.2],
                         ["Bkg. Brightness", "polygonbackgroundRelativeBrightness", 0, 1, 1],
                         ["Bkg. Falloff", "kq_polygonBackground", 0, 175, 20]] },
                { tag: "fan", className: "V2StarBurstFanRays", title: "Star Burst Fan Sun Rays",
                  common: { scaleToSprite: [1, 2], hue: 0.1, saturation: 0.5, gaussianSigmaRelative: 0.08 },
                  rows: [["Ray Number", "spikeNum", 1, 20, 6, 1],
                         ["Ray Length", "patternLengthRelativeRatio", 0.2, 6, 3.3],
                         ["Ray Length Rand", "srandSeedForPRayL", 1, 100, 1, 1],
                         ["Ray Tip Width", "fanWidth", 0, 15, 1],
                         ["Secondary Ray Density", "subrayNumPerPrimaryAxis", 1, 10, 10, 1],
                         ["Secondary Ray Spacing", "angleGap_subRays", 0, 15, 3],
                         ["Falloff Linear", "kl", 0.01, 10, 4], ["Falloff Quad", "kq", 0, 175, 27.7],
                         ["Bkg. Brightness", "polygonbackgroundRelativeBrightness", 0, 1, 0.64],
                         ["Background Light Attenuation Linear", "kl_polygonBackground", 2, 10, 4],
                         ["Bkg. Falloff", "kq_polygonBackground", 0, 175, 10]] },
                { tag: "dense", className: "V2StarBurstSunRaysDense", title: "Star Burst Dense Sun Rays",
                  common: { scaleToSprite: [1.5, 2], hue: 0, saturation: 0, gaussianSigmaRelative: 0.08 },
                  rows: [["Ray Length", "a", 0, 0.5, 0.05],
                         ["Ray Length Rand", "srandSeedForPRayL", 1, 100, 1, 1],
                         ["Ray Base Width", "b", 0.01, 3, 0.12],
                         ["Ray Tip Width", "fanWidth", 0, 15, 5],
                         ["Secondary Ray Density", "subrayNumPerPrimaryAxis", 1, 10, 4, 1],
                         ["Secondary Ray Spacing", "angleGap_subRays", 0, 15, 2],
                         ["Falloff Linear", "kl", 0.01, 10, 4], ["Falloff Quad", "kq", 0, 175, 27.7],
                         ["levelB_b_k", "levelB_b_k", 1, 10, 1.2], ["levelC_b_k", "levelC_b_k", 1, 10, 1.2],
                         ["Bkg. Brightness", "polygonbackgroundRelativeBrightness", 0, 1, 0.64],
                         ["Bkg. Falloff", "kq_polygonBackground", 0, 175, 10]] },
                { tag: "symmetric", className: "V2StarBurstSunRaysSymmetric", title: "Star Burst Symmetric Sun Rays",
                  common: { scaleToSprite: [0.5, 2], hue: 0, saturation: 0, gaussianSigmaRelative: 0.04 },
                  rows: [["Ray Number", "spikeNum", 1, 20, 6, 1], ["Ray Length", "a", 0, 0.5, 0.08],
                         ["Ray Base Width", "b", 0.1, 3, 0.14], ["Ray Tip Width", "fanWidth", 0, 15, 1],
                         ["Falloff Linear", "kl", 0.01, 10, 4], ["Falloff Quad", "kq", 0, 175, 27.7],
                         ["levelB_b_k", "levelB_b_k", 1, 10, 1.2], ["levelC_b_k", "levelC_b_k", 1, 10, 1.2],
                         ["Bkg. Brightness", "polygonbackgroundRelativeBrightness", 0, 1, 0.79],
                         ["Bkg. Falloff", "kq_polygonBackground", 0, 175, 10]] },
                { tag: "long", className: "V2StarBurstSunRaysLong", title: "Star Burst Long Sun Rays",
                  common: { scaleToSprite: [2, 3], hue: 0.1, saturation: 0.5, gaussianSigmaRelative: 0.08 },
                  rows: [["Ray Number", "spikeNum", 1, 20, 14, 1],
                         ["Ray Length", "patternLengthRelativeRatio", 0.2, 6, 6],
                         ["Ray Length Rand", "srandSeedForPRayL", 1, 100, 1, 1],
                         ["Ray Tip Width", "fanWidth", 0, 15, 1],
                         ["Secondary Ray Density", "subrayNumPerPrimaryAxis", 1, 10, 5, 1],
                         ["Secondary Ray Spacing", "angleGap_subRays", 0, 15, 1.57],
                         ["levelB_b_k", "levelB_b_k", 1, 10, 1.2], ["levelC_b_k", "levelC_b_k", 1, 10, 1.2],
                         ["Bkg. Brightness", "polygonbackgroundRelativeBrightness", 0, 1, 0.64],
                         ["Bkg. Falloff", "kq_polygonBackground", 0, 175, 40]] }
            ]
        }
        function test_presetPanels(data) {
            var t = open(data.className)
            compare(t.panel.title, data.title)
            checkSliders(t.panel, data.rows)
            var scale = findChild(t.panel, "scaleToSprite")
            fuzzyCompare(scale.defaultValue, data.common.scaleToSprite[0], 1e-9)
            compare(scale.maximumValue, data.common.scaleToSprite[1])
            for (var key of ["hue", "saturation", "gaussianSigmaRelative"])
                fuzzyCompare(findChild(t.panel, key).defaultValue, data.common[key], 1e-9, key)
        }

        function test_fanPanelLeavesTheStoredDensity() {
            var t = open("V2StarBurstFanRays")
            compare(t.node.subrayNumPerPrimaryAxis, 11, "the layer keeps its value above the slider's end")
            compare(findChild(t.panel, "subrayNumPerPrimaryAxis").heldValue, 10, "shown at the end of the range")
        }

        function test_rayNumberWritesWholeNumbers() {
            var t = open("V2StarBurstNormalSunRays")
            var groove = findChild(findChild(t.panel, "spikeNum"), "slider")
            var y = groove.height / 2
            mousePress(groove, groove.width / 2, y)
            for (var x = groove.width / 2; x >= groove.width * 0.2; x -= 7)
                mouseMove(groove, x, y)
            mouseRelease(groove, groove.width * 0.2, y)
            verify(fx.previews() >= 2, "previews: " + fx.previews())
            compare(fx.undoPoints(), 1)
            verify(t.node.spikeNum < 14, "moved: " + t.node.spikeNum)
            compare(t.node.spikeNum, Math.round(t.node.spikeNum))
        }

        function test_labelResetAndTypedNumberReachTheLayer() {
            var t = open("V2StarBurst")
            var slider = findChild(t.panel, "kq")
            mouseClick(findChild(slider, "label"))
            compare(t.node.kq, 75, "the label resets to the panel's mark")
            compare(fx.undoPoints(), 1)

            var field = findChild(slider, "textField")
            field.forceActiveFocus()
            field.selectAll()
            keyClick("1")
            keyClick("2")
            keyClick(Qt.Key_Return)
            compare(t.node.kq, 12)
            compare(fx.undoPoints(), 2)
        }
    }
}
