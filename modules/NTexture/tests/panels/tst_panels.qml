import QtQuick 2.6
import QtTest 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NBasic 1.0
import NTexture 1.0
import NodePanelsTest 1.0
import ZvQmlTest 1.0

// The overlay layers' panels on real layers of a recording effect's tree,
// opened as the node panel loader opens them: one table of rows per panel,
// each control writing exactly its key with one preview, commits as undo
// points, and values from elsewhere moving the rows without either.
Item {
    id: root
    width: 420
    height: 1600

    property real fontSizeStd: 11

    RecordingEffect { id: fx }

    // The preview's overlay loader, as the preview host offers it.
    Loader {
        id: overlayLoader
        property string uid: ""
        property string overlayUid: ""
        property size imageSize: Qt.size(600, 400)
        property int imageDec: 2
        property real imScale: 0.5
    }

    TestCase {
        name: "OverlayPanels"
        when: windowShown

        function open(className) {
            fx.rootNode.clearChildren()
            var node = fx.rootNode.insertChild(0, className)
            verify(node, className)
            var component = Qt.createComponent("qrc:/NTexture/" + className + "GUI.qml")
            compare(component.status, Component.Ready, component.errorString())
            var panel = createTemporaryObject(component, root,
                                              { tnode: node, teffect: fx, previewOverlayLoader: overlayLoader,
                                                width: root.width })
            verify(panel, className)
            verify(FrameWait.waitForRendering(panel), "a frame drawn")
            fx.clearRecord()
            return { panel: panel, node: node }
        }

        // The sliders of the layer section every panel carries below its own rows.
        readonly property var commonKeys: ["opacity", "selValueCOLOR", "selRangeCOLOR", "selValueLUM", "selRangeLUM",
                                           "selSize", "selTransition", "selAspect", "selRotate", "selColorAware",
                                           "selMin", "scale", "rotate"]

        // The panel's own sliders over node keys, in screen order.
        function sliders(panel) {
            var found = []
            var list = [panel]
            while (list.length > 0) {
                var item = list.shift()
                if (item.hasOwnProperty("key") && item.hasOwnProperty("minimumValue") && item.key !== ""
                        && commonKeys.indexOf(item.key) < 0)
                    found.push(item)
                for (var i = 0; i < item.children.length; ++i)
                    list.push(item.children[i])
            }
            return found.sort(function (a, b) { return a.mapToItem(root, 0, 0).y - b.mapToItem(root, 0, 0).y })
        }

        // Rows: [key, minimum, maximum, default ("node": the layer's own)].
        function test_rows_data() {
            var texture = [["grungy", -1, 1, 0], ["Sat", -1, 1, 0], ["CastStrength", 0, 1, 0], ["CastHue", 0, 1, 0]]
            return [
                { tag: "texture", className: "NTXLayerTexture", rows: texture },
                { tag: "border", className: "NTXLayerBorder", rows: texture },
                { tag: "double exposure", className: "NTXLayerDoubleExposure", rows: texture.slice(1) },
                { tag: "dust", className: "NTXLayerDirtyDust", rows: texture.slice(2) },
                { tag: "light leak", className: "NTXLayerLightLeak", rows: texture.slice(1) },
                { tag: "vignette", className: "NTXLayerVignette",
                  rows: [["amount", 0, 1, "node"], ["midpoint", 0, 1, "node"], ["transition", 0, 1, "node"],
                         ["roundness", 0, 1, "node"]] },
                { tag: "image layer", className: "NTextureLayer",
                  rows: [["size", 0, 2, 1], ["aspect", 0.5, 2, 1]] },
                { tag: "basic adjustment", className: "NTXLayerBasicAdjust",
                  rows: [["midtone", -1, 1, "node"], ["shadow", -1, 1, "node"], ["highlight", -1, 1, "node"],
                         ["details", -1, 1, "node"], ["saturation", -1, 1, "node"],
                         ["temperature", -1, 1, "node"], ["tint", -1, 1, "node"]] },
                { tag: "split tone", className: "NTXLayerDualTone",
                  rows: [["hlSat", 0, 1, 0], ["hlHue", 0, 1, 0], ["sdSat", 0, 1, 0], ["sdHue", 0, 1, 0.5],
                         ["hsMidp", -1, 1, 0]] },
                { tag: "posterize", className: "NTXLayerPosterize",
                  rows: [["posterize_depth", 2, 16, 5], ["posterize_details", 0, 1, 0.8]] },
                { tag: "diffusion", className: "NTXLayerDiffusion",
                  rows: [["diffusion_strength", 0, 1, 0], ["diffusion_softness", 0, 1, 0.25],
                         ["diffusion_blur", 0, 1, 0]] },
                { tag: "edge blur", className: "NTXLayerEdgeBlur",
                  rows: [["blurAmount", 0, 1, 0], ["transition", 0, 1, 0]] },
                { tag: "edge exposure", className: "NTXLayerEdgeExposure",
                  rows: [["edgeexposure_exposure_left", -1, 1, "node"], ["edgeexposure_size_left", 0, 1, "node"],
                         ["edgeexposure_transition_left", 0, 1, "node"], ["castStrength", 0, 1, "node"],
                         ["castHue", 0, 1, "node"]] },
                { tag: "film grain", className: "NTXLayerFilmGrain",
                  rows: [["filmgrain_size", 0, 8, 0], ["filmgrain_strength", 0, 1, 0],
                         ["filmgrain_randomizer", 0, 1, 0]] }
            ]
        }
        function test_rows(data) {
            var t = open(data.className)
            var keys = data.rows.map(function (r) { return r[0] })
            compare(sliders(t.panel).map(function (s) { return s.key }), keys, "the panel's own rows, in order")
            var shown = sliders(t.panel)
            for (var i = 0; i < data.rows.length; ++i) {
                var row = data.rows[i]
                var slider = shown[i]
                compare(slider.minimumValue, row[1], row[0] + " minimum")
                compare(slider.maximumValue, row[2], row[0] + " maximum")
                var expectedDefault = row[3] === "node" ? t.node.defaultValue(row[0]) : row[3]
                fuzzyCompare(slider.defaultValue, expectedDefault, 1e-6, row[0] + " default")

                var before = {}
                for (var j = 0; j < keys.length; ++j)
                    before[keys[j]] = t.node[keys[j]]
                var value = (row[1] + row[2]) / 2 + 0.125
                fx.clearRecord()
                slider.updateValue(value)
                fuzzyCompare(t.node[row[0]], value, 1e-6, row[0] + " written")
                for (j = 0; j < keys.length; ++j) {
                    if (keys[j] !== row[0])
                        compare(t.node[keys[j]], before[keys[j]], keys[j] + " untouched by " + row[0])
                }
                compare(fx.calls(), ["preview"], row[0] + ": one preview")
                slider.undoPoint()
                compare(fx.undoPoints(), 1, row[0] + ": the commit is one undo point")

                // A value from elsewhere (undo, preset) moves the row without a write.
                fx.clearRecord()
                t.node[row[0]] = before[row[0]]
                fuzzyCompare(slider.value, before[row[0]], 1e-6, row[0] + " follows the layer")
                compare(fx.calls(), [], row[0] + ": nothing written back")
            }
        }

        function test_releasedDragAddsOneUndoPoint() {
            var t = open("NTXLayerVignette")
            var groove = findChild(findChild(t.panel, "amount"), "slider")
            var y = groove.height / 2
            mousePress(groove, 2, y)
            for (var x = 2; x <= groove.width * 0.6; x += 10)
                mouseMove(groove, x, y)
            mouseRelease(groove, groove.width * 0.6, y)
            verify(fx.previews() >= 3, "a preview per step: " + fx.previews())
            compare(fx.undoPoints(), 1)
            verify(t.node.amount > 0.3, "dragged to " + t.node.amount)
        }

        function test_filmGrainLabelsResetToZero() {
            var t = open("NTXLayerFilmGrain")
            var size = findChild(t.panel, "filmgrain_size")
            compare(t.node.filmgrain_size, 2)
            mouseClick(findChild(size, "label"))
            compare(t.node.filmgrain_size, 0, "the panel's default, not the layer's 2")
            compare(fx.previews(), 1)
            mouseClick(findChild(findChild(t.panel, "filmgrain_strength"), "label"))
            compare(t.node.filmgrain_strength, 0)
        }

        function test_texturePickStoresATextureResource() {
            var t = open("NTXLayerBorder")
            var browser = findChild(t.panel, "textureBrowser")
            compare(browser.value, "6f225ce3-6e16-43e6-ae18-900ebb21698f")
            compare(browser.textureCategoryGroupUID, "LayerImageBorder")
            compare(browser.myTexturesName, "My Borders")
            compare(browser.overlayLoader, overlayLoader)
            verify(browser.updateOnHover)
            compare(browser._tnode, t.node)
            compare(browser._teffect, fx)
            browser.updateValue("9b3ec27e-a049-482e-a97c-64082c5b0c7d")
            compare(t.node.textureGuid.guid, "9b3ec27e-a049-482e-a97c-64082c5b0c7d")
            compare(t.node.textureGuid.type, "TextureEffectV1")
            compare(browser.value, "9b3ec27e-a049-482e-a97c-64082c5b0c7d", "the browser follows the layer")
            compare(fx.calls(), ["preview"])
            // The same texture again: an equal value, and still a preview.
            browser.updateValue("9b3ec27e-a049-482e-a97c-64082c5b0c7d")
            compare(fx.previews(), 2)
            browser.undoPoint()
            compare(fx.undoPoints(), 1)
        }

        function test_dustPanelHasTwoSliders() {
            var t = open("NTXLayerDirtyDust")
            compare(sliders(t.panel).length, 2)
            verify(!findChild(t.panel, "Sat"))
            verify(!findChild(t.panel, "grungy"))
        }

        function test_vignetteCentreAndColour() {
            var t = open("NTXLayerVignette")
            var picker = findChild(t.panel, "vignetteCenterPicker")
            compare(picker.value, Qt.point(0.5, 0.5))
            compare(picker.defaultValue, Qt.point(0.5, 0.5))
            compare(picker.overLayLoader, overlayLoader)
            picker.updateValue(Qt.point(0.3, 0.6))
            compare(t.node.vignetteLocation, Qt.point(0.3, 0.6))
            compare(fx.calls(), ["preview"])
            picker.undoPoint()
            compare(fx.undoPoints(), 1)

            var colour = findChild(t.panel, "color")
            colour.updateValue("#ff0000")
            compare(t.node.color, "#ff0000")
            compare(fx.previews(), 2)
        }

        function test_imageLayerFileAddsOneUndoPointAfterItsPreview() {
            var t = open("NTextureLayer")
            compare(t.panel.title, "Image Layer")
            var dialog = findChild(t.panel, "openImage")
            compare(dialog.nameFilters, ["Image (*.jpg *png)", "Texture (*.dds *.pvr *.ktx)"])
            compare(dialog.title, "Please choose an image")
            dialog.accepted()
            compare(fx.calls(), ["preview", "undo"])
        }

        function test_colourOverlayShowsItsLayersColour() {
            var t = open("NTXLayerColorOverlay")
            var colour = findChild(t.panel, "color")
            compare(colour.value, "#ffffff")
            colour.updateValue("#00ff00")
            compare(t.node.color, "#00ff00")
            compare(fx.calls(), ["preview"])
            colour.undoPoint()
            compare(fx.undoPoints(), 1)
        }

        function test_edgeSwitchWritesNothingAndAsksThreePreviews() {
            var t = open("NTXLayerEdgeExposure")
            t.node.edgeexposure_exposure_top = 0.4
            t.node.edgeexposure_size_left = 0.2
            fx.clearRecord()
            var exposure = findChild(t.panel, "exposureSlider")
            compare(exposure.key, "edgeexposure_exposure_left", "the panel starts on the checked left edge")
            verify(findChild(t.panel, "edge_left").checked)
            fuzzyCompare(findChild(t.panel, "sizeSlider").value, 0.2, 1e-6)
            mouseClick(findChild(t.panel, "edge_top"))
            compare(exposure.key, "edgeexposure_exposure_top")
            fuzzyCompare(exposure.value, 0.4, 1e-6)
            fuzzyCompare(findChild(t.panel, "sizeSlider").value, 0.5, 1e-6)
            compare(fx.calls(), ["preview", "preview", "preview"])
            fuzzyCompare(t.node.edgeexposure_exposure_top, 0.4, 1e-6)
            fuzzyCompare(t.node.edgeexposure_size_left, 0.2, 1e-6)
            verify(findChild(t.panel, "edge_top").checked)
            verify(!findChild(t.panel, "edge_left").checked)
        }

        function test_accentBarFollowsTheDefaultsExactly() {
            var t = open("NTXLayerEdgeExposure")
            var edges = ["left", "top", "bottom", "right"]
            for (var i = 0; i < edges.length; ++i)
                verify(findChild(t.panel, "edge_" + edges[i]).hasDefaultSettings, edges[i])
            var bottom = findChild(t.panel, "edge_bottom")
            t.node.edgeexposure_transition_bottom = 0.3
            verify(!bottom.hasDefaultSettings)
            t.node.edgeexposure_transition_bottom = 0.0001
            verify(!bottom.hasDefaultSettings, "close to the default is not the default")
            t.node.edgeexposure_transition_bottom = 0
            verify(bottom.hasDefaultSettings)
            t.node.edgeexposure_size_right = 0.6
            verify(!findChild(t.panel, "edge_right").hasDefaultSettings)
            verify(findChild(t.panel, "edge_left").hasDefaultSettings)
        }

        function test_editTwiceLeavesTheOverlayLoaderEmpty() {
            var t = open("NTXLayerEdgeBlur")
            var edit = findChild(t.panel, "launchEllipseToolButton")
            mouseClick(edit)
            compare(String(overlayLoader.source), "qrc:/TControls/PmEllipseOverlay.qml")
            compare(overlayLoader.overlayUid, "__EdgeBlurSpotSelection__")
            var editor = overlayLoader.item
            verify(editor)
            compare(editor.pCenter, Qt.point(0.5, 0.5))
            fuzzyCompare(editor.pSize, 0.4, 1e-6)
            compare(editor.imDec, 2)
            compare(editor.imScale, 0.5)
            compare(editor.imSize, Qt.size(600, 400))
            mouseClick(edit)
            compare(String(overlayLoader.source), "")
            compare(overlayLoader.overlayUid, "")
            compare(fx.calls(), [])
        }

        function test_eachEllipseReportWritesOneProperty() {
            var t = open("NTXLayerEdgeBlur")
            mouseClick(findChild(t.panel, "launchEllipseToolButton"))
            var editor = overlayLoader.item
            var reports = [
                function () { editor.pressed(Qt.point(0.3, 0.4)) }, "focusCenter", Qt.point(0.3, 0.4),
                function () { editor.positionChanged(Qt.point(0.35, 0.45)) }, "focusCenter", Qt.point(0.35, 0.45),
                function () { editor.xScaleChanged(1.5) }, "a_outerScale", 1.5,
                function () { editor.yScaleChanged(0.5) }, "b_outerScale", 0.5,
                function () { editor.sizeChanged(0.25) }, "blurRadiusRelative", 0.25,
                function () { editor.rotateChanged(0.125) }, "angle", 0.125
            ]
            for (var i = 0; i < reports.length; i += 3) {
                fx.clearRecord()
                reports[i]()
                compare(t.node[reports[i + 1]], reports[i + 2], reports[i + 1])
                compare(fx.calls(), ["preview"], reports[i + 1])
            }
            fuzzyCompare(editor.pSize, 0.25, 1e-6, "the ellipse follows the layer")
            fx.clearRecord()
            editor.released(Qt.point(0.35, 0.45))
            compare(fx.calls(), ["undo"])
            t.node.transition = 0.8
            fuzzyCompare(editor.pTransition, 0.8, 1e-6, "the transition shows at once")

            // Another overlay in the loader unchecks Edit and stays.
            overlayLoader.source = "qrc:/TControls/PmLocationPickerOverlay.qml"
            verify(!findChild(t.panel, "launchEllipseToolButton").checked)
            compare(String(overlayLoader.source), "qrc:/TControls/PmLocationPickerOverlay.qml")
            overlayLoader.source = ""
        }
    }
}
