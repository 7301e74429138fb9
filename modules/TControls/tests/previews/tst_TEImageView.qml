import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import PreviewsTest 1.0

// The simple effect view: zoom is the magnification of the full image at any
// delivered resolution; drag and wheel act only while panning is on.
Item {
    id: top
    width: 800
    height: 600

    TImpServer { id: server }

    TEImageView {
        id: view
        anchors.fill: parent
        color: "black"
    }

TestCase {
    name: "TEImageView"
    when: windowShown

    function initTestCase() {
        tryCompare(server, "isReady", true, 10000)
    }
    function init() {
        view.panningEnabled = false
        view.fitZoom = 0
        view.zoom = 1
        view.resetPannning()
    }
    function afterView() { return findChild(view, "imageview") }
    function beforeView() { return findChild(view, "imageview0") }
    function shownWidth(item) {
        return item.mapToItem(view, item.width, 0).x - item.mapToItem(view, 0, 0).x
    }

    function test_reducedResolutionShowsFullSize_data() {
        return [ { tag: "full", scale: 1.0 }, { tag: "half", scale: 0.5 } ]
    }
    function test_reducedResolutionShowsFullSize(row) {
        PreviewsTest.drawPattern(view.outputViewerUid, 512, 256, row.scale, true)
        PreviewsTest.drawPattern(view.inputViewerUid, 512, 256, 1.0, false)
        tryVerify(function() { return Math.abs(afterView().imageScale - row.scale) < 1e-6 && afterView().width === 512 * row.scale })
        tryCompare(beforeView(), "width", 512)
        fuzzy(shownWidth(afterView()), 512, "after")
        fuzzy(shownWidth(beforeView()), 512, "before")
        view.showAfter = false
        verify(!afterView().visible)
        view.showAfter = true
    }
    function fuzzy(a, b, msg) { verify(Math.abs(a - b) < 1e-3, msg + ": " + a + " vs " + b) }

    function test_panAndWheelOnlyWhilePanning() {
        mouseDrag(view, 400, 300, 100, 0)
        mouseWheel(view, 400, 300, 0, 120)
        compare(view.zoom, 1)
        compare(afterView().anchors.horizontalCenterOffset, 0)

        view.panningEnabled = true
        var panMA = findChild(view, "panMA")
        mousePress(panMA, 400, 300)
        mouseMove(panMA, 450, 300)
        mouseMove(panMA, 500, 300)
        mouseRelease(panMA, 500, 300)
        compare(afterView().anchors.horizontalCenterOffset, 100)
        compare(beforeView().anchors.horizontalCenterOffset, 100)

        mouseWheel(panMA, 400, 300, 0, 120)
        fuzzy(view.zoom, 1.1, "one notch up")
        view.zoom = 1
        mouseWheel(panMA, 400, 300, 0, -120)
        fuzzy(view.zoom, 1 / 1.1, "one notch down")
        view.zoom = 1.9
        mouseWheel(panMA, 400, 300, 0, 120)
        compare(view.zoom, 2)
        view.fitZoom = 0.4
        compare(view.zoom, 0.4)
        for (var i = 0; i < 30; ++i)
            mouseWheel(panMA, 400, 300, 0, -120)
        fuzzy(view.zoom, 0.1, "floor at a quarter of the fit")
        view.fitZoom = 0
        compare(view.zoom, 0.1)
    }

    function test_overlayAndPanningExclude() {
        view.previewOverlayLoader.source = Qt.resolvedUrl("OverlayStub.qml")
        view.previewOverlayLoader.overlayUid = "picker"
        view.panningEnabled = true
        compare(view.previewOverlayLoader.overlayUid, "")
        compare(view.previewOverlayLoader.item, null)
        view.previewOverlayLoader.overlayUid = "picker"
        verify(!view.panningEnabled)
    }

    function test_lowRezDec() {
        compare(view.computeLowRezDec(Qt.size(3000, 2000), 1200, 800), 1)
        compare(view.computeLowRezDec(Qt.size(12000, 9000), 2400, 1500), 5)
        compare(view.computeLowRezDec(Qt.size(6000, 4000), 0, 800), 1)
    }
}
}
