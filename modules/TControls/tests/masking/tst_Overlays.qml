import QtQuick 2.5
import QtTest 1.1
import TControls 1.0
import MaskingTest 1.0
import ZvQmlTest 1.0

// The preview overlays under real pointer events: what the spot editor, the
// painting overlay and the selection pointer overlay report, and the cursors
// they show.
Item {
    id: root
    width: 800
    height: 600

    property real fontSizeStd: 11

    // The preview's overlay loader over a 400 x 300 image at zoom 1.
    Loader {
        id: loader
        x: 100
        y: 50
        width: 400
        height: 300
        property string overlayUid: ""
        property size imageSize: Qt.size(400, 300)
        property real zoom: 1
    }

    // The same inside a zoomed and panned view.
    Item {
        id: view
        x: 0
        y: 0
        width: 400
        height: 300
        transformOrigin: Item.TopLeft
        Loader {
            id: viewLoader
            width: 200
            height: 160
        }
    }

    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        id: testCase
        name: "Overlays"
        when: windowShown

        property var spies: ({})

        function spyOn(item, names) {
            spies = {}
            for (var i = 0; i < names.length; i++)
                spies[names[i]] = createTemporaryObject(spyComponent, testCase, { target: item, signalName: names[i] })
        }
        function count(name) { return spies[name].count }
        function last(name) { return spies[name].signalArguments[spies[name].count - 1][0] }

        function cleanup() {
            loader.source = ""
            viewLoader.source = ""
            root.forceActiveFocus()
            mouseMove(root, 790, 590)
        }

        // The spot editor over the loader: d = 0.4 x 500 = 200 units, centre (200, 150).
        function ellipse(props) {
            loader.setSource("qrc:/TControls/PmEllipseOverlay.qml")
            var e = loader.item
            e.imSize = loader.imageSize
            e.imScale = loader.zoom
            e.pSize = 0.4
            for (var k in props)
                e[k] = props[k]
            spyOn(e, ["pressed", "released", "positionChanged", "sizeChanged", "xScaleChanged", "yScaleChanged",
                      "rotateChanged"])
            verify(FrameWait.waitForRendering(e), "a frame drawn")
            mouseMove(e, 395, 295) // bare overlay: no mode yet
            return e
        }

        // A screen point at local (lx, ly) of the outline's frame, taken from its centre.
        function onOutline(e, lx, ly) {
            var a = Math.PI / 2 * e.pRotate
            var sx = lx * e.pXScale, sy = ly * e.pYScale
            return Qt.point(200 + Math.cos(a) * sx + Math.sin(a) * sy, 150 - Math.sin(a) * sx + Math.cos(a) * sy)
        }

        // Pointer events land on whole pixels.
        function rounded(p) {
            return Qt.point(Math.round(p.x), Math.round(p.y))
        }

        function cursorOf(e) {
            return MaskingTestTools.cursorName(findChild(e, "maCursorArea"))
        }

        function test_a_click_only_releases() {
            var e = ellipse({})
            mouseMove(e, 200, 150)
            compare(e.mouseMode, "MOVE")
            mouseClick(e, 230, 160)
            compare(count("released"), 1)
            compare(last("released"), Qt.point(230 / 400, 160 / 300))
            compare(count("positionChanged") + count("sizeChanged") + count("pressed"), 0, "the spot stays")
            compare(e.mouseMode, "NONE")
        }

        function test_move_is_not_clamped() {
            var e = ellipse({})
            mouseMove(e, 200, 150)
            mousePress(e, 200, 150)
            mouseMove(e, 260, 130)
            fuzzyCompare(last("positionChanged").x, 0.5 + 60 / 400, 1e-9)
            fuzzyCompare(last("positionChanged").y, 0.5 - 20 / 300, 1e-9)
            mouseMove(e, 520, 420)
            fuzzyCompare(last("positionChanged").x, 0.5 + 320 / 400, 1e-9)
            fuzzyCompare(last("positionChanged").y, 0.5 + 270 / 300, 1e-9)
            mouseRelease(e, 520, 420)
            verify(last("released").x > 1, "a release off the image lies outside 0..1")
        }

        function test_the_last_hover_mode_stays() {
            var e = ellipse({})
            mouseMove(e, 200, 150)
            mouseMove(e, 20, 20) // off the ellipse
            compare(e.mouseMode, "MOVE")
            mousePress(e, 20, 20)
            mouseMove(e, 40, 50)
            compare(count("positionChanged"), 1, "a drag on bare overlay still moves")
            mouseRelease(e, 40, 50)
            mousePress(e, 20, 20)
            mouseMove(e, 60, 60)
            mouseRelease(e, 60, 60)
            compare(count("positionChanged"), 1, "after a release a bare press drags nothing")
        }

        function test_resize_by_quadrant_data() {
            // Ring points at 45 degrees; (dx, dy) of the drag; the expected size or none.
            var r = 100 / Math.SQRT2
            return [
                { tag: "top-right outward", lx: r, ly: -r, loc: "TOP-RIGHT", cursor: "Qt.SizeBDiagCursor", dx: 30, dy: -30, grows: true },
                { tag: "top-right inward", lx: r, ly: -r, loc: "TOP-RIGHT", cursor: "Qt.SizeBDiagCursor", dx: -30, dy: 30, grows: false },
                { tag: "top-right straight left grows", lx: r, ly: -r, loc: "TOP-RIGHT", cursor: "Qt.SizeBDiagCursor", dx: -30, dy: 0, grows: true },
                { tag: "bottom-left inward", lx: -r, ly: r, loc: "BOTTOM-LEFT", cursor: "Qt.SizeBDiagCursor", dx: 30, dy: -30, grows: false },
                { tag: "top-left inward", lx: -r, ly: -r, loc: "TOP-LEFT", cursor: "Qt.SizeFDiagCursor", dx: 30, dy: 30, grows: false },
                { tag: "bottom-right outward", lx: r, ly: r, loc: "BOTTOM-RIGHT", cursor: "Qt.SizeFDiagCursor", dx: 30, dy: 30, grows: true },
                { tag: "rotated a quarter: inward in its own frame", lx: r, ly: -r, rotate: 1, loc: "TOP-RIGHT", cursor: "Qt.SizeBDiagCursor", dx: 30, dy: 30, grows: false }
            ]
        }

        function test_resize_by_quadrant(data) {
            var e = ellipse({ pRotate: data.rotate || 0 })
            var p = rounded(onOutline(e, data.lx, data.ly))
            mouseMove(e, p.x - 3, p.y + 3)
            mouseMove(e, p.x, p.y)
            compare(e.mouseMode, "RESIZE")
            compare(e.mouseLoc, data.loc)
            compare(cursorOf(e), data.cursor)
            verify(Qt.colorEqual(findChild(e, "outerRect").border.color, "white"), "white while resizing")
            mousePress(e, p.x, p.y)
            mouseMove(e, p.x + data.dx, p.y + data.dy)
            var dist = Math.sqrt(data.dx * data.dx + data.dy * data.dy)
            fuzzyCompare(last("sizeChanged"), 0.4 + (data.grows ? 2 : -2) * dist / 500, 1e-6)
            mouseRelease(e, p.x + data.dx, p.y + data.dy)
        }

        function test_resize_floor() {
            var e = ellipse({})
            var p = rounded(onOutline(e, 100 / Math.SQRT2, -100 / Math.SQRT2))
            mouseMove(e, p.x - 3, p.y + 3)
            mouseMove(e, p.x, p.y)
            mousePress(e, p.x, p.y)
            var x0 = p.x, y0 = p.y
            mouseMove(e, x0 - 60, y0 + 60)
            fuzzyCompare(last("sizeChanged"), 0.4 - 2 * Math.sqrt(7200) / 500, 1e-6)
            var n = count("sizeChanged")
            mouseMove(e, x0 - 70, y0 + 70)
            compare(count("sizeChanged"), n, "below the floor (5 % of the diagonal) nothing is emitted")
            mouseMove(e, x0 - 50, y0 + 50)
            compare(count("sizeChanged"), n + 1, "above it again the reports resume")
            mouseRelease(e, x0 - 50, y0 + 50)
        }

        function test_stretch_handles_follow_the_pointer_data() {
            return [
                { tag: "right", side: "RIGHT", lx: 100, ly: 0, ax: 1, ay: 0, key: "xScaleChanged", start: 1.5 },
                { tag: "left", side: "LEFT", lx: -100, ly: 0, ax: -1, ay: 0, key: "xScaleChanged", start: 1.5 },
                { tag: "top", side: "TOP", lx: 0, ly: -100, ax: 0, ay: -1, key: "yScaleChanged", start: 0.75 },
                { tag: "bottom", side: "BOTTOM", lx: 0, ly: 100, ax: 0, ay: 1, key: "yScaleChanged", start: 0.75 },
                { tag: "right, turned 45 degrees", side: "RIGHT", lx: 100, ly: 0, ax: 1, ay: 0, key: "xScaleChanged", start: 1.5, rotate: 0.5 },
                { tag: "bottom, turned -45 degrees", side: "BOTTOM", lx: 0, ly: 100, ax: 0, ay: 1, key: "yScaleChanged", start: 0.75, rotate: -0.5 }
            ]
        }

        // Outward by 40 units along the handle's own axis, then far inward.
        function test_stretch_handles_follow_the_pointer(data) {
            var e = ellipse({ pXScale: 1.5, pYScale: 0.75, pRotate: data.rotate || 0 })
            var p = onOutline(e, data.lx, data.ly)
            var a = Math.PI / 2 * e.pRotate
            var ux = Math.cos(a) * data.ax + Math.sin(a) * data.ay
            var uy = -Math.sin(a) * data.ax + Math.cos(a) * data.ay
            var x0 = Math.round(p.x), y0 = Math.round(p.y)
            mouseMove(e, x0, y0)
            mousePress(e, x0, y0)
            compare(e.mouseMode, "SCALE")
            compare(e.mouseLoc, data.side)
            mouseMove(e, x0 + 40 * ux, y0 + 40 * uy)
            fuzzyCompare(last(data.key), data.start + 2 * 40 / 200, 0.02)
            mouseMove(e, x0 - 200 * ux, y0 - 200 * uy)
            compare(last(data.key), 0.05, "the floor")
            mouseRelease(e, x0, y0)
            compare(count(data.key === "xScaleChanged" ? "yScaleChanged" : "xScaleChanged"), 0)
        }

        function test_rotation_data() {
            return [
                { tag: "left of the centre", x: 50, y: 150, result: 1, cursor: "rotate_left" },
                { tag: "right of the centre", x: 350, y: 150, result: 1, cursor: "rotate_right" },
                { tag: "below the centre", x: 200, y: 290, result: 0, cursor: "rotate_bottom" },
                { tag: "on the centre", x: 200, y: 150, result: 0, cursor: "rotate_bottom" },
                { tag: "upper left", x: 100, y: 50, result: 0.5, cursor: "rotate_top" }
            ]
        }

        // Drags started on the top zone.
        function test_rotation(data) {
            var e = ellipse({})
            var zone = findChild(e, "topRotateRect")
            mouseMove(zone, zone.width / 2, zone.height / 2)
            compare(cursorOf(e), "rotate_top")
            mousePress(zone, zone.width / 2, zone.height / 2)
            compare(e.mouseMode, "ROTATE")
            mouseMove(e, data.x, data.y)
            fuzzyCompare(last("rotateChanged"), data.result, 1e-9)
            compare(cursorOf(e), data.cursor, "the cursor follows the pointer round the centre")
            mouseRelease(e, data.x, data.y)
        }

        function test_zone_cursors_data() {
            return [
                { tag: "right zone at -0.5", zone: "rightRotateRect", rotate: -0.5, cursor: "rotate_bottom" },
                { tag: "right zone at 0.5", zone: "rightRotateRect", rotate: 0.5, cursor: "rotate_right" },
                { tag: "top zone at 0.5", zone: "topRotateRect", rotate: 0.5, cursor: "rotate_top" },
                { tag: "left zone at 1", zone: "leftRotateRect", rotate: 1, cursor: "rotate_bottom" }
            ]
        }

        function test_zone_cursors(data) {
            var e = ellipse({ pRotate: data.rotate })
            var zone = findChild(e, data.zone)
            mouseMove(zone, zone.width / 2, zone.height / 2)
            compare(cursorOf(e), data.cursor)
        }

        function test_inputs_draw_the_outline() {
            var e = ellipse({ pCenter: Qt.point(0.25, 0.5), pXScale: 2, pRotate: 1, imScale: 2 })
            var outline = findChild(e, "outerRect")
            compare(outline.width, 200)
            var c = outline.mapToItem(e, outline.width / 2, outline.height / 2)
            fuzzyCompare(c.x, 100, 1e-6)
            fuzzyCompare(c.y, 150, 1e-6)
            // Stretched along its own x, then turned a quarter: tall on screen.
            var top = outline.mapToItem(e, outline.width, outline.height / 2)
            fuzzyCompare(top.x, 100, 1e-6)
            fuzzyCompare(top.y, 150 - 200, 1e-6)
            compare(findChild(e, "centerRect").width, 16, "32 screen pixels at zoom 2")
            compare(outline.border.width, 0.5)
        }

        function painting() {
            loader.setSource("qrc:/TControls/PmMaskTEOverlay.qml")
            var o = loader.item
            spyOn(o, ["pressed", "positionChanged", "released"])
            verify(FrameWait.waitForRendering(o), "a frame drawn")
            return o
        }

        function test_painting_overlay_reports_strokes() {
            var o = painting()
            mouseMove(o, 10, 10)
            mouseMove(o, 50, 50)
            compare(count("positionChanged"), 0, "hovering reports nothing")
            mousePress(o, 100, 150)
            compare(last("pressed"), Qt.point(0.25, 0.5))
            mouseMove(o, 200, 150)
            compare(last("positionChanged"), Qt.point(0.5, 0.5))
            mouseMove(o, 460, 150)
            compare(count("positionChanged"), 1, "nothing while outside")
            mouseMove(o, 300, 150)
            compare(count("positionChanged"), 2, "and again inside")
            mouseRelease(o, 480, 150)
            compare(last("released"), Qt.point(1.2, 0.5))
            mousePress(o, 100, 100, Qt.RightButton)
            compare(count("pressed"), 1, "the right button paints nothing")
            mouseRelease(o, 100, 100, Qt.RightButton)
        }

        function test_painting_cursor() {
            var o = painting()
            o.maskRadius = 10
            o.zoom = 2
            o.maskHardness = 0.5
            var cursor = findChild(o, "maCursorArea")
            mouseMove(o, 100, 100)
            compare(MaskingTestTools.cursorName(cursor), "brush")
            compare(MaskingTestTools.cursorSide(cursor), 42, "radius 10 at zoom 2: 40 pixels across")
            o.zoom = 4
            compare(MaskingTestTools.cursorSide(cursor), 42, "a zoom alone waits for the next entry")
            o.maskRadius = 5
            compare(MaskingTestTools.cursorSide(cursor), 42, "the new radius at the new zoom")
            mouseMove(root, 790, 590)
            o.maskRadius = 30
            compare(MaskingTestTools.cursorSide(cursor), 42, "outside: nothing renewed")
            mouseMove(o, 100, 100)
            compare(MaskingTestTools.cursorSide(cursor), 242)
        }

        function test_selection_overlay_reports_the_centre_data() {
            return [
                { tag: "zoom 1", zoom: 1, x: 0, y: 0 },
                { tag: "zoom 2, panned", zoom: 2, x: -60, y: -40 },
                { tag: "zoom 0.5, panned", zoom: 0.5, x: 120, y: 70 }
            ]
        }

        function test_selection_overlay_reports_the_centre(data) {
            view.scale = data.zoom
            view.x = data.x
            view.y = data.y
            viewLoader.setSource("qrc:/TControls/PmSelectionOverlay.qml")
            var o = viewLoader.item
            spyOn(o, ["pressed", "positionChanged", "released"])
            verify(FrameWait.waitForRendering(o), "a frame drawn")
            mouseMove(o, o.width / 2 + 5, o.height / 2)
            compare(count("positionChanged"), 0, "silent on hover")
            mousePress(o, o.width / 2, o.height / 2, Qt.RightButton)
            mouseRelease(o, o.width / 2, o.height / 2, Qt.RightButton)
            compare(count("pressed") + count("released"), 0, "the right button is not reported")
            mousePress(o, o.width / 2, o.height / 2)
            compare(last("pressed"), Qt.point(0.5, 0.5))
            mouseRelease(o, o.width / 2, o.height / 2)
            compare(last("released"), Qt.point(0.5, 0.5))
            view.scale = 1
            view.x = 0
            view.y = 0
        }

        function test_a_zoomed_move_follows_the_pointer_in_image_pixels_data() {
            return [{ tag: "zoom 2", zoom: 2 }, { tag: "zoom 0.5", zoom: 0.5 }]
        }

        // 40 x 20 screen pixels are 40 / zoom x 20 / zoom image pixels.
        function test_a_zoomed_move_follows_the_pointer_in_image_pixels(data) {
            view.scale = data.zoom
            viewLoader.setSource("qrc:/TControls/PmEllipseOverlay.qml")
            var e = viewLoader.item
            e.imSize = Qt.size(200, 160)
            e.imScale = data.zoom
            spyOn(e, ["positionChanged"])
            verify(FrameWait.waitForRendering(e), "a frame drawn")
            var c = e.mapToItem(root, 100, 80)
            mouseMove(root, c.x, c.y)
            mousePress(root, c.x, c.y)
            mouseMove(root, c.x + 40, c.y + 20)
            mouseRelease(root, c.x + 40, c.y + 20)
            fuzzyCompare(last("positionChanged").x * 200, 100 + 40 / data.zoom, 1)
            fuzzyCompare(last("positionChanged").y * 160, 80 + 20 / data.zoom, 1)
            view.scale = 1
        }

        function test_the_twin_overlay_is_the_same() {
            viewLoader.setSource("qrc:/TControls/PmSelectionTNOverlay.qml")
            verify(viewLoader.item.pressed !== undefined)
            verify(viewLoader.item.released !== undefined)
        }
    }
}
