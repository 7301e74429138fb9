import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import TComponents 1.0 // the brush panel's pictures
import MaskingTest 1.0
import ZvQmlTest 1.0

// The masking panels over the recording effect: what each control writes and
// in which order, the mask mode numbering, the swatches, and the preview's
// overlay loader shared by several panels.
Item {
    id: root
    width: 1000
    height: 900

    property real fontSizeStd: 11

    // The preview's overlay loader, found by this name as on a module screen.
    Loader {
        id: previewOverlayLoader
        x: 450
        y: 50
        width: 400
        height: 300
        property string overlayUid: ""
        property size imageSize: Qt.size(400, 300)
        property real zoom: 1
    }

    RecordingEffect { id: effect }

    Component {
        id: controlComponent
        PmSelectionControl { width: 320; teffect: effect }
    }
    Component {
        id: selectionComponent
        PmSelection {
            property bool shown: true
            visible: shown
            uid: "__GlobalSpotSelection__"
            teffect: effect
            overlayLoader: previewOverlayLoader
        }
    }
    Component {
        id: brushComponent
        PmMaskTE {
            property bool shown: true
            visible: shown
            uid: "__GlobalBlendMask__"
            teffect: effect
            overlayLoader: previewOverlayLoader
        }
    }
    TestLayer { id: layerNode }
    TestLayer { id: otherLayerNode }
    Component {
        id: nodeSelectionComponent
        PmSelectionTN { uid: "layerSpot"; teffect: effect; tnode: layerNode; overlayLoader: previewOverlayLoader }
    }
    Component { id: otherLoader; Loader { property string overlayUid: ""; property real zoom: 2; width: 400; height: 300 } }

    TestCase {
        id: testCase
        name: "MaskingPanels"
        when: windowShown

        function init() {
            effect.maskType = 0
            effect.selType = 0
            effect.input = MaskingTestTools.image(600, 400)
            effect.clearRecord()
        }
        function cleanup() {
            previewOverlayLoader.source = ""
            previewOverlayLoader.overlayUid = ""
            mouseMove(root, 990, 890)
        }

        function control() {
            var c = createTemporaryObject(controlComponent, root)
            verify(FrameWait.waitForRendering(c), "a frame drawn")
            effect.clearRecord()
            return c
        }

        function test_mask_mode_numbering_data() {
            return [
                { tag: "selection of a colour", button: "buttonSelection", selType: 0, maskType: 2 },
                { tag: "selection of a luminosity", button: "buttonSelection", selType: 1, maskType: 3 },
                { tag: "selection of a spot", button: "buttonSelection", selType: 2, maskType: 1 },
                { tag: "brush", button: "buttonBrush", selType: 0, maskType: 4 }
            ]
        }

        function test_mask_mode_numbering(data) {
            effect.selType = data.selType
            var c = control()
            mouseClick(findChild(c, data.button))
            compare(effect.maskType, data.maskType)
            compare(effect.calls(), ["maskType", "preview", "undo"])
            compare(findChild(c, "selectionPanel").visible, data.maskType <= 3)
            compare(findChild(c, "maskPanel").visible, data.maskType === 4)
            effect.clearRecord()
            mouseClick(findChild(c, data.button))
            compare(effect.calls(), [], "the current mode again writes nothing")
            mouseClick(findChild(c, "buttonNone"))
            compare(effect.maskType, 0)
            verify(!findChild(c, "selectionPanel").visible && !findChild(c, "maskPanel").visible)
        }

        function test_mask_mode_follows_the_effect_data() {
            return [
                { tag: "none", maskType: 0, button: "buttonNone", selection: false, brush: false },
                { tag: "spot", maskType: 1, button: "buttonSelection", selection: true, brush: false },
                { tag: "colour", maskType: 2, button: "buttonSelection", selection: true, brush: false },
                { tag: "luminosity", maskType: 3, button: "buttonSelection", selection: true, brush: false },
                { tag: "brush", maskType: 4, button: "buttonBrush", selection: false, brush: true },
                { tag: "switched off", maskType: -2, button: "buttonBrush", selection: false, brush: false }
            ]
        }

        function test_mask_mode_follows_the_effect(data) {
            var c = control()
            effect.maskType = 4
            effect.maskType = data.maskType
            verify(findChild(c, data.button).checked)
            compare(findChild(c, "selectionPanel").visible, data.selection)
            compare(findChild(c, "maskPanel").visible, data.brush)
            compare(effect.undoPoints(), 0)
        }

        function test_mask_mode_starts_from_the_effect() {
            effect.maskType = 4
            var c = control()
            verify(findChild(c, "buttonBrush").checked)
            mouseClick(findChild(c, "buttonNone"))
            compare(effect.maskType, 0, "None works with a brush mask on")
            compare(effect.undoPoints(), 1)
        }

        function test_undo_shows_the_selection_again() {
            var c = control()
            mouseClick(findChild(c, "buttonSelection"))
            mouseClick(findChild(c, "buttonBrush"))
            effect.clearRecord()
            effect.undo()
            compare(effect.maskType, 2)
            verify(findChild(c, "buttonSelection").checked)
            verify(findChild(c, "selectionPanel").visible)
            compare(effect.undoPoints(), 0)
        }

        function selection() {
            var s = createTemporaryObject(selectionComponent, root)
            verify(FrameWait.waitForRendering(s), "a frame drawn")
            effect.clearRecord()
            return s
        }

        function test_a_type_choice_writes_both_keys_while_a_selection_is_on_data() {
            return [
                { tag: "selection on", maskType: 2, button: "spotButton", selType: 2, newMask: 1,
                  calls: ["selType", "maskType", "preview", "undo"] },
                { tag: "selection on, luminosity", maskType: 1, button: "lumButton", selType: 1, newMask: 3,
                  calls: ["selType", "maskType", "preview", "undo"] },
                { tag: "no mask", maskType: 0, button: "lumButton", selType: 1, newMask: 0, calls: ["selType", "preview", "undo"] },
                { tag: "brush mask", maskType: 4, button: "spotButton", selType: 2, newMask: 4, calls: ["selType", "preview", "undo"] }
            ]
        }

        function test_a_type_choice_writes_both_keys_while_a_selection_is_on(data) {
            effect.maskType = data.maskType
            var s = selection()
            mouseClick(findChild(s, data.button))
            compare(effect.selType, data.selType)
            compare(effect.maskType, data.newMask)
            compare(effect.calls(), data.calls)
            effect.clearRecord()
            mouseClick(findChild(s, data.button))
            compare(effect.calls(), [], "the type already stored writes nothing")
        }

        function test_the_radio_buttons_show_the_mask_type() {
            effect.selType = 0
            effect.maskType = 3
            var s = selection()
            verify(findChild(s, "lumButton").checked, "maskType 3 is a luminosity selection")
            effect.maskType = 1
            verify(findChild(s, "spotButton").checked)
            verify(findChild(s, "enableButton").visible, "the spot row shows")
            effect.maskType = 0
            verify(findChild(s, "colorButton").checked, "without a selection mask: selType")
            effect.selType = 7
            verify(findChild(s, "colorButton").checked, "an unknown type leaves the buttons")
            verify(!findChild(s, "hueSlider").visible && !findChild(s, "enableButton").visible
                   && !findChild(s, "transitionSlider").visible, "and shows no type's controls")
            compare(effect.undoPoints(), 0)
        }

        function test_swatch_colours() {
            var s = selection()
            var table = [[0, "#ff0000"], [1, "#ff0000"], [0.5, "#00ffff"], [-0.1, "#NaNNaNNaN"]]
            for (var i = 0; i < table.length; i++)
                compare(s.hueSliderValueToRGBString(table[i][0]), table[i][1], "hue " + table[i][0])
            table = [[0, "#000000"], [0.5, "#808080"], [1, "#ffffff"]]
            for (i = 0; i < table.length; i++)
                compare(s.lumositySliderValueToRGBString(table[i][0]), table[i][1], "luminosity " + table[i][0])
            compare(s.componentToHex(5), "05")
            compare(s.componentToHex(255), "ff")
            compare(s.hsv_to_rgb({ h: 0.5, s: 1, v: 1 }), { r: 0, g: 255, b: 255 })
            effect.selValueLUM = 0.25
            effect.selType = 1
            verify(Qt.colorEqual(findChild(s, "lumSliderSwatch").color, "#404040"), "shown before the slider moves")
            findChild(s, "lumSlider").updateValue(0.5)
            verify(Qt.colorEqual(findChild(s, "lumSliderSwatch").color, "#808080"))
        }

        function test_sliders_preview_while_moving_and_commit_on_release() {
            effect.selType = 2
            var s = selection()
            var slider = findChild(s, "transitionSlider")
            slider.updateValue(0.2)
            slider.updateValue(0.4)
            fuzzyCompare(effect.selTransition, 0.4, 1e-6)
            slider.undoPoint()
            compare(effect.calls(), ["selTransition", "preview", "selTransition", "preview", "undo"])
            effect.clearRecord()
            mouseClick(findChild(slider, "label"))
            compare(effect.selTransition, 1, "the label resets to 1")
            compare(effect.calls(), ["selTransition", "preview", "undo"])
        }

        function test_invert_toggles() {
            effect.selType = 2
            effect.selInvert = false
            var s = selection()
            var invert = findChild(s, "invertSpot")
            verify(invert.checked, "selInvert false shows the spot's Invert pressed")
            mouseClick(invert)
            compare(effect.selInvert, true)
            verify(!invert.checked)
            compare(effect.calls(), ["selInvert", "preview", "undo"])
            effect.selInvert = false // an undo
            verify(invert.checked)
        }

        function test_spot_edit_writes_the_shape_and_one_undo_point_per_drag() {
            effect.selType = 2
            effect.selXScale = 1.5
            var s = selection()
            mouseClick(findChild(s, "enableButton"))
            compare(previewOverlayLoader.overlayUid, "__GlobalSpotSelection__")
            var e = previewOverlayLoader.item
            compare(e.pXScale, 1.5, "the editor draws the stored stretch")
            compare(e.imSize, Qt.size(400, 300))
            effect.clearRecord()
            mouseMove(e, 200, 150)
            mousePress(e, 200, 150)
            mouseMove(e, 220, 150)
            mouseMove(e, 240, 165)
            mouseRelease(e, 240, 165)
            fuzzyCompare(effect.selPosition.x, 0.6, 1e-6)
            fuzzyCompare(effect.selPosition.y, 0.55, 1e-6)
            compare(effect.calls(), ["selPosition", "preview", "selPosition", "preview", "undo"])
            compare(e.pCenter, effect.selPosition, "the editor follows")
            effect.clearRecord()
            e.xScaleChanged(2)
            e.yScaleChanged(0.5)
            e.released(Qt.point(0, 0))
            compare(effect.selXScale, 2)
            compare(effect.selYScale, 0.5)
            compare(effect.calls(), ["selXScale", "preview", "selYScale", "preview", "undo"])
        }

        function test_two_panels_share_the_loader_data() {
            return [
                { tag: "selection reacts first", selectionFirst: true },
                { tag: "brush reacts first", selectionFirst: false }
            ]
        }

        // The selection owns the loader, the brush panel still follows its
        // visibility; a switch to the brush mask hides the one and shows the
        // other, in either reaction order.
        function test_two_panels_share_the_loader(data) {
            effect.selType = 2
            effect.maskType = 1
            var s = selection()
            mouseClick(findChild(s, "enableButton"))
            compare(previewOverlayLoader.overlayUid, "__GlobalSpotSelection__")
            var isSpot = function() { return effect.maskType === 1 }
            var isBrush = function() { return effect.maskType === 4 }
            if (data.selectionFirst)
                s.shown = Qt.binding(isSpot)
            var b = createTemporaryObject(brushComponent, root, { shown: false })
            b.shown = Qt.binding(isBrush)
            if (!data.selectionFirst)
                s.shown = Qt.binding(isSpot)
            effect.maskType = 4
            compare(previewOverlayLoader.overlayUid, "__GlobalBlendMask__", "the shown panel's overlay stays")
            verify(previewOverlayLoader.item.maskRadius !== undefined)
            verify(findChild(b, "enableButton").checked)
            verify(!findChild(s, "enableButton").checked)
            effect.maskType = 1
            compare(previewOverlayLoader.overlayUid, "", "the brush gave its overlay up")
            compare(previewOverlayLoader.item, null)
        }

        function test_hiding_a_panel_keeps_anothers_overlay() {
            effect.selType = 2
            var s = selection()
            var b = createTemporaryObject(brushComponent, root)
            compare(previewOverlayLoader.overlayUid, "__GlobalBlendMask__")
            s.shown = false
            compare(previewOverlayLoader.overlayUid, "__GlobalBlendMask__")
            verify(previewOverlayLoader.item !== null)
        }

        function test_an_empty_uid_never_owns_the_loader() {
            effect.selType = 2
            var s = createTemporaryObject(selectionComponent, root, { uid: "" })
            var edit = findChild(s, "enableButton")
            previewOverlayLoader.overlayUid = "other"
            previewOverlayLoader.overlayUid = ""
            verify(!edit.checked, "a cleared loader is nobody's")
        }

        function brush() {
            var b = createTemporaryObject(brushComponent, root)
            verify(FrameWait.waitForRendering(b), "a frame drawn")
            return b
        }

        function test_brush_panel_starts_on_and_sends_its_settings_once() {
            effect.clearRecord()
            var b = brush()
            var pushes = effect.brushes()
            compare(pushes.length, 1)
            compare(pushes[0].uid, "__GlobalBlendMask__")
            fuzzyCompare(pushes[0].radius, 0.3, 1e-6)
            compare([pushes[0].strength, pushes[0].hardness, pushes[0].flow, pushes[0].colorAware], [1, 1, 1, 0])
            verify(findChild(b, "enableButton").checked)
            compare(previewOverlayLoader.overlayUid, "__GlobalBlendMask__")
            compare(previewOverlayLoader.source.toString(), "qrc:/TControls/PmMaskTEOverlay.qml")
        }

        function test_a_stroke() {
            brush()
            var o = previewOverlayLoader.item
            effect.clearRecord()
            mouseMove(o, 50, 50)
            compare(effect.calls(), [], "hovering sends nothing")
            mousePress(o, 40, 30)
            mouseMove(o, 80, 30)
            mouseMove(o, 440, 30)
            mouseMove(o, 120, 30)
            mouseMove(o, 160, 30)
            mouseRelease(o, 420, 30)
            compare(effect.calls(), ["drawPoint", "preview", "drawPoint", "preview", "drawPoint", "preview", "drawPoint",
                                     "preview", "drawPoint", "drawPoint snapshot", "preview", "undo"])
            var dabs = effect.dabs()
            compare([dabs[0].first, dabs[0].last], [true, false])
            compare([dabs[4].first, dabs[4].last], [false, true])
            compare(dabs[0].point, Qt.point(0.1, 0.1))
            compare(dabs[4].point, Qt.point(1.05, 0.1), "the release outside ends the stroke")
            compare(effect.lastUndoTarget(), "__GlobalBlendMask__")
            effect.clearRecord()
            mouseClick(o, 200, 150)
            compare(effect.calls(), ["drawPoint", "preview", "drawPoint", "drawPoint snapshot", "preview", "undo"])
            compare(effect.dabs()[0].point, effect.dabs()[1].point)
        }

        function test_brush_settings_go_over_on_commit_only() {
            var b = brush()
            var o = previewOverlayLoader.item
            effect.input = MaskingTestTools.image(600, 600)
            compare(effect.maxBrushRadius, 150)
            effect.clearRecord()
            var radius = findChild(b, "radiusSlider")
            radius.updateValue(0.33)
            compare(effect.brushes().length, 0, "moving sends nothing")
            compare(o.maskRadius, 49, "150 x 0.33 without its fraction, at once")
            radius.undoPoint()
            compare(effect.brushes().length, 1)
            fuzzyCompare(effect.brushes()[0].radius, 0.33, 1e-6)
            findChild(b, "strengthSlider").updateValue(0.5)
            findChild(b, "strengthSlider").undoPoint()
            fuzzyCompare(effect.brushes()[1].flow, 0.15, 1e-6)
            findChild(b, "hardnessSlider").updateValue(0.25)
            compare(o.maskHardness, 0.25)
            effect.clearRecord()
            mouseClick(findChild(b, "eraseButton"))
            compare(effect.brushes().length, 1)
            compare(effect.brushes()[0].strength, 0, "White erases")
            mouseClick(findChild(b, "brushButton"))
            compare(effect.brushes()[1].strength, 1)
            effect.clearRecord()
            var aware = findChild(b, "colorAwareToggle")
            aware.updateValue(1)
            compare(aware.value, 1, "the switch shows the choice")
            compare(effect.brushes().length, 0)
            aware.undoPoint()
            compare(effect.brushes()[0].colorAware, 1)
        }

        function test_reset_and_invert_data() {
            return [{ tag: "reset", button: "resetButton", type: "reset" },
                    { tag: "invert", button: "invertButton", type: "invert" }]
        }

        function test_reset_and_invert(data) {
            var b = brush()
            effect.clearRecord()
            mouseClick(findChild(b, data.button))
            compare(effect.calls(), ["drawPoint " + data.type, "drawPoint snapshot", "preview", "undo"])
            mouseClick(findChild(b, "enableButton"))
            verify(!findChild(b, "enableButton").checked)
            compare(previewOverlayLoader.source.toString(), "", "Brush off takes the overlay away")
            verify(!findChild(b, data.button).enabled)
            effect.clearRecord()
            previewOverlayLoader.setSource("qrc:/TControls/PmMaskTEOverlay.qml")
            mouseClick(previewOverlayLoader.item, 10, 10)
            compare(effect.calls(), [], "off, strokes paint nothing")
        }

        function test_another_panel_takes_the_loader() {
            var b = brush()
            previewOverlayLoader.setSource("qrc:/TControls/PmMaskTEOverlay.qml")
            previewOverlayLoader.overlayUid = "someone"
            verify(!findChild(b, "enableButton").checked)
            effect.clearRecord()
            mouseClick(previewOverlayLoader.item, 10, 10)
            compare(effect.calls(), [], "another's overlay paints nothing")
            mouseClick(findChild(b, "enableButton"))
            compare(previewOverlayLoader.overlayUid, "__GlobalBlendMask__")
        }

        function test_brush_follows_a_new_loader_data() {
            return [{ tag: "brush mask", maskType: 4, loads: true },
                     { tag: "hidden brush mask", maskType: -4, loads: false },
                     { tag: "spot mask", maskType: 1, loads: false }]
        }

        function test_brush_follows_a_new_loader(data) {
            var b = brush()
            effect.maskType = data.maskType
            var second = createTemporaryObject(otherLoader, root)
            b.overlayLoader = second
            compare(second.overlayUid, data.loads ? "__GlobalBlendMask__" : "")
            compare(second.item !== null, data.loads)
            if (!data.loads)
                return
            compare(second.item.zoom, 2)
            effect.clearRecord()
            mouseClick(second.item, 100, 100)
            compare(effect.dabs().length, 3, "painting goes on in the new view")
        }
    
        function test_node_flavour_writes_the_node_and_asks_the_effect() {
            layerNode.selType = TTreeNodeLayer.NONE
            layerNode.selInvert = true
            var n = createTemporaryObject(nodeSelectionComponent, root)
            verify(FrameWait.waitForRendering(n), "a frame drawn")
            verify(findChild(n, "noneStrip").visible)
            verify(findChild(n, "minimumSlider").visible, "Minimum shows for every type")
            effect.clearRecord()
            var combo = findChild(n, "selectionComboBox")
            combo.currentIndex = 3
            compare(layerNode.selType, TTreeNodeLayer.SPOT)
            compare(effect.calls(), ["preview", "undo"], "the node's effect previews and records")
            effect.clearRecord()
            layerNode.selType = TTreeNodeLayer.LUM // an undo
            compare(combo.currentIndex, 2)
            compare(effect.calls(), [], "a value through the binding writes nothing")
            verify(findChild(n, "invertLUM").checked, "one selInvert: shown as it is for luminosity")
            layerNode.selType = TTreeNodeLayer.SPOT
            verify(!findChild(n, "invertSpot").checked, "and negated for the spot")
            effect.clearRecord()
            findChild(n, "sizeSlider").updateValue(0.7)
            findChild(n, "sizeSlider").undoPoint()
            fuzzyCompare(layerNode.selSize, 0.7, 1e-6)
            compare(effect.calls(), ["preview", "undo"])
            mouseClick(findChild(n, "enableButton"))
            compare(previewOverlayLoader.overlayUid, "layerSpot")
            compare(previewOverlayLoader.source.toString(), "qrc:/TControls/PmSelectionOverlay.qml")
            effect.clearRecord()
            mousePress(previewOverlayLoader.item, 100, 75)
            compare(layerNode.selPosition, Qt.point(0.25, 0.25), "a press places the centre at once")
            mouseRelease(previewOverlayLoader.item, 100, 75)
            compare(effect.calls(), ["preview", "undo"])
            layerNode.selType = TTreeNodeLayer.COLOR
            compare(previewOverlayLoader.item, null, "leaving the spot type takes the overlay away")
        }

        // Clicks and picks set the controls' own states: each goes on showing
        // the node's value, also when the panel is handed another node.
        function test_node_flavour_controls_show_the_node_after_a_click() {
            layerNode.selType = TTreeNodeLayer.COLOR
            layerNode.selInvert = false
            otherLayerNode.selType = TTreeNodeLayer.SPOT
            otherLayerNode.selInvert = false
            var n = createTemporaryObject(nodeSelectionComponent, root)
            verify(FrameWait.waitForRendering(n), "a frame drawn")
            var invert = findChild(n, "invertColor")
            mouseClick(invert)
            verify(layerNode.selInvert, "the click writes the node")
            layerNode.selInvert = false // an undo
            verify(!invert.checked, "the toggle follows the node after the click")

            var combo = findChild(n, "selectionComboBox")
            combo.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(layerNode.selType, TTreeNodeLayer.LUM, "the pick writes the node")
            layerNode.selType = TTreeNodeLayer.COLOR // an undo
            compare(combo.currentIndex, 1, "the box follows the node after the pick")

            layerNode.selType = TTreeNodeLayer.SPOT
            verify(FrameWait.waitForRendering(n), "the spot's row drawn")
            var spot = findChild(n, "invertSpot")
            verify(spot.checked)
            mouseClick(spot)
            verify(layerNode.selInvert)
            layerNode.selInvert = false
            verify(spot.checked, "the spot's toggle shows the negated flag after the click")

            otherLayerNode.selInvert = true
            n.tnode = otherLayerNode
            compare(combo.currentIndex, 3, "another node's type")
            verify(!spot.checked, "another node's flag")
        }
    }
}
