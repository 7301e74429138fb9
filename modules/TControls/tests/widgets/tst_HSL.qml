import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import ZvQmlTest 1.0

// The HSL controls on a recording stand-in effect, and the node flavour on a
// stand-in node found by the name tnode.
Item {
    id: root
    width: 500
    height: 400

    property real fontSizeStd: 11
    property QtObject tnode: null

    Component {
        id: effectControl
        PmHSLCtrlTE {
            property QtObject eff: RecordingEffect {}
            teffect: eff
            allh: "hsl_hue_all"; alls: "hsl_sat_all"; alll: "hsl_lum_all"
            redh: "hsl_hue_red"; reds: "hsl_sat_red"; redl: "hsl_lum_red"
            orangeh: "hsl_hue_orange"; oranges: "hsl_sat_orange"; orangel: "hsl_lum_orange"
            yellowh: "hsl_hue_yellow"; yellows: "hsl_sat_yellow"; yellowl: "hsl_lum_yellow"
            greenh: "hsl_hue_green"; greens: "hsl_sat_green"; greenl: "hsl_lum_green"
            aquah: "hsl_hue_aqua"; aquas: "hsl_sat_aqua"; aqual: "hsl_lum_aqua"
            blueh: "hsl_hue_blue"; blues: "hsl_sat_blue"; bluel: "hsl_lum_blue"
            purpleh: "hsl_hue_purple"; purples: "hsl_sat_purple"; purplel: "hsl_lum_purple"
            magentah: "hsl_hue_magenta"; magentas: "hsl_sat_magenta"; magental: "hsl_lum_magenta"
        }
    }
    Component {
        id: nodeControl
        PmHSLCtrl { redh: "hsl_hue_red"; reds: "hsl_sat_red"; redl: "hsl_lum_red" }
    }
    Component { id: standIn; RecordingEffect {} }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        id: testCase
        name: "HSL"
        when: windowShown

        function group(ctrl, word) { return findChild(ctrl, word).item }
        function sliderOf(ctrl, word, which) {
            var g = group(ctrl, word)
            return g.children[{ h: 1, s: 2, l: 3 }[which]]
        }
        function select(ctrl, word) {
            mouseClick(findChild(ctrl, "b" + word))
        }

        function test_captions_data() {
            return [
                { tag: "overall", word: "all", texts: ["Overall Hue", "Overall Saturation", "Overall Lightness"] },
                { tag: "red", word: "red", texts: ["red Hue", "red Saturation", "red Lightness"] }
            ]
        }
        function test_captions(data) {
            var c = createTemporaryObject(effectControl, root)
            var g = group(c, data.word)
            compare(g.colorText, data.word)
            compare([sliderOf(c, data.word, "h").text, sliderOf(c, data.word, "s").text,
                     sliderOf(c, data.word, "l").text], data.texts)
            compare(findChild(sliderOf(c, data.word, "h"), "label").font.capitalization, Font.Capitalize)
        }

        function test_hueKeyWithoutUnderscore() {
            var c = createTemporaryObject(nodeControl, root)
            c.redh = "tint"
            c.reds = "x_y"
            compare(group(c, "red").colorText, "tint")
            compare(sliderOf(c, "red", "s").text, "tint Saturation")
        }

        function test_dragWritesPreviewsAndCommitsOnce() {
            var c = createTemporaryObject(effectControl, root)
            select(c, "blue")
            var s = sliderOf(c, "blue", "s")
            var groove = findChild(s, "slider")
            verify(FrameWait.waitForRendering(c), "a frame drawn")
            c.eff.clear()
            var writes = createTemporaryObject(spyComponent, testCase, { target: c.eff, signalName: "hsl_sat_blueChanged" })
            mousePress(groove, groove.width / 2, groove.height / 2)
            for (var x = groove.width / 2; x < groove.width * 0.8; x += 8)
                mouseMove(groove, x, groove.height / 2)
            mouseRelease(groove, groove.width * 0.8, groove.height / 2)
            verify(writes.count >= 3)
            compare(c.eff.count("preview"), writes.count, "one preview per write")
            compare(c.eff.count("undo"), 1)
            compare(c.eff.log[c.eff.log.length - 1], "undo")
            verify(c.eff.hsl_sat_blue > 0.4)
        }

        function test_presetChangesAreNotWrittenBack() {
            var c = createTemporaryObject(effectControl, root)
            c.eff.clear()
            c.eff.load("hsl_hue_blue", 0.35)
            compare(sliderOf(c, "blue", "h").value, 0.35, "the hidden group follows")
            compare(c.eff.log.length, 0, "no write, no preview")
        }

        function test_changeMarkers() {
            var c = createTemporaryObject(effectControl, root)
            var green = findChild(c, "bgreen")
            verify(green.hasDefaultSettings)
            c.eff.load("hsl_sat_green", 0.3)
            verify(!green.hasDefaultSettings, "marked though its sliders are hidden")
            tryCompare(findChild(green, "changeIndicator"), "opacity", 1, 1000)
            c.eff.load("hsl_sat_green", 0)
            verify(green.hasDefaultSettings)
            tryCompare(findChild(green, "changeIndicator"), "opacity", 0, 1000)
            // The slider holds a preset's 0.004 as 0.00: unchanged, and no write-back.
            c.eff.clear()
            c.eff.load("hsl_lum_green", 0.004)
            compare(findChild(sliderOf(c, "green", "l"), "textField").text, "0.00")
            verify(green.hasDefaultSettings)
            compare(c.eff.hsl_lum_green, 0.004)
            compare(c.eff.log.length, 0)
        }

        function test_captionResetTouchesOneParameter() {
            var c = createTemporaryObject(effectControl, root)
            select(c, "red")
            c.eff.load("hsl_hue_red", 0.4)
            c.eff.load("hsl_lum_red", -0.2)
            c.eff.clear()
            mouseClick(findChild(sliderOf(c, "red", "h"), "label"))
            compare(c.eff.hsl_hue_red, 0)
            compare(c.eff.hsl_lum_red, -0.2)
            compare(c.eff.log.join(","), "preview,undo")
            c.eff.clear()
            mouseClick(findChild(sliderOf(c, "red", "s"), "label"))
            compare(c.eff.log.length, 0, "already 0: nothing")
        }

        function test_channelSelection() {
            var c = createTemporaryObject(effectControl, root)
            verify(findChild(c, "ball").checked)
            verify(findChild(c, "all").visible)
            select(c, "orange")
            verify(findChild(c, "borange").checked)
            verify(!findChild(c, "ball").checked)
            verify(findChild(c, "orange").visible)
            verify(!findChild(c, "all").visible)
            tryCompare(findChild(findChild(c, "borange"), "swatch"), "scale", 0.9, 1000)
            tryCompare(findChild(findChild(c, "ball"), "swatch"), "opacity", 0.6, 1000)
            c.hasAllChannel = false
            verify(!findChild(c, "ball").visible)
        }

        function test_hoveredColor() {
            var c = createTemporaryObject(effectControl, root)
            verify(FrameWait.waitForRendering(c), "a frame drawn")
            compare(c.hoveredColor, "all")
            mouseMove(findChild(c, "bred"), 5, 5)
            compare(c.hoveredColor, "red")
            mouseMove(findChild(c, "borange"), 5, 5)
            compare(c.hoveredColor, "orange")
            mouseMove(root, root.width - 2, root.height - 2)
            compare(c.hoveredColor, "all")
        }

        function test_nodeFlavour() {
            var c = createTemporaryObject(nodeControl, root)
            select(c, "red")
            var s = sliderOf(c, "red", "h")
            compare(s.value, 0, "no node: 0")
            root.tnode = createTemporaryObject(standIn, testCase)
            root.tnode.load("hsl_hue_red", 0.25)
            compare(s.value, 0.25)
            root.tnode.clear()
            var groove = findChild(s, "slider")
            verify(FrameWait.waitForRendering(c), "a frame drawn")
            mouseClick(groove, groove.width * 0.9, groove.height / 2)
            verify(root.tnode.hsl_hue_red > 0.5)
            compare(root.tnode.count("preview"), 0, "a node needs no preview call")
            compare(root.tnode.count("undo"), 1)
            root.tnode = null
            compare(s.value, 0)
        }
    }
}
