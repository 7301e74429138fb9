import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtQuick.Controls 1.4
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import ZvQmlTest 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// Screenshots: a right-hand editing column built from the widgets renders
// with its controls where the layout puts them, and the HSL overlay hatches
// the hovered hue band on the GPU.
Item {
    id: root
    width: 700
    height: 900

    property real fontSizeStd: 11
    property QtObject teffect: RecordingEffect { opacity: 0.6; hsl_sat_red: 0.5 }

    Rectangle {
        id: column
        width: TC.widthRightPan
        height: layout.implicitHeight + 20
        color: TC.colorPanel

        ColumnLayout {
            id: layout
            x: 7
            y: 10
            width: TC.widthRightPan - 14
            spacing: 10

            TParamPanel {
                id: panel
                panelTitle: "Stroke"
                PmSlider { id: slider; text: "brush size"; minimumValue: 0; maximumValue: 1; value: 0.75 }
                PmSeparator { Layout.fillWidth: true; text: "Shape" }
                PmToggleButtonStd { id: toggle; labelText: "Background"; leftText: "Off"; rightText: "On"; value: 1 }
                PmDirectionPicker { id: direction; title: "Light"; value: Qt.point(0.25, 0.25) }
            }
            PmBlendingControl { id: blending }
            PmHSLCtrlTE {
                id: hsl
                teffect: root.teffect
                allh: "hsl_hue_all"; alls: "hsl_sat_all"; alll: "hsl_lum_all"
                redh: "hsl_hue_red"; reds: "hsl_sat_red"; redl: "hsl_lum_red"
            }
        }
    }

    // A test picture for the overlay: pure red on the left half, grey on the right.
    Item {
        id: picture
        x: 400
        y: 0
        width: 200
        height: 100
        layer.enabled: true
        Rectangle { width: 100; height: 100; color: "#ff0000" }
        Rectangle { x: 100; width: 100; height: 100; color: "#808080" }
    }
    Rectangle {
        id: overlayBackground
        x: 400
        y: 150
        width: 200
        height: 100
        color: "black"
        HSLCrossHatchingOverlay {
            id: overlay
            anchors.fill: parent
            modelFX: QtObject { property string hoveredHSLColor: "red" }
            origView: picture
            procView: overlayBackground
        }
    }

    ScrollView {
        id: scrollView
        x: 400
        y: 300
        width: 120
        height: 100
        style: TScrollViewStyle {}
        Rectangle { width: 100; height: 400; color: "#606060" }
    }

    TestCase {
        id: testCase
        name: "Render"
        when: windowShown

        function near(c, hex) {
            var t = Qt.lighter(hex, 1.0)
            return Math.abs(c.r - t.r) < 0.06 && Math.abs(c.g - t.g) < 0.06 && Math.abs(c.b - t.b) < 0.06
        }
        function at(img, item, x, y) {
            var p = item.mapToItem(root, x, y)
            return img.pixel(Math.round(p.x), Math.round(p.y))
        }
        // Whether any pixel of the item's rectangle (in root coordinates) has the
        // colour (a colour text) or satisfies the test (a function of the pixel).
        function contains(img, item, hex) {
            var test = typeof hex === "function" ? hex : function(c) { return near(c, hex) }
            var p = item.mapToItem(root, 0, 0)
            for (var y = Math.max(0, Math.floor(p.y)); y < Math.min(root.height, p.y + item.height); ++y)
                for (var x = Math.max(0, Math.floor(p.x)); x < Math.min(root.width, p.x + item.width); ++x)
                    if (test(img.pixel(x, y)))
                        return true
            return false
        }

        function test_columnRenders() {
            tryVerify(function() { return panel.height > 300 }, 2000)
            verify(FrameWait.waitForFrame(root), "the scene drawn")
            var img = grabImage(root)
            compare(img.width, root.width)
            verify(near(at(img, panel, panel.width / 2, panel.height - 3), "#3F4141"), "panel background")
            verify(near(at(img, panel, 0, panel.height / 2), "#2a2d2d"), "panel border")
            verify(contains(img, findChild(slider, "accent"), TC.colorSliderAccent), "the slider's accent bar")
            var knob = findChild(toggle, "knob")
            verify(near(at(img, knob, 4, 4), TC.colorSliderAccent), "the knob")
            verify(knob.x > 0, "on the right: value 1")
            // Unselected swatches are drawn dimmed: red stands out, it is not pure.
            verify(contains(img, findChild(hsl, "bred"), function(c) { return c.r > c.g + 0.3 && c.r > c.b + 0.3 }),
                   "the red swatch")
            var redBar = findChild(findChild(hsl, "bred"), "changeIndicator")
            var orangeBar = findChild(findChild(hsl, "borange"), "changeIndicator")
            // The bar belongs to the dimmed swatch: accent blue, blended.
            var blue = function(c) { return c.b > c.r + 0.3 && c.b > c.g + 0.1 }
            verify(contains(img, redBar, blue), "the red channel is marked")
            verify(!contains(img, orangeBar, blue), "orange is not")
            var dot = findChild(direction, "dot")
            verify(near(at(img, dot, 4, 4), "#ffffff"), "the direction dot")
            var pad = findChild(direction, "pad")
            compare(dot.x + 4, pad.width / 4)
            verify(contains(img, findChild(blending, "blendModeButton"), "#DADAD9"), "the blend-mode caption")
            // The controls stack in the order the column declares them.
            verify(slider.mapToItem(root, 0, 0).y < toggle.mapToItem(root, 0, 0).y)
            verify(toggle.mapToItem(root, 0, 0).y < direction.mapToItem(root, 0, 0).y)
            verify(panel.mapToItem(root, 0, panel.height).y <= blending.mapToItem(root, 0, 0).y)
            verify(blending.mapToItem(root, 0, 0).y < hsl.mapToItem(root, 0, 0).y)
        }

        function test_scrollBars() {
            verify(FrameWait.waitForFrame(root), "the scene drawn")
            var img = grabImage(root)
            // The 12-pixel track at the right edge, the handle inset in it at the top.
            verify(near(img.pixel(400 + 120 - 6, 395), "#202020"), "track")
            verify(near(img.pixel(400 + 120 - 6, 305), "#525252"), "handle")
            verify(near(img.pixel(450, 350), "#606060"), "content left of the bar")
        }

        function hatched(img, x0, x1) {
            var red = 0, other = 0
            for (var y = 160; y < 240; ++y)
                for (var x = x0; x < x1; ++x) {
                    var c = img.pixel(x, y)
                    if (c.r > 0.9 && c.g < 0.1 && c.b < 0.1)
                        red++
                    else if (c.r < 0.1 && c.g < 0.1 && c.b < 0.1)
                        other++
                }
            return { red: red, black: other }
        }

        function test_overlayHatchesTheHoveredBand() {
            verify(FrameWait.waitForFrame(root), "the scene drawn")
            var img = grabImage(root)
            var left = hatched(img, 410, 490)
            var right = hatched(img, 510, 590)
            // One pixel in ten lies on a hatch line.
            verify(left.red > 500 && left.red < 800, "red pixels are hatched: " + left.red)
            compare(left.red + left.black, 80 * 80, "between the lines it stays transparent")
            compare(right.red, 0, "grey has no hue in the band")
            overlay.modelFX.hoveredHSLColor = "all"
            verify(FrameWait.waitForFrame(root), "the scene drawn")
            compare(hatched(grabImage(root), 410, 490).red, 0, "no channel hovered: nothing")
        }

        function test_hueBands_data() {
            return [
                { tag: "red wraps", word: "red", x: -25 / 360, y: 30 / 360 },
                { tag: "orange", word: "orange", x: 10 / 360, y: 60 / 360 },
                { tag: "magenta", word: "magenta", x: 275 / 360, y: 355 / 360 },
                { tag: "all", word: "all", x: 0, y: 0 },
                { tag: "unknown", word: "", x: 0, y: 0 }
            ]
        }
        function test_hueBands(data) {
            var band = overlay.selectHSLColorRange(data.word)
            fuzzyCompare(band.x, data.x, 1e-6)
            fuzzyCompare(band.y, data.y, 1e-6)
        }
    }
}
