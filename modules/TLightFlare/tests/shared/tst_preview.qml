import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import LightFlareTest 1.0
import TLightFlare 1.0
import "qrc:/TLightFlare"
import ZvQmlTest 1.0

// The preview pane on the real image server: the fitted zoom, the low and
// full resolution band, zoom steps and before / after.
Item {
    id: root
    width: 900
    height: 700

    property real fontSizeStd: 11

    TImpServer { id: tNodeProcServer }

    Component {
        id: paneComponent
        TPanImagePreview { procServer: tNodeProcServer }
    }

    TestCase {
        name: "PreviewPane"
        when: windowShown && tNodeProcServer.isReady

        property var rootNode: tNodeProcServer.rootNode

        function pane(width, height) {
            var made = createTemporaryObject(paneComponent, root, {width: width, height: height})
            verify(made !== null)
            return made
        }

        function init() {
            rootNode.procMode = TImproc.FULL
            rootNode.setInput(LightFlareTest.photo(400, 300))
        }

        function test_theFirstValidSizesFitTheImage() {
            var p = pane(500, 451)
            var view = p.imagePreview
            tryVerify(function () { return view.fitZoom > 0 })
            var expected = Math.min(view.width / 400, view.height / 300) * 0.95
            fuzzyCompare(view.fitZoom, expected, 1e-6)
            fuzzyCompare(rootNode.lowrezScale, expected, 1e-6)
            fuzzyCompare(view.zoom, expected, 1e-6, "fitted at once")
            view.zoom = 1
            p.width = 700
            fuzzyCompare(rootNode.lowrezScale, view.fitZoom, 1e-6, "a new size updates the fit")
            compare(view.zoom, 1, "and keeps the user's zoom")
        }

        function test_anEmptyCanvasOrViewChangesNothing_data() {
            return [{tag: "empty canvas", canvas: Qt.size(0, 0), view: Qt.size(500, 451)},
                    {tag: "zero-wide view", canvas: Qt.size(400, 300), view: Qt.size(0, 451)},
                    {tag: "zero-high view", canvas: Qt.size(400, 300), view: Qt.size(500, 51)}]
        }
        function test_anEmptyCanvasOrViewChangesNothing(data) {
            rootNode.setInput(data.canvas.width > 0 ? LightFlareTest.photo(data.canvas.width, data.canvas.height)
                                                    : LightFlareTest.emptyImage())
            rootNode.lowrezScale = 0.5
            var p = pane(data.view.width, data.view.height)
            verify(FrameWait.waitForFrame(p), "the pane laid out and drawn")
            compare(p.imagePreview.fitZoom, 0)
            compare(rootNode.lowrezScale, 0.5)
            compare(p.imagePreview.zoom, 0.5, "the view's own default")
        }

        // Zooms in turn from the fitted zoom f; the mode after each step.
        function test_lowAndFullResolutionBand_data() {
            return [
                {tag: "down from 1.25 f", steps: [1.25, 1.1, 1.0], modes: ["FULL", "LOWREZ", "LOWREZ"]},
                {tag: "back up inside the band", steps: [1.0, 1.25], modes: ["LOWREZ", "LOWREZ"]},
                {tag: "above 1.3 f", steps: [1.0, 1.25, 1.35], modes: ["LOWREZ", "LOWREZ", "FULL"]},
                {tag: "in the band from full", steps: [1.5, 1.25, 1.21], modes: ["FULL", "FULL", "FULL"]},
            ]
        }
        function test_lowAndFullResolutionBand(data) {
            var p = pane(500, 451)
            var view = p.imagePreview
            tryVerify(function () { return view.fitZoom > 0 })
            var f = rootNode.lowrezScale
            view.zoom = 1.5 * f
            rootNode.procMode = TImproc.FULL
            for (var i = 0; i < data.steps.length; ++i) {
                view.zoom = data.steps[i] * f
                compare(rootNode.procMode, data.modes[i] === "FULL" ? TImproc.FULL : TImproc.LOWREZ,
                        "at " + data.steps[i] + " f")
            }
        }

        function test_zoomSteps() {
            var p = pane(500, 451)
            var view = p.imagePreview
            tryVerify(function () { return view.fitZoom > 0 })
            view.zoom = view.maxZoom
            p.actZoomIn.trigger()
            compare(view.zoom, view.maxZoom)
            view.zoom = view.minZoom
            p.actZoomOut.trigger()
            compare(view.zoom, view.minZoom)
            p.actZoom100.trigger()
            compare(view.zoom, 1)
            p.actZoomIn.trigger()
            fuzzyCompare(view.zoom, 1.25, 1e-9)
            p.actZoomFit.trigger()
            compare(view.zoom, view.fitZoom)
        }

        function test_beforeShowsTheInput() {
            var p = pane(500, 451)
            var fbo = p.imagePreview.fboView
            p.actBefore.trigger()
            compare(fbo.fboId, "_input_")
            p.actBefore.trigger()
            compare(fbo.fboId, "_output_")
            p.actPan.trigger()
            verify(p.imagePreview.panningEnabled)
        }
    }
}
