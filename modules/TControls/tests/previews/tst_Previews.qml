import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import PreviewsTest 1.0
import ZvQmlTest 1.0

// The preview host and its five view modes with the real image server: a
// stand-in effect draws a generated before image (blue) and after image (red)
// into the views the host registered; a stand-in module allows zoom up to 4.
Item {
    id: top
    width: 1000
    height: 700

    // Names the host and the views read from the creating context.
    property real fontSizeStd: 11
    property QtObject moduleLoader: QtObject { property var item: null }
    property QtObject tAppDelegate: QtObject { property int editorMode: 0 }
    property QtObject tMessageDialog: QtObject { function dragDropImageChanged(url) {} }
    property QtObject globalActions: QtObject { function openAsking(url) {} }

    readonly property int imageWidth: 2400
    readonly property int imageHeight: 1600

    property QtObject teffect: QtObject {
        property int inputPreviewerUid: 0
        property int previewerUid: 0
        property int previewCount: 0
        property real beforeScale: 1.0
        property real afterScale: 1.0
        function procPreview(b) {
            previewCount++
            PreviewsTest.drawPattern(inputPreviewerUid, imageWidth, imageHeight, beforeScale, false)
            PreviewsTest.drawPattern(previewerUid, imageWidth, imageHeight, afterScale, true)
        }
    }
    property QtObject standInModule: QtObject {
        property real maxScale: 4.0
        property string staticOverlaySource: ""
    }

    TImpServer { id: server }

    TEModBaseImageView {
        id: host
        width: 800
        height: 600
        color: "black"
        module: standInModule
        state: ""
    }

    SignalSpy { id: willChangeSpy; target: host; signalName: "viewModeWillChange" }
    SignalSpy { id: changedSpy; target: host; signalName: "viewModeChanged" }

TestCase {
    id: testCase
    name: "Previews"
    when: windowShown

    property var vm: host.view.item

    function initTestCase() {
        tryCompare(server, "isReady", true, 10000)
        host.drawImage(Qt.size(imageWidth, imageHeight))
    }

    // A fresh instance of the mode with both images drawn and fitted.
    function loadMode(mode) {
        host.state = ""
        host.setSplitViewMode(mode)
        tryVerify(function() {
            return host.view.item && host.view.item.procView.width > 0 && host.view.item.origView.width > 0
        }, 10000)
        tryVerify(function() { return Math.abs(host.view.item.zoom - host.view.item.fitScale) < 1e-9 })
        verify(FrameWait.waitForFrame(host), "the scene drawn")
        return host.view.item
    }
    function child(name) {
        var c = findChild(vm, name)
        verify(c, "no item " + name)
        return c
    }
    // The image's rectangle on the host, from a view's corners.
    function screenRect(view) {
        var tl = view.mapToItem(host, 0, 0)
        var br = view.mapToItem(host, view.width, view.height)
        return Qt.rect(tl.x, tl.y, br.x - tl.x, br.y - tl.y)
    }
    // "before" (blue), "after" (red) or "" by majority around a point, so
    // the grid lines of the pattern do not decide.
    function kindAt(img, x, y) {
        var before = 0, after = 0
        for (var dx = -6; dx <= 6; dx += 3) {
            for (var dy = -6; dy <= 6; dy += 3) {
                var r = img.red(x + dx, y + dy), b = img.blue(x + dx, y + dy)
                if (b > r + 80) before++
                else if (r > b + 80) after++
            }
        }
        return before > after ? "before" : (after > before ? "after" : "")
    }
    function screenshot(tag) {
        verify(FrameWait.waitForFrame(host), "the scene drawn")
        var img = grabImage(host)
        img.save(PreviewsTest.artefactDir + "/previews-" + tag + ".png")
        return img
    }
    function fuzzy(actual, expected, eps, msg) {
        verify(Math.abs(actual - expected) <= eps, msg + ": " + actual + " vs " + expected)
    }

    function init() {
        teffect.beforeScale = 1.0
        teffect.afterScale = 1.0
        host.width = 800
        host.height = 600
    }

    // At 100 % each image pixel lands on one screen pixel, also where the
    // area and the image differ in size by an odd number of pixels.
    function test_wholePixelsAt100_data() {
        return [
            { tag: "single.view.overlap" },
            { tag: "single.view.overlap.split.horizontal" },
            { tag: "single.view.overlap.split.vertical" }
        ]
    }
    function test_wholePixelsAt100(row) {
        host.width = 801
        host.height = 601
        var v = loadMode(row.tag)
        v.zoom100()
        verify(FrameWait.waitForRendering(host), "a frame drawn")
        var views = [v.origView, v.procView]
        for (var i = 0; i < views.length; ++i) {
            var r = screenRect(views[i])
            compare(r.x, Math.round(r.x), views[i].objectName + " x")
            compare(r.y, Math.round(r.y), views[i].objectName + " y")
            compare(r.width, imageWidth, views[i].objectName + " width")
        }
    }

    // Each mode fits and centres the image and shows before and after where
    // its Part puts them; the two views stay in register (same green ramp).
    function test_modes_data() {
        return [
            { tag: "single.view.overlap", fit: 1 / 3, before: [], after: [400, 300] },
            { tag: "single.view.overlap.split.horizontal", fit: 1 / 3, before: [300, 300], after: [500, 300] },
            { tag: "single.view.overlap.split.vertical", fit: 1 / 3, before: [400, 200], after: [400, 400] },
            { tag: "split.view.horizontal", fit: 400 / 2400, before: [200, 300], after: [600, 300] },
            { tag: "split.view.vertical", fit: 300 / 1600, before: [400, 150], after: [400, 450] }
        ]
    }
    function test_modes(row) {
        var v = loadMode(row.tag)
        fuzzy(v.fitScale, row.fit, 1e-3, "fitScale")
        fuzzy(v.zoom, v.fitScale, 1e-9, "zoom is the fit")
        compare(v.maxScale, 4)
        fuzzy(host.zoom, v.zoom, 1e-9, "host follows the view's zoom")

        // Fit centres: each image in the middle of its pane (to the half pixel
        // its whole-pixel placement allows), at the fit size.
        var views = [v.origView, v.procView]
        var panes = [v.beforePane, v.afterPane]
        for (var i = 0; i < 2; ++i) {
            var r = screenRect(views[i])
            var c = panes[i].mapToItem(host, panes[i].width / 2, panes[i].height / 2)
            fuzzy(r.x + r.width / 2, c.x, 0.501, "centred x")
            fuzzy(r.y + r.height / 2, c.y, 0.501, "centred y")
            fuzzy(r.width, imageWidth * v.fitScale, 0.5, "fitted width")
        }

        var img = screenshot(row.tag)
        compare(kindAt(img, row.after[0], row.after[1]), "after")
        if (row.before.length > 0) {
            compare(kindAt(img, row.before[0], row.before[1]), "before")
            // Same image point in both panes, or on both sides of a line at
            // the same x, carries the same green.
            if (row.tag.indexOf("split.view") === 0)
                fuzzy(img.green(row.before[0], row.before[1]), img.green(row.after[0], row.after[1]), 12, "in register")
        } else {
            // The overlapped mode shows the before image while pressed.
            var area = child("procMouseArea")
            mousePress(area, 400, 300)
            var pressed = screenshot(row.tag + "-pressed")
            compare(kindAt(pressed, 400, 300), "before")
            verify(child("badge").visible)
            mouseRelease(area, 400, 300)
            verify(v.showAfter)
        }
    }

    function test_zoomLimits() {
        var v = loadMode("single.view.overlap")
        var fit = v.fitScale
        v.setZoom(10)
        compare(v.zoom, 4)
        v.setZoom(2)
        v.originCenter = Qt.vector3d(100, 100, 0)
        v.setZoom(0.01)
        compare(v.zoom, fit)
        compare(v.originCenter, Qt.vector3d(imageWidth / 2, imageHeight / 2, 0))
        v.zoom100()
        compare(v.zoom, 1)
        v.zoomIn()
        fuzzy(v.zoom, 1.1, 1e-9, "zoom in")
        v.zoomOut()
        fuzzy(v.zoom, 0.99, 1e-9, "zoom out is multiplicative")
        host.zoomFit()
        compare(v.zoom, fit)
        var r = screenRect(v.procView)
        fuzzy(r.x + r.width / 2, 400, 0.5, "zoomFit centres")
        for (var i = 0; i < 40; ++i)
            host.zoomOut()
        compare(host.zoom, host.minScale)
        compare(host.minScale, fit)
    }

    // Drags in strokes across the area until nothing moves any more; the
    // last step that would pass the edge stops exactly at it.
    function dragToEdge(area, dx, dy) {
        var v = vm
        var len = Math.floor(Math.min(area.width, area.height) * 0.8)
        var cx = area.width / 2 - dx * len / 2, cy = area.height / 2 - dy * len / 2
        for (var stroke = 0; stroke < 100; ++stroke) {
            var before = Qt.point(v.procView.x, v.procView.y)
            mousePress(area, cx, cy)
            for (var s = 1; s <= 8; ++s)
                mouseMove(area, cx + dx * len / 8 * s, cy + dy * len / 8 * s)
            mouseRelease(area, cx + dx * len, cy + dy * len)
            if (v.procView.x === before.x && v.procView.y === before.y)
                return
        }
        fail("the pan never stopped")
    }
    function edgesOf(area, pane, view) {
        var tl = vm.toUnits(area, view, 0, 0)
        var br = vm.toUnits(area, view, pane.width, pane.height)
        return { left: tl.x, top: tl.y, right: br.x, bottom: br.y }
    }
    function test_panEdges_data() {
        var rows = []
        var modes = ["single.view.overlap", "split.view.vertical", "split.view.horizontal"]
        var zooms = [0.5, 1, 4]
        for (var m = 0; m < modes.length; ++m)
            for (var z = 0; z < zooms.length; ++z)
                rows.push({ tag: modes[m] + " zoom " + zooms[z], mode: modes[m], zoom: zooms[z] })
        return rows
    }
    function test_panEdges(row) {
        var v = loadMode(row.mode)
        v.setZoom(row.zoom)
        compare(v.zoom, row.zoom)
        var split = row.mode.indexOf("split.view") === 0
        // In the split modes the before pane pans too, moving both images.
        var area = child(split ? "origMouseArea" : "procMouseArea")
        var pane = v.beforePane
        var view = v.origView
        var eps = 1e-6 / row.zoom + 1e-6

        dragToEdge(area, 1, 1)
        var e = edgesOf(area, pane, view)
        fuzzy(e.left, 0, eps, "left edge")
        fuzzy(e.top, 0, eps, "top edge")
        dragToEdge(area, -1, -1)
        e = edgesOf(area, pane, view)
        fuzzy(e.right, imageWidth, 1e-3, "right edge")
        fuzzy(e.bottom, imageHeight, 1e-3, "bottom edge")
        // Both views moved together.
        compare(v.origView.x, v.procView.x)
        compare(v.origView.y, v.procView.y)
        if (split) {
            var other = edgesOf(child("procMouseArea"), v.afterPane, v.procView)
            fuzzy(other.left, e.left, 1e-3, "after pane shows the same region x")
            fuzzy(other.top, e.top, 1e-3, "after pane shows the same region y")
        }
    }

    function test_wheelKeepsPointUnderCursor() {
        var v = loadMode("single.view.overlap")
        var area = child("procMouseArea")
        var p0 = v.toUnits(area, v.procView, 300, 250)
        mouseWheel(area, 300, 250, 0, 120)
        fuzzy(v.zoom, v.fitScale * 1.1, 1e-9, "one notch in")
        var p1 = v.toUnits(area, v.procView, 300, 250)
        fuzzy(p1.x, p0.x, 1e-3, "point stays x")
        fuzzy(p1.y, p0.y, 1e-3, "point stays y")
        // Over the dark surround (above the fitted image) nothing changes.
        v.zoomFit()
        mouseWheel(area, 400, 5, 0, 120)
        compare(v.zoom, v.fitScale)
    }

    function test_splitLine_data() {
        return [
            { tag: "split.horizontal", mode: "single.view.overlap.split.horizontal", axis: "x" },
            { tag: "split.vertical", mode: "single.view.overlap.split.vertical", axis: "y" }
        ]
    }
    function test_splitLine(row) {
        var v = loadMode(row.mode)
        var line = child("splitLine")
        var effect = child("splitBeforeAfterEffect")
        var horizontal = row.axis === "x"
        verify(line.visible)
        fuzzy(effect.dividerValue, 0.5, 0.01, "divider in the middle")

        // Drag the line back along its axis (the mouse in the view's
        // coordinates: the line moves under it).
        var start = horizontal ? line.x : line.y
        var px = horizontal ? line.x + 2 : 400, py = horizontal ? 300 : line.y + 2
        mousePress(v, px, py)
        for (var s = 1; s <= 10; ++s)
            mouseMove(v, px - (horizontal ? 15 * s : 0), py - (horizontal ? 0 : 15 * s))
        mouseRelease(v, px - (horizontal ? 150 : 0), py - (horizontal ? 0 : 150))
        var pos = horizontal ? line.x : line.y
        // The drag starts with the first step past the platform's threshold.
        fuzzy(pos, start - 135, 1, "line moved")
        var img = screenshot(row.tag + "-moved")
        var at = function(d) { return horizontal ? [pos + 2 + d, 300] : [400, pos + 2 + d] }
        compare(kindAt(img, at(-25)[0], at(-25)[1]), "before")
        compare(kindAt(img, at(25)[0], at(25)[1]), "after")

        // A zoom from outside and a pan keep the boundary under the line.
        host.zoom100()
        var area = child("procMouseArea")
        mousePress(area, 400, 300)
        mouseMove(area, 430, 320)
        mouseRelease(area, 430, 320)
        img = screenshot(row.tag + "-zoomed")
        compare(kindAt(img, at(-12)[0], at(-12)[1]), "before")
        compare(kindAt(img, at(12)[0], at(12)[1]), "after")

        // The line stays inside the view.
        px = horizontal ? line.x + 2 : 400
        py = horizontal ? 300 : line.y + 2
        mousePress(v, px, py)
        for (s = 1; s <= 10; ++s)
            mouseMove(v, px + (horizontal ? 100 * s : 0), py + (horizontal ? 0 : 100 * s))
        mouseRelease(v, px + (horizontal ? 1000 : 0), py + (horizontal ? 0 : 1000))
        compare(horizontal ? line.x : line.y, (horizontal ? v.width : v.height) - 4)
    }

    function navFrameMatches(v) {
        var navRect = child("navRect")
        var navImage = child("navImage")
        var upp = v.unitsOf(v.origView).width / navImage.width
        var uppY = v.unitsOf(v.origView).height / navImage.height
        fuzzy(navRect.x, v.procRect.x / upp, 1e-3, "frame x follows")
        fuzzy(navRect.y, v.procRect.y / uppY, 1e-3, "frame y follows")
        fuzzy(navRect.width, v.procRect.width / upp, 1e-3, "frame width follows")
        fuzzy(navRect.height, v.procRect.height / uppY, 1e-3, "frame height follows")
    }
    function test_navigator() {
        var v = loadMode("single.view.overlap")
        var navWindow = child("navWindow")
        var navButton = child("navButton")
        verify(!navWindow.visible)
        verify(!navButton.visible)
        v.setZoom(1)
        verify(navWindow.visible)
        verify(navButton.visible)
        compare(navWindow.width, imageWidth * v.navScale + 20)
        compare(navWindow.x, v.width - navWindow.width)
        compare(navButton.state, "topRight")
        fuzzy(v.procRect.width, 800, 1e-3, "visible width at zoom 1")
        fuzzy(v.procRect.x, 800, 1e-3, "visible area centred")
        navFrameMatches(v)
        v.zoomIn()
        fuzzy(v.procRect.width, 800 / 1.1, 1e-3, "visible width after a zoom step")
        navFrameMatches(v)

        // A pan in the view moves the frame.
        var area = child("procMouseArea")
        mousePress(area, 400, 300)
        mouseMove(area, 380, 290)
        mouseMove(area, 300, 250)
        mouseRelease(area, 300, 250)
        navFrameMatches(v)

        // Dragging the frame pans the view by its travel scaled to the image.
        var navRect = child("navRect")
        var x0 = navRect.x, y0 = navRect.y
        var rect0 = v.procRect
        var upp = v.unitsOf(v.origView).width / child("navImage").width
        var uppY = v.unitsOf(v.origView).height / child("navImage").height
        // The mouse in the view's coordinates: the frame moves under it.
        var p = navRect.mapToItem(v, 10, 10)
        mousePress(v, p.x, p.y)
        for (var s = 1; s <= 10; ++s)
            mouseMove(v, p.x - 3 * s, p.y - 2 * s)
        mouseRelease(v, p.x - 30, p.y - 20)
        // The drag starts past the platform's threshold, so the frame travels
        // a little less than the pointer; the view follows the frame.
        verify(navRect.x < x0 - 10 && navRect.y < y0 - 5, "frame dragged")
        fuzzy(v.procRect.x - rect0.x, (navRect.x - x0) * upp, 1e-3, "view moved by the scaled travel x")
        fuzzy(v.procRect.y - rect0.y, (navRect.y - y0) * uppY, 1e-3, "view moved by the scaled travel y")
        navFrameMatches(v)

        // The button hides and shows the window.
        mouseClick(navButton)
        verify(!navWindow.visible)
        compare(child("navText").text, "+")
        mouseClick(navButton)
        verify(navWindow.visible)
        compare(child("navText").text, "-")
    }

    // A resize from small to large in one step: the limits come from the new
    // size, so the zoom is raised to the new fit and nothing still offers Fit,
    // Zoom Out or the navigator of a zoomed-in view.
    function test_resizeFitsTheNewSize_data() {
        return [
            { tag: "single.view.overlap", fit: Math.min(1920 / 2400, 1080 / 1600) },
            { tag: "split.view.horizontal", fit: Math.min(960 / 2400, 1080 / 1600) },
            { tag: "split.view.vertical", fit: Math.min(1920 / 2400, 540 / 1600) }
        ]
    }
    function test_resizeFitsTheNewSize(row) {
        host.width = 500
        host.height = 350
        var v = loadMode(row.tag)
        host.width = 1920
        host.height = 1080
        fuzzy(v.fitScale, row.fit, 1e-9, "fitScale")
        fuzzy(host.minScale, row.fit, 1e-9, "minScale")
        fuzzy(host.zoom, row.fit, 1e-9, "zoom raised to the new fit")
        verify(!(host.zoom > host.minScale), "Zoom Out offered")
        verify(host.zoom === host.fitScale, "Fit offered")
        verify(!child("navButton").visible, "navigator button shown")
        verify(!child("navWindow").visible, "navigator shown")
        var r = screenRect(v.procView)
        var c = v.afterPane.mapToItem(host, v.afterPane.width / 2, v.afterPane.height / 2)
        fuzzy(r.x + r.width / 2, c.x, 0.501, "centred x")
        fuzzy(r.y + r.height / 2, c.y, 0.501, "centred y")
    }

    // The split stays in the middle: a pane resized by the split view is
    // set back to half the root at once.
    function test_splitStaysHalf_data() {
        return [
            { tag: "split.view.vertical", prop: "height", half: 300 },
            { tag: "split.view.horizontal", prop: "width", half: 400 }
        ]
    }
    function test_splitStaysHalf(row) {
        var v = loadMode(row.tag)
        var pane = child("contentarea")
        pane[row.prop] = 120
        compare(pane[row.prop], row.half)
    }

    // A drag of the split view's handle with the mouse is undone too: the
    // before pane stays half, first, and the images stay put.
    function test_handleDragIsUndone(row) {
        var v = loadMode(row.tag)
        var before = child("contentarea"), after = child("contentarea2")
        var stacked = row.prop === "height"
        var viewBefore = screenRect(v.origView)
        var px = stacked ? 400 : before.width, py = stacked ? before.height : 300
        mousePress(v, px, py)
        for (var s = 1; s <= 10; ++s)
            mouseMove(v, px - (stacked ? 0 : 12 * s), py - (stacked ? 12 * s : 0))
        mouseRelease(v, px - (stacked ? 0 : 120), py - (stacked ? 120 : 0))
        compare(before[row.prop], row.half)
        verify(stacked ? after.y >= row.half : after.x >= row.half, "the after pane second")
        compare(screenRect(v.origView), viewBefore)
    }
    function test_handleDragIsUndone_data() {
        return test_splitStaysHalf_data()
    }

    // The corner button follows the quarter of the window's top-left corner.
    function test_navigatorCorner() {
        var v = loadMode("split.view.vertical")
        v.setZoom(1)
        var navWindow = child("navWindow")
        var navButton = child("navButton")
        compare(navButton.state, "topRight")
        navWindow.x = 10
        navWindow.y = 400
        compare(navButton.state, "bottomLeft")
        navWindow.x = v.width * 0.5
        navWindow.y = v.height * 0.5
        compare(navButton.state, "topLeft")
        compare(navButton.x, navWindow.x)
    }

    // A preview drawn at half resolution is fitted, placed and overlaid like
    // the full image, in register with a full-size before image.
    function test_reducedResolutionPreview() {
        teffect.afterScale = 0.5
        var v = loadMode("single.view.overlap")
        compare(v.procView.imageScale, 0.5)
        compare(v.procView.width, imageWidth / 2)
        fuzzy(v.fitScale, 1 / 3, 1e-9, "fit of the full image")
        v.setZoom(1.5)
        var a = v.origView.mapToItem(host, 1000, 700)
        var b = v.procView.mapToItem(host, 500, 350)
        fuzzy(a.x, b.x, 1e-3, "in register x")
        fuzzy(a.y, b.y, 1e-3, "in register y")
        var loader = v.previewOverlayLoader
        compare(loader.imageSize, Qt.size(imageWidth, imageHeight))
        compare(loader.zoom, v.zoom)
        fuzzy(loader.width, imageWidth, 1e-6, "loader in image units")
        var c = loader.mapToItem(host, 1000, 700)
        fuzzy(c.x, a.x, 1e-3, "overlay in place x")
        fuzzy(c.y, a.y, 1e-3, "overlay in place y")
        // An overlay unit spans zoom screen pixels.
        var d = loader.mapToItem(host, 1001, 700)
        fuzzy(d.x - c.x, v.zoom, 1e-6, "overlay scale")
        // The wheel keeps the image point under the cursor.
        var area = child("procMouseArea")
        var p0 = v.toUnits(area, v.procView, 300, 250)
        mouseWheel(area, 300, 250, 0, 120)
        var p1 = v.toUnits(area, v.procView, 300, 250)
        fuzzy(p1.x, p0.x, 1e-3, "wheel point stays x")
        fuzzy(p1.y, p0.y, 1e-3, "wheel point stays y")
        // The pan still stops at the image edge.
        dragToEdge(area, 1, 0)
        fuzzy(v.toUnits(area, v.procView, 0, 0).x, 0, 1e-6, "left edge")
        dragToEdge(area, -1, 0)
        fuzzy(v.toUnits(area, v.procView, area.width, 0).x, imageWidth, 1e-3, "right edge")
    }

    // A cleared view keeps its limits; the next image fits again.
    function test_clearAndRedraw() {
        var v = loadMode("single.view.overlap")
        var fit = v.fitScale
        v.setZoom(2)
        host.clearPreview()
        compare(v.procView.width, 0)
        compare(v.origView.width, 0)
        verify(!v.showAfter)
        compare(v.zoom, 2)
        compare(v.fitScale, fit)
        host.drawImage(Qt.size(imageWidth, imageHeight))
        verify(v.showAfter)
        tryVerify(function() { return v.procView.width > 0 && v.origView.width > 0 })
        tryCompare(v, "zoom", fit)
    }

    // The module's static overlay is loaded once per view, with the module
    // and both views.
    function test_staticOverlay() {
        standInModule.staticOverlaySource = Qt.resolvedUrl("StaticOverlayStub.qml")
        var v = loadMode("single.view.overlap.split.vertical")
        var loader = v.staticOverlayLoader
        verify(loader.item)
        compare(loader.item.modelFX, standInModule)
        compare(loader.item.origView, v.origView)
        compare(loader.item.procView, v.procView)
        var first = loader.item
        standInModule.staticOverlaySource = Qt.resolvedUrl("OverlayStub.qml")
        v.drawProcView(v.imageSize)
        compare(loader.item, first)
        standInModule.staticOverlaySource = ""
    }

    // A loaded overlay takes the mouse; claiming the loader stops panning.
    function test_overlayExcludesPan() {
        var v = loadMode("split.view.vertical")
        v.panningEnabled = true
        var loader = v.previewOverlayLoader
        loader.overlayUid = "__GlobalSpotSelection__"
        verify(!v.panningEnabled)
        loader.source = Qt.resolvedUrl("OverlayStub.qml")
        verify(!child("procMouseArea").visible)
        verify(!child("origMouseArea").visible)
        compare(loader.item.width, imageWidth)
        loader.overlayUid = ""
        verify(!v.panningEnabled)
        loader.source = ""
        verify(child("procMouseArea").visible)
        verify(child("origMouseArea").visible)
    }

    function test_hostModeSwitch() {
        var v = loadMode("single.view.overlap")
        v.setZoom(3)
        willChangeSpy.clear()
        changedSpy.clear()
        var previews = teffect.previewCount
        host.setSplitViewMode("split.view.vertical")
        compare(willChangeSpy.count, 1)
        tryCompare(changedSpy, "count", 1)
        compare(changedSpy.signalArguments[0][0], "split.view.vertical")
        v = host.view.item
        compare(teffect.inputPreviewerUid, v.inputViewerUid)
        compare(teffect.previewerUid, v.outputViewerUid)
        verify(teffect.inputPreviewerUid !== teffect.previewerUid)
        verify(teffect.previewCount > previews)
        tryVerify(function() { return v.procView.width > 0 })
        tryCompare(v, "zoom", v.fitScale)
        // The same mode again only announces the change.
        host.setSplitViewMode("split.view.vertical")
        compare(willChangeSpy.count, 2)
        compare(changedSpy.count, 1)
        compare(host.view.item, v)
        // showAfter is written only in the overlapped mode.
        host.setShowAfter(false)
        verify(v.showAfter)
        v = loadMode("single.view.overlap")
        host.setShowAfter(false)
        verify(!v.showAfter)
        host.setShowAfter(true)
    }

    // Views deleted right after an image reached them, while the render
    // thread may still draw them and report the hand-over done.
    function test_modeSwitchRightAfterDrawing() {
        var modes = ["single.view.overlap", "split.view.vertical", "single.view.overlap.split.horizontal"]
        for (var i = 0; i < 12; ++i) {
            host.setSplitViewMode(modes[i % modes.length])
            tryVerify(function() { return host.view.item && host.view.item.procView.width > 0 }, 10000)
        }
        var v = loadMode("single.view.overlap")
        var img = screenshot("switched")
        compare(kindAt(img, 400, 300), "after")
    }

    function test_hostLowRezDec_data() {
        return [
            { tag: "6000x4000 in 1200x800", im: Qt.size(6000, 4000), w: 1200, h: 800, dec: 3 },
            { tag: "3000x2000", im: Qt.size(3000, 2000), w: 1200, h: 800, dec: 1 },
            { tag: "12000x9000 in 2400x1500", im: Qt.size(12000, 9000), w: 2400, h: 1500, dec: 5 },
            { tag: "no host size", im: Qt.size(6000, 4000), w: 0, h: 0, dec: 1 },
            { tag: "no image", im: Qt.size(0, 0), w: 1200, h: 800, dec: 1 }
        ]
    }
    function test_hostLowRezDec(row) {
        compare(host.computeLowRezDec(row.im, row.w, row.h), row.dec)
        var v = loadMode("split.view.horizontal")
        compare(v.computeLowRezDec(row.im, row.w, row.h), row.dec)
    }

    function test_dropDisabledOutsideStandalone() {
        tAppDelegate.editorMode = 1
        compare(findChild(host, "imDropArea").enabled, false)
        tAppDelegate.editorMode = 0
    }

    function test_zoomSlider() {
        var v = loadMode("single.view.overlap")
        var slider = findChild(host, "zoomSlider")
        host.setZoomSliderVisible(true)
        verify(slider.visible)
        // A click on the groove, as the user sets it.
        mouseClick(slider, slider.width * 0.45, slider.height / 2)
        verify(slider.value > v.fitScale)
        fuzzy(v.zoom, slider.value, 1e-9, "the slider sets the zoom")
        host.zoomFit()
        fuzzy(slider.value, v.fitScale, 1e-9, "the slider follows the zoom")
        v.maxScale = v.minScale
        host.setZoomSliderVisible(true)
        verify(!slider.visible)
    }
}
}
