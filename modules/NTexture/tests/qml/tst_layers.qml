import QtQuick 2.5
import QtTest 1.2
import TBase 1.0
import TControls 1.0
import TEClarity 1.0
import NTexture 1.0
import NTextureTest 1.0
import ZvQmlTest 1.0

// Overlay layers in a real effect under the real image server: a
// pass-through stub effect gets layers into its tree from presets and draws
// its preview into a view, which the test grabs.
Item {
    id: top
    width: 400
    height: 300

    TImpServer { id: server }
    TClarity { id: effect }
    TGLImageView { id: view }
    SignalSpy { id: done; target: effect; signalName: "procDone" }

    TestCase {
        name: "OverlayLayers"
        when: windowShown && server.isReady

        property var plain

        function initTestCase() {
            effect.previewerUid = view.uid
            effect.input = NTextureTest.photo()
            plain = show("plain")
        }

        function init() {
            effect.rootNode.clearChildren()
        }

        // The preview of the effect as the view shows it.
        function show(tag) {
            done.clear()
            var draws = NTextureTest.drawCount(view.uid)
            effect.procPreview()
            tryVerify(function () { return done.count > 0 }, 20000)
            tryVerify(function () { return NTextureTest.drawCount(view.uid) > draws }, 20000)
            tryCompare(view, "width", 320)
            verify(FrameWait.waitForFrame(view), "the scene drawn")
            var img = grabImage(view)
            img.save(NTextureTest.artefactDir + "/ntexture-" + tag + ".png")
            return img
        }

        function add(preset) {
            verify(effect.rootNode.insertPresetChild(effect.rootNode.childCount, preset), preset.className)
        }

        function luma(img, x, y) {
            return (img.red(x, y) + img.green(x, y) + img.blue(x, y)) / 3
        }

        // Mean luma of a 20 x 20 block.
        function blockLuma(img, x0, y0) {
            var sum = 0
            for (var y = y0; y < y0 + 20; y += 2)
                for (var x = x0; x < x0 + 20; x += 2)
                    sum += luma(img, x, y)
            return sum / 100
        }

        function test_vignetteDarkensTheCorners() {
            add({ className: "NTXLayerVignette", version: 20000, amount: 1.0 })
            var img = show("vignette")
            var corners = [[2, 2], [298, 2], [2, 218], [298, 218]]
            for (var i = 0; i < corners.length; ++i) {
                var c = corners[i]
                verify(blockLuma(img, c[0], c[1]) < 0.5 * blockLuma(plain, c[0], c[1]),
                       "corner " + c + ": " + blockLuma(img, c[0], c[1]) + " vs " + blockLuma(plain, c[0], c[1]))
            }
            verify(Math.abs(blockLuma(img, 150, 110) - blockLuma(plain, 150, 110)) < 3, "the centre keeps its colour")
        }

        function test_filmGrainAddsGrain() {
            add({ className: "NTXLayerFilmGrain", version: 20000, filmgrain_strength: 0.6, filmgrain_size: 2.0 })
            var img = show("filmgrain")
            var changed = 0, brighter = 0
            for (var y = 60; y < 180; y += 3) {
                for (var x = 80; x < 240; x += 3) {
                    var d = luma(img, x, y) - luma(plain, x, y)
                    if (Math.abs(d) > 3)
                        changed++
                    if (d > 3)
                        brighter++
                }
            }
            verify(changed > 600, "grain on most pixels: " + changed)
            verify(brighter > changed / 5 && brighter < changed * 4 / 5, "both brighter and darker grains: " + brighter)
        }

        // Mean (red, blue) of a 20 x 20 block.
        function blockRedBlue(img, x0, y0) {
            var r = 0, b = 0
            for (var y = y0; y < y0 + 20; y += 2)
                for (var x = x0; x < x0 + 20; x += 2) {
                    r += img.red(x, y)
                    b += img.blue(x, y)
                }
            return [r / 100, b / 100]
        }

        // The generated light leak enters warm from the left edge (Screen at
        // half opacity); the far right stays as it was.
        function test_lightLeakWarmsTheLeftEdge() {
            add({ className: "NTXLayerLightLeak", version: 20000 })
            var img = show("lightleak")
            var best = 0, before, after
            for (var y = 0; y <= 200; y += 40) {
                var b = blockRedBlue(plain, 2, y), a = blockRedBlue(img, 2, y)
                if (a[0] - b[0] > best) {
                    best = a[0] - b[0]
                    before = b
                    after = a
                }
            }
            verify(best > 20, "red rises at the edge: " + best)
            verify(after[0] - before[0] > 2 * (after[1] - before[1]), "warm, not white: " + before + " -> " + after)
            verify(Math.abs(blockLuma(img, 296, 100) - blockLuma(plain, 296, 100)) < 4, "the right side is untouched")
        }

        // The generated border darkens the edges by Multiply and leaves the middle.
        function test_borderFramesThePhoto() {
            add({ className: "NTXLayerBorder", version: 20000 })
            var img = show("border")
            verify(blockLuma(img, 0, 110) < 0.4 * blockLuma(plain, 0, 110), "dark frame at the left edge")
            verify(blockLuma(img, 150, 0) < 0.7 * blockLuma(plain, 150, 0), "dark frame at the top")
            verify(Math.abs(blockLuma(img, 150, 110) - blockLuma(plain, 150, 110)) < 6, "the middle keeps its colour")
        }

        function test_reorderingTwoLayersChangesThePicture() {
            add({ className: "NTXLayerColorOverlay", version: 20000, color: "#ff2000", opacity: 0.6 })
            add({ className: "NTXLayerPosterize", version: 20000, posterize_depth: 3, posterize_details: 1.0 })
            var overlayFirst = show("overlay-posterize")
            var moved = effect.rootNode.child(0).getPreset()
            effect.rootNode.removeChild(0)
            add(moved)
            compare(effect.rootNode.child(1).className, "NTXLayerColorOverlay")
            var posterizeFirst = show("posterize-overlay")
            var differing = 0
            for (var y = 10; y < 230; y += 4)
                for (var x = 10; x < 310; x += 4)
                    if (Math.abs(luma(overlayFirst, x, y) - luma(posterizeFirst, x, y)) > 8)
                        differing++
            verify(differing > 300, "another order, another picture: " + differing)
        }
    }
}
