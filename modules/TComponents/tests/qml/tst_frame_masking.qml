import QtQuick 2.5
import QtTest 1.1
import ZnAppDelegate 1.0
import FrameTest 1.0

// The masking panel and its four tabs over the recording effect: each tab
// writes exactly its keys, and every commit becomes one undo point with the
// tab's mask type.
TestShell {
    id: shell

    TestCase {
        name: "FrameMasking"
        when: windowShown

        property var entry: null
        property var effect: null
        property var panel: null
        property var tabs: null

        function init() {
            shell.appDelegate.editorMode = ZnAppDelegate.Standalone
            shell.settings.showStartupWindow = false
            entry = shell.load("TFrameTest")
            entry.actions.actShowEditing.checked = true
            effect = entry.teffect
            panel = findChild(entry, "maskingPanel")
            tabs = findChild(panel, "maskingOptionsTabView")
            entry.input = FrameTestTools.photo("coffee.png", 300, 200)
            effect.clearRecord()
        }

        function cleanup() {
            shell.unload()
            entry = effect = panel = tabs = null
        }

        function tabContent(index) {
            tabs.currentIndex = index
            var tab = tabs.getTab(index)
            tryVerify(function() { return tab.item !== null })
            return tab.item
        }

        function expand() {
            panel.state = "expanded"
            effect.clearRecord()
        }

        // The title's eye: it flips effectVisible, then announces the click.
        function clickEye() {
            panel.effectVisible = !panel.effectVisible
            panel.panelToggleEnable()
        }

        function test_a_new_panel_starts_without_a_mask() {
            compare(effect.maskType, 0)
            compare(panel.state, "collapsed")
            verify(!panel.effectVisible)
            compare(tabs.currentIndex, 0)
        }

        function test_expanding_switches_masking_on_with_the_current_tab() {
            panel.state = "expanded"
            compare(effect.maskType, 1)
            verify(panel.effectVisible)
            compare(effect.undoPoints(), 1)
            verify(effect.previews() >= 1)
            effect.clearRecord()
            panel.state = "collapsed"
            compare(effect.maskType, 1, "collapsing keeps the mask")
            compare(effect.undoPoints(), 0)
            compare(entry.previewOverlayLoader.source.toString(), "", "and takes the overlay off")
        }

        function test_eye_switches_off_and_on_with_the_type_remembered() {
            expand()
            tabContent(1)
            effect.maskType = 2
            effect.clearRecord()
            clickEye()
            compare(effect.maskType, -2)
            verify(!panel.effectVisible)
            compare(effect.undoPoints(), 1)
            verify(effect.previews() >= 1)
            clickEye()
            compare(effect.maskType, 2)
            verify(panel.effectVisible)
            compare(effect.undoPoints(), 2)
        }

        function test_tab_click_while_off_switches_on_with_that_tab() {
            expand()
            clickEye()
            compare(effect.maskType, -1)
            effect.clearRecord()
            tabs.currentIndex = 2
            panel.onTabClicked()
            compare(effect.maskType, 3)
            verify(panel.effectVisible)
            compare(effect.undoPoints(), 1)
            var calls = effect.calls()
            var written = calls.lastIndexOf("maskType")
            verify(written >= 0 && calls.indexOf("preview", written) > written, "a preview of the new mask follows")
        }

        function test_undo_to_a_hidden_luminosity_mask() {
            expand()
            effect.maskType = -3
            effect.setUndoPoint()
            effect.maskType = 1
            effect.setUndoPoint()
            entry.actions.actUndo.trigger()
            compare(effect.maskType, -3)
            compare(tabs.currentIndex, 2, "the luminosity tab shows")
            verify(!panel.effectVisible)
            var lum = tabContent(2)
            verify(findChild(lum, "luminositySlider").visible, "the luminosity slider stays")
            tryCompare(findChild(lum, "rangeSlider"), "visible", false, 1000, "the range slider hides")
        }

        function test_mask_type_zero_keeps_the_tab() {
            expand()
            tabContent(3)
            effect.maskType = 0
            compare(tabs.currentIndex, 3)
            verify(!panel.effectVisible)
        }

        // The tabs' sliders sit in from the panel's edges as a parameter
        // panel's do, so their captions and fields are whole.
        function test_tab_sliders_keep_the_panel_insets_data() {
            return [
                { tag: "spot transition", index: 0, type: 1, slider: "transitionSlider" },
                { tag: "spot color aware", index: 0, type: 1, slider: "colorAwareSlider" },
                { tag: "color hue", index: 1, type: 2, slider: "hueSlider" },
                { tag: "luminosity", index: 2, type: 3, slider: "luminositySlider" },
                { tag: "brush radius", index: 3, type: 4, slider: "brushRadiusSlider", shown: "0.30" },
                { tag: "brush strength", index: 3, type: 4, slider: "brushFlowSlider", shown: "1.00" },
                { tag: "brush hardness", index: 3, type: 4, slider: "brushHardnessSlider", shown: "0.30" },
                { tag: "brush color aware", index: 3, type: 4, slider: "brushColorAwarenessToggle" }
            ]
        }

        // The scroll view the panel column shows in: what lies right of its
        // viewport is under the scroll bar.
        function scrollViewport(item) {
            for (var p = item.parent; p; p = p.parent) {
                if (p.viewport !== undefined && p.flickableItem !== undefined)
                    return p.viewport
            }
            return null
        }

        function test_tab_sliders_keep_the_panel_insets(data) {
            expand()
            var content = tabContent(data.index)
            effect.maskType = data.type
            var slider = findChild(content, data.slider)
            tryVerify(function() { return slider.visible && slider.width > 0 })
            var left = slider.mapToItem(tabs, 0, 0).x
            var right = tabs.width - (left + slider.width)
            fuzzyCompare(left, 22, 1, "left inset")
            fuzzyCompare(right, 22, 1, "right inset")
            var label = findChild(slider, "label")
            fuzzyCompare(label.mapToItem(tabs, 0, 0).x, 22, 1, "the caption starts at the inset")
            var field = findChild(slider, "textField")
            if (!field)
                return
            // At most as far out as in a parameter panel: 14 px from the edge.
            var gap = tabs.width - field.mapToItem(tabs, field.width, 0).x
            verify(gap >= 13, "the value field inside the panel: " + gap)
            var viewport = scrollViewport(tabs)
            verify(viewport, "the panel shows in a scroll view")
            var fieldRight = field.mapToItem(viewport, field.width, 0).x
            verify(fieldRight <= viewport.width, "the field left of the scroll bar: " + fieldRight + " of " + viewport.width)
            if (data.shown)
                compare(field.text, data.shown)
            verify(field.fittingWidth <= field.width, "the value whole: " + field.fittingWidth + " in " + field.width)
        }

        function test_color_and_luminosity_tabs_write_their_keys_data() {
            return [
                { tag: "color", index: 1, type: 2, slider: "hueSlider", value: "selValueCOLOR", range: "selRangeCOLOR",
                  invert: "selInvertColor", others: ["selValueLUM", "selRangeLUM", "selInvertLUM"] },
                { tag: "luminosity", index: 2, type: 3, slider: "luminositySlider", value: "selValueLUM",
                  range: "selRangeLUM", invert: "selInvertLUM", others: ["selValueCOLOR", "selRangeCOLOR", "selInvertColor"] }
            ]
        }

        function test_color_and_luminosity_tabs_write_their_keys(data) {
            expand()
            var content = tabContent(data.index)
            effect.maskType = data.type
            var before = data.others.map(function(k) { return effect[k] })
            effect.clearRecord()
            var slider = findChild(content, data.slider)
            for (var v = 0.1; v <= 0.51; v += 0.2) {
                slider.updateValue(v)
                fuzzyCompare(effect[data.value], v, 1e-6)
            }
            compare(effect.previews(), 3, "a preview per step")
            compare(effect.undoPoints(), 0)
            slider.undoPoint()
            compare(effect.undoPoints(), 1, "the release is one undo point")
            compare(effect.maskType, data.type)
            findChild(content, "rangeSlider").updateValue(0.7)
            fuzzyCompare(effect[data.range], 0.7, 1e-6)
            var invert = effect[data.invert]
            var invertButton = findChild(content, data.tag === "color" ? "invertColor" : "invertLUM")
            effect.clearRecord()
            for (var c = 0; c < 2; c++) {
                invertButton.checked = !invertButton.checked // what a click does first
                invertButton.clicked()
                compare(effect[data.invert], c === 0 ? !invert : invert)
            }
            compare(effect.undoPoints(), 2, "each click is an undo point")
            compare(effect.previews(), 2)
            effect[data.invert] = !invert // a preset or an undo
            compare(invertButton.checked, !invert, "the button follows the effect")
            content.clearMask()
            compare(effect[data.value], effect.defaultValue(data.value))
            compare(effect[data.range], effect.defaultValue(data.range))
            compare(effect[data.invert], !invert, "reset keeps the inversion")
            for (var i = 0; i < data.others.length; i++)
                compare(effect[data.others[i]], before[i], data.others[i] + " is untouched")
        }

        function showEllipse(spot) {
            spot.enableSpotTool()
            var loader = entry.previewOverlayLoader
            compare(loader.overlayUid, "__GlobalSpotSelection__")
            verify(loader.item, "the ellipse is in the preview")
            return loader.item
        }

        function test_spot_drags_write_the_shape_and_set_one_undo_point() {
            expand()
            var spot = tabContent(0)
            var ellipse = showEllipse(spot)
            effect.clearRecord()
            ellipse.pressed(Qt.point(0.2, 0.2))
            ellipse.positionChanged(Qt.point(0.25, 0.3))
            ellipse.positionChanged(Qt.point(0.3, 0.4))
            fuzzyCompare(effect.selPosition.x, 0.3, 1e-6)
            fuzzyCompare(effect.selPosition.y, 0.4, 1e-6)
            compare(ellipse.pCenter, effect.selPosition, "the overlay follows the key")
            ellipse.sizeChanged(0.5)
            ellipse.xScaleChanged(1.5)
            ellipse.yScaleChanged(0.75)
            ellipse.rotateChanged(0.25)
            fuzzyCompare(effect.selSize, 0.5, 1e-6)
            fuzzyCompare(effect.selXScale, 1.5, 1e-6)
            fuzzyCompare(effect.selYScale, 0.75, 1e-6)
            fuzzyCompare(effect.selRotate, 0.25, 1e-6)
            compare(effect.previews(), 7, "a preview per report")
            ellipse.released(Qt.point(0.3, 0.4))
            compare(effect.undoPoints(), 1, "one undo point per release")
            // A second hook-up path must not double the connections.
            spot.hookUpOverlay(ellipse)
            effect.clearRecord()
            ellipse.released(Qt.point(0.3, 0.4))
            compare(effect.undoPoints(), 1)
            // With Edit released the reports change nothing.
            spot.disableSpotTool()
            effect.clearRecord()
            ellipse.positionChanged(Qt.point(0.9, 0.9))
            ellipse.released(Qt.point(0.9, 0.9))
            fuzzyCompare(effect.selPosition.x, 0.3, 1e-6)
            compare(effect.undoPoints(), 0)
            compare(entry.previewOverlayLoader.source.toString(), "", "the ellipse is gone")
        }

        function test_spot_reset_and_invert() {
            expand()
            var spot = tabContent(0)
            effect.selSize = 0.9
            effect.selPosition = Qt.point(0.1, 0.1)
            effect.selTransition = 0.2
            effect.selInvert = true
            var invertButton = findChild(spot, "invertSpotButton")
            verify(!invertButton.checked, "selInvert true shows the button released")
            effect.clearRecord()
            findChild(spot, "spotResetButton").clicked()
            compare(effect.selSize, effect.defaultValue("selSize"))
            compare(effect.selPosition, effect.defaultValue("selPosition"))
            compare(effect.selTransition, effect.defaultValue("selTransition"))
            compare(effect.selInvert, true, "reset keeps the inversion")
            compare(effect.maskType, 1)
            compare(effect.undoPoints(), 1)
            verify(effect.paramsInfo.spotMaskingButtonState !== undefined, "the button states are recorded")
            invertButton.checked = true
            invertButton.clicked()
            compare(effect.selInvert, false)
            verify(invertButton.checked)
        }

        function showBrush(brush) {
            brush.enableBrush()
            var loader = entry.previewOverlayLoader
            compare(loader.overlayUid, "__GlobalBlendMask__")
            verify(loader.item)
            return loader.item
        }

        function test_brush_stroke_lays_one_dab_per_report_and_one_undo_point() {
            expand()
            var brush = tabContent(3)
            var overlay = showBrush(brush)
            brush.onLoaded() // the second hook-up path
            effect.clearRecord()
            overlay.pressed(Qt.point(0.1, 0.1))
            overlay.positionChanged(Qt.point(0.2, 0.1))
            overlay.positionChanged(Qt.point(0.3, 0.1))
            overlay.positionChanged(Qt.point(0.4, 0.1))
            overlay.released(Qt.point(1.2, 0.1))
            var dabs = effect.dabs()
            compare(dabs.length, 6, "five dabs and the snapshot")
            compare([dabs[0].first, dabs[0].last], [true, false])
            for (var i = 1; i < 4; i++)
                compare([dabs[i].first, dabs[i].last], [false, false])
            compare([dabs[4].first, dabs[4].last], [false, true])
            fuzzyCompare(dabs[4].point.x, 1.2, 1e-6, "a release outside the image is passed on")
            compare(dabs[5].type, "snapshot")
            compare(dabs[0].uid, "__GlobalBlendMask__")
            compare(effect.undoPoints(), 1)
            compare(effect.lastUndoTarget(), "__GlobalBlendMask__", "the undo point names the mask")
        }

        // The outline is the whole-pixel part of the radius, never rounded up
        // past the dab: a 300 x 203 photo gives a largest radius with a fraction.
        function test_brush_outline_radius_drops_the_fraction_data() {
            return [
                { tag: "smallest", fraction: 0.01 },
                { tag: "a third", fraction: 0.33 },
                { tag: "above a half pixel", fraction: 0.7 },
                { tag: "largest", fraction: 1.0 }
            ]
        }

        function test_brush_outline_radius_drops_the_fraction(row) {
            entry.input = FrameTestTools.photo("coffee.png", 300, 203)
            expand()
            var brush = tabContent(3)
            var overlay = showBrush(brush)
            findChild(brush, "brushRadiusSlider").updateValue(row.fraction)
            var exact = effect.maxBrushRadius * row.fraction
            verify(Math.round(exact) !== Math.floor(exact), "a row where rounding and truncation differ: " + exact)
            compare(overlay.maskRadius, Math.floor(exact))
        }

        function test_brush_settings_and_commands() {
            expand()
            var brush = tabContent(3)
            showBrush(brush)
            effect.clearRecord()
            findChild(brush, "whitePaintButton").checked = true
            findChild(brush, "whitePaintButton").clicked()
            var pushes = effect.brushes()
            compare(pushes[pushes.length - 1].strength, 0, "White erases")
            findChild(brush, "brushFlowSlider").updateValue(0.5)
            pushes = effect.brushes()
            fuzzyCompare(pushes[pushes.length - 1].flow, 0.15, 1e-6, "the strength curve")
            fuzzyCompare(pushes[pushes.length - 1].radius, 0.3, 1e-6, "the radius goes over as a fraction")
            effect.clearRecord()
            findChild(brush, "brushResetButton").clicked()
            var dabs = effect.dabs()
            compare(dabs.map(function(d) { return d.type }), ["reset", "snapshot"])
            compare(effect.undoPoints(), 2, "the snapshot's and the panel's")
            compare(effect.maskType, 4)
            effect.clearRecord()
            findChild(brush, "brushInvertButton").clicked()
            compare(effect.dabs().map(function(d) { return d.type }), ["invert", "snapshot"])
            // Off: no dabs from the overlay.
            brush.disableBrush()
            effect.clearRecord()
            brush.pressedHandler(Qt.point(0.5, 0.5))
            compare(effect.dabs().length, 0)
        }

        function test_switching_tabs_keeps_other_tabs_overlays() {
            expand()
            var spot = tabContent(0)
            showEllipse(spot)
            var brush = tabContent(3)
            brush.unloadOverlay()
            compare(entry.previewOverlayLoader.overlayUid === "__GlobalSpotSelection__"
                    || entry.previewOverlayLoader.overlayUid === "__GlobalBlendMask__"
                    || entry.previewOverlayLoader.overlayUid === "", true)
            tabs.currentIndex = 0
            spot.enableSpotTool()
            brush.unloadOverlay()
            compare(entry.previewOverlayLoader.overlayUid, "__GlobalSpotSelection__", "the brush leaves the spot's overlay")
        }

        function test_opening_an_image_resets_the_current_tab_only() {
            expand()
            tabContent(1)
            effect.selValueCOLOR = 0.9
            effect.selValueLUM = 0.8
            effect.clearRecord()
            shell.global.openImageSuccessful()
            compare(effect.selValueCOLOR, effect.defaultValue("selValueCOLOR"))
            fuzzyCompare(effect.selValueLUM, 0.8, 1e-6)
            compare(effect.undoPoints(), 0)
        }

        function test_thumbnail_registers_and_is_recreated_on_a_profile_change() {
            verify(effect.maskPreviewerUid !== 0)
            compare(effect.maskThumbnailSize, Qt.size(295, 295))
            var uid = effect.maskPreviewerUid
            effect.maskThumbnailSize = Qt.size(1, 1)
            shell.appDelegate.deviceProfileUpdated()
            verify(effect.maskPreviewerUid !== uid, "a new thumbnail view")
            compare(effect.maskThumbnailSize, Qt.size(295, 295))
        }
    }
}
