import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TEVelarte 1.0

// The painterly parameter panels on the real TVelarte: every control writes
// exactly its own parameter and marks one undo step, resets to its own
// default, and the dependent controls follow the parameters they read.
VelarteShell {
    id: shell

    TestCase {
        name: "VelartePanels"
        when: windowShown

        property var entry: null
        property var effect: null

        function init() {
            entry = shell.load("qrc:/TEVelarte/TModuleEntry.qml")
            verify(entry)
            effect = entry.teffect
            entry.actions.actShowEditing.checked = true
        }

        function cleanup() {
            shell.unload()
            entry = effect = null
        }

        function text(v) {
            return typeof v === "number" ? v.toFixed(4) : String(v)
        }

        function params() {
            var preset = effect.getPreset()
            var out = {}
            for (var key in preset) {
                if (key !== "className" && key !== "version")
                    out[key] = text(preset[key])
            }
            return out
        }

        // The first object under item whose property name (the HSL sliders
        // carry their key there) or objectName is key.
        function control(key) {
            var found = findChild(entry, key)
            return found ? found : findByName(entry, key)
        }
        function findByName(item, key) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.name === key && typeof child.updateValue === "function")
                    return child
                var inner = findByName(child, key)
                if (inner)
                    return inner
            }
            return null
        }

        // A click on the texture's thumbnail, as the browser's grid reports it.
        function pick(browser, guid) {
            findChild(browser, "thumbnailGallery").textureSelected(guid)
        }
        function offered(browser) {
            var model = findChild(browser, "thumbnailGallery").textures
            var guids = []
            for (var i = 0; i < model.count; ++i)
                guids.push(model.get(i).image.guid)
            return guids
        }

        function test_control_writes_only_its_key_data() {
            var rows = []
            var sliders = ["stroke_brush_size", "stroke_paint_volume", "stroke_balance", "stroke_paint_opacity",
                           "stroke_rotation", "stroke_rotation_jitter", "stroke_color_jitter", "stroke_width",
                           "stroke_length", "stroke_abstraction", "stroke_smudgesize", "reveal_size", "reveal_spread",
                           "stroke_lightness", "stroke_contrast", "stroke_highlight", "stroke_shadow",
                           "vignette_midpoint", "vignette_amount", "vignette_transition", "vignette_roundness",
                           "bg_canvas_texture_strength", "bg_canvas_texture_scale"]
            for (var i = 0; i < sliders.length; ++i)
                rows.push({ tag: sliders[i], key: sliders[i], kind: "value", value: 0.37, expected: 0.37 })
            var channels = ["all", "red", "orange", "yellow", "green", "aqua", "blue", "purple", "magenta"]
            var parts = ["hue", "sat", "lum"]
            for (var c = 0; c < channels.length; ++c) {
                for (var p = 0; p < parts.length; ++p) {
                    var key = "hsl_" + parts[p] + "_" + channels[c]
                    rows.push({ tag: key, key: key, kind: "value", value: -0.42, expected: -0.42 })
                }
            }
            rows.push({ tag: "density_level", key: "density_level", kind: "value", value: 2, expected: 2 })
            rows.push({ tag: "bg_type", key: "bg_type", kind: "value", value: 1, expected: true })
            rows.push({ tag: "vignette_color", key: "vignette_color", kind: "value", value: "#336699", expected: "#336699" })
            rows.push({ tag: "bg_canvas_texture_color", key: "bg_canvas_texture_color", kind: "value",
                        value: "#224466", expected: "#224466" })
            rows.push({ tag: "reveal_center", key: "reveal_center", kind: "point", value: Qt.point(0.25, 0.75) })
            rows.push({ tag: "bg_canvas_texture_dir", key: "bg_canvas_texture_dir", kind: "point", value: Qt.point(0.1, 0.2) })
            rows.push({ tag: "vignette_center", key: "vignette_center", kind: "point", value: Qt.point(0.6, 0.3) })
            rows.push({ tag: "stroke_type", key: "stroke_type", browser: "brushBrowser", kind: "texture",
                        value: "83fc382d-ef61-47a5-9ebc-da13fe1d00fe" })
            rows.push({ tag: "canvas_type", key: "canvas_type", browser: "canvasBrowser", kind: "texture",
                        value: "0c79552e-4051-402d-a775-44175af41e10" })
            return rows
        }

        function test_control_writes_only_its_key(row) {
            var before = params()
            var undos = effect.getNumUndos()
            var thickness = effect.stroke_thickness
            var widget = control(row.browser ? row.browser : row.key)
            verify(widget, "a control for " + row.key)
            if (row.kind === "value") {
                widget.updateValue(row.value)
                widget.undoPoint()
            } else if (row.kind === "point") {
                widget.locationPicked(row.value)
                widget.undoPoint()
            } else {
                pick(widget, row.value)
            }
            var after = params()
            var expected = row.kind === "value" ? row.expected : row.value
            compare(after[row.key], text(expected), "the control's own key")
            for (var key in before) {
                if (key !== row.key)
                    compare(after[key], before[key], key + " stays")
            }
            compare(effect.getNumUndos(), undos + 1, "one undo step per commit")
            compare(effect.stroke_thickness, thickness)
            if (row.kind !== "texture")
                compare(text(widget.value), text(row.kind === "value" && row.key === "bg_type" ? 1 : expected),
                        "the control shows the effect's value")
        }

        function test_defaults_data() {
            return [
                { tag: "density_level", expected: 1 },
                { tag: "stroke_brush_size", expected: 0.5 },
                { tag: "stroke_paint_opacity", expected: 0.5 },
                { tag: "reveal_size", expected: 1 },
                { tag: "reveal_spread", expected: 0.5 },
                { tag: "vignette_amount", expected: 1 },
                { tag: "stroke_balance", expected: 0 },
                { tag: "reveal_center", expected: Qt.point(0.5, 0.5) },
                { tag: "bg_canvas_texture_dir", expected: Qt.point(1, 0) },
                { tag: "vignette_center", expected: Qt.point(0.5, 0.5) },
                { tag: "vignette_color", expected: "#000000" },
                { tag: "bg_canvas_texture_color", expected: "#ffffff" },
                { tag: "bg_type", expected: 0 }
            ]
        }

        function test_defaults(row) {
            var widget = control(row.tag)
            compare(text(widget.defaultValue), text(row.expected))
        }

        function test_ranges_data() {
            return [
                { tag: "stroke_brush_size", min: 0 }, { tag: "stroke_balance", min: -1 },
                { tag: "stroke_width", min: -1 }, { tag: "stroke_length", min: -1 },
                { tag: "stroke_abstraction", min: -1 }, { tag: "stroke_smudgesize", min: 0 },
                { tag: "stroke_lightness", min: -1 }, { tag: "vignette_midpoint", min: 0 },
                { tag: "bg_canvas_texture_strength", min: 0 }, { tag: "bg_canvas_texture_scale", min: -1 }
            ]
        }

        function test_ranges(row) {
            var widget = control(row.tag)
            compare(widget.minimumValue, row.min)
            compare(widget.maximumValue, 1)
            compare(widget.stepSize, 0.01)
        }

        function test_large_brush_volume_needs_volume_and_opacity() {
            var slider = control("stroke_balance")
            compare(slider.state, "disabled", "hidden with the defaults")
            effect.stroke_paint_volume = 0.19
            compare(slider.state, "disabled")
            effect.stroke_paint_volume = 0.20
            compare(slider.state, "enabled", "the float nearest 0.2 lies above 0.2")
            effect.stroke_paint_opacity = 0.19
            compare(slider.state, "disabled")
            effect.stroke_paint_opacity = 0.5
            effect.stroke_paint_volume = 0
            compare(slider.state, "disabled")
        }

        function test_coverage_controls_hide_at_exactly_one() {
            compare(control("reveal_spread").state, "disabled")
            compare(control("reveal_center").state, "disabled")
            effect.reveal_size = 0.99
            compare(control("reveal_spread").state, "enabled")
            compare(control("reveal_center").state, "enabled")
            effect.reveal_size = 1
            compare(control("reveal_spread").state, "disabled")
        }

        function test_vignette_controls_follow_the_vignette() {
            var faded = ["vignette_amount", "vignette_transition", "vignette_roundness", "vignette_color"]
            for (var i = 0; i < faded.length; ++i)
                compare(control(faded[i]).state, "disabled", faded[i])
            verify(!control("vignette_center").visible)
            effect.vignette_midpoint = 0.3
            for (i = 0; i < faded.length; ++i)
                compare(control(faded[i]).state, "enabled", faded[i])
            verify(control("vignette_center").visible)
            effect.vignette_midpoint = 0
            for (i = 0; i < faded.length; ++i)
                compare(control(faded[i]).state, "disabled", faded[i])
            verify(!control("vignette_center").visible, "the centre vanishes at once")
            compare(control("vignette_center").state, "", "by its visibility, not a state")
        }

        function test_texture_size_and_background_colour() {
            compare(control("bg_canvas_texture_scale").state, "disabled")
            effect.bg_canvas_texture_strength = 0.1
            compare(control("bg_canvas_texture_scale").state, "enabled")
            compare(control("bg_canvas_texture_color").state, "enabled", "Solid shows the colour")
            effect.bg_canvas_texture_color = "#123456"
            control("bg_type").updateValue(1)
            compare(effect.bg_type, true)
            compare(control("bg_canvas_texture_color").state, "disabled")
            control("bg_type").updateValue(0)
            compare(effect.bg_type, false)
            compare(control("bg_type").value, 0)
            compare(control("bg_canvas_texture_color").state, "enabled")
            compare(String(control("bg_canvas_texture_color").value), "#123456", "the colour kept in the effect")
        }

        function test_number_of_strokes_label_resets_to_med() {
            var toggle = control("density_level")
            effect.density_level = 2
            var undos = effect.getNumUndos()
            mouseClick(findChild(toggle, "label"))
            compare(effect.density_level, 1)
            compare(effect.getNumUndos(), undos + 1)
            mouseClick(findChild(toggle, "cell0"))
            compare(effect.density_level, 0, "Low")
            compare(effect.getNumUndos(), undos + 2)
        }

        function test_picking_the_selected_texture_only_marks_an_undo_step() {
            var browser = control("brushBrowser")
            verify(offered(browser).length >= 17, "the generated brush sets are offered")
            verify(offered(control("canvasBrowser")).indexOf(effect.canvas_type) >= 0, "the default canvas is offered")
            compare(browser.value, effect.stroke_type)
            var before = params()
            var undos = effect.getNumUndos()
            pick(browser, effect.stroke_type)
            compare(params(), before)
            compare(effect.getNumUndos(), undos + 1)
        }

        function test_browser_follows_the_effect_after_a_pick() {
            var browser = control("brushBrowser")
            pick(browser, "83fc382d-ef61-47a5-9ebc-da13fe1d00fe")
            effect.stroke_type = "b7826764-6a69-494c-9105-dc71092333cd"
            compare(browser.value, "b7826764-6a69-494c-9105-dc71092333cd", "a preset or undo moves the browser")
            effect.canvas_type = "0c79552e-4051-402d-a775-44175af41e10"
            compare(control("canvasBrowser").value, "0c79552e-4051-402d-a775-44175af41e10")
        }

        function test_panels_start_with_stroke_open() {
            compare(entry.strokePanel.state, "expanded")
            compare(entry.colorPanel.state, "collapsed")
            compare(entry.lightingPanel.state, "collapsed")
            compare(entry.texturePanel.state, "collapsed")
            compare(entry.maskingPanel.state, "collapsed")
            compare(entry.maxScale, 1.0)
            compare(entry.staticOverlaySource, "HSLCrossHatchingOverlay.qml")
            compare(entry.hoveredHSLColor, "all")
        }

        function test_processing_states_follow_the_settings() {
            shell.settings.showPainting = false
            shell.settings.lowResolutionMode = true
            compare(effect.showPainting, false)
            compare(effect.lowResolutionMode, true)
            shell.settings.showPainting = true
            shell.settings.lowResolutionMode = false
            compare(effect.showPainting, true)
        }
    }
}
