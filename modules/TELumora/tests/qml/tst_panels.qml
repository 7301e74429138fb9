import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TELumora 1.0
import "../../../TEVelarte/tests/qml"
import ZvQmlTest 1.0

// The Lumora parameter panels on the real TLumora: every control writes
// exactly its own parameter and marks one undo step per gesture, resets to
// the panel's value (not always the effect's default), and the dependent
// controls follow the parameters they read.
VelarteShell {
    id: shell

    TestCase {
        name: "LumoraPanels"
        when: windowShown

        property var entry: null
        property var effect: null

        function init() {
            entry = shell.load("qrc:/TELumora/TModuleEntry.qml")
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

        // The control of a key: by objectName, or the HSL slider carrying the
        // key as its name.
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

        readonly property var sliders: [
            "sradius", "ssharpness", "slinewidth", "sthreshold", "scolorization", "sbasesharpness", "sbaseradius",
            "sbrightness", "scontrast", "ssaturation", "sdiffusion", "sscarify",
            "sradius1", "ssharpness1", "slinewidth1", "sthreshold1", "scolorization1", "sbrightness1",
            "scontrast1", "ssaturation1", "sdiffusion1", "sscarify1",
            "svignetteSize", "svignetteSpread", "smudgesize", "postsharpness", "postsharpsize",
            "vignette_midpoint", "vignette_amount", "vignette_transition", "vignette_roundness"]

        function test_control_writes_only_its_key_data() {
            var rows = []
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
            rows.push({ tag: "lumora_type", key: "lumora_type", kind: "value", value: 0, expected: false, shown: 0 })
            rows.push({ tag: "lumora_type1", key: "lumora_type1", kind: "value", value: 0, expected: false, shown: 0 })
            rows.push({ tag: "vignette_color", key: "vignette_color", kind: "value", value: "#336699", expected: "#336699" })
            rows.push({ tag: "vignette_center", key: "vignette_center", kind: "point", value: Qt.point(0.6, 0.3) })
            return rows
        }

        function test_control_writes_only_its_key(row) {
            var before = params()
            var undos = effect.getNumUndos()
            var widget = control(row.key)
            verify(widget, "a control for " + row.key)
            if (row.kind === "value") {
                widget.updateValue(row.value)
                widget.undoPoint()
            } else {
                widget.locationPicked(row.value)
                widget.undoPoint()
            }
            var after = params()
            var expected = row.kind === "value" ? row.expected : row.value
            compare(after[row.key], text(expected), "the control's own key")
            for (var key in before) {
                if (key !== row.key)
                    compare(after[key], before[key], key + " stays")
            }
            compare(effect.getNumUndos(), undos + 1, "one undo step per gesture")
            compare(text(widget.value), text(row.shown !== undefined ? row.shown : expected),
                    "the control shows the effect's value")
        }

        // A value that reaches a control through its binding (a preset, an
        // undo) is never written back and marks no undo step.
        function test_bound_values_are_not_written_back() {
            var undos = effect.getNumUndos()
            effect.sradius = 0.5
            effect.lumora_type = false
            effect.vignette_midpoint = 0.4
            effect.vignette_color = "#224466"
            compare(control("sradius").value, 0.5)
            compare(control("lumora_type").value, 0)
            compare(effect.getNumUndos(), undos)
            compare(effect.sradius, 0.5)
        }

        function test_resets_data() {
            return [
                { tag: "sradius", from: 0.6, expected: 0 },
                { tag: "scolorization1", from: 0.6, expected: 0, shownBy: "ssharpness1" },
                { tag: "svignetteSpread", from: 0.6, expected: 0 },
                { tag: "sbasesharpness", from: -0.6, expected: 0 },
                { tag: "postsharpness", from: 0.6, expected: 0 },
                { tag: "vignette_amount", from: 0.3, expected: 1, shownBy: "vignette_midpoint" },
                { tag: "vignette_transition", from: 0.3, expected: 1, shownBy: "vignette_midpoint" },
                { tag: "vignette_roundness", from: 0.3, expected: 1, shownBy: "vignette_midpoint" },
                { tag: "vignette_color", from: "#ff0000", expected: "#000000", shownBy: "vignette_midpoint" },
                { tag: "vignette_center", from: Qt.point(0.2, 0.9), expected: Qt.point(0.5, 0.5),
                  shownBy: "vignette_midpoint", label: "title" },
                { tag: "lumora_type", from: false, expected: true },
                { tag: "lumora_type1", from: false, expected: true }
            ]
        }

        // Waits until the item stands still on the screen for four frames in a
        // row: panels fold and controls shown grow over several frames, and
        // an animation's first frames may not move it yet.
        function heldStill(item) {
            var last = null
            var stillFrames = 0
            tryVerify(function () {
                verify(FrameWait.waitForFrame(item), "a frame drawn")
                var at = item.mapToItem(null, 0, 0)
                var still = last !== null && at.x === last.x && at.y === last.y && item.height === last.height
                stillFrames = still ? stillFrames + 1 : 0
                last = { x: at.x, y: at.y, height: item.height }
                return stillFrames >= 4
            }, 30000, "the control stands still")
        }

        // A click on the label writes the panel's reset value and marks one undo step.
        function test_resets(row) {
            if (row.shownBy)
                effect[row.shownBy] = 0.5
            effect[row.tag] = row.from
            // The finishing panel lies below the window until the Lumora panels fold.
            if (["sradius", "sbasesharpness", "lumora_type", "scolorization1", "lumora_type1"].indexOf(row.tag) < 0) {
                entry.lumora1Panel.state = "collapsed"
                entry.lumora2Panel.state = "collapsed"
            }
            var widget = control(row.tag)
            var label = findChild(widget, row.label ? row.label : "label")
            heldStill(label)
            var undos = effect.getNumUndos()
            mouseClick(label)
            compare(text(effect[row.tag]), text(row.expected))
            compare(effect.getNumUndos(), undos + 1)
        }

        function test_ranges() {
            for (var i = 0; i < sliders.length; ++i) {
                var widget = control(sliders[i])
                var signedKeys = ["sbasesharpness", "sbrightness", "scontrast", "ssaturation", "sdiffusion",
                                  "sbrightness1", "scontrast1", "ssaturation1", "sdiffusion1"]
                compare(widget.minimumValue, signedKeys.indexOf(sliders[i]) >= 0 ? -1 : 0, sliders[i])
                compare(widget.maximumValue, 1, sliders[i])
                compare(widget.stepSize, 0.01, sliders[i])
            }
        }

        function test_shown_conditions_data() {
            return [
                { tag: "sharpness", key: "ssharpness", hidden: 0, shown: 0.01,
                  controls: ["slinewidth", "sthreshold", "scolorization"] },
                { tag: "secondary sharpness", key: "ssharpness1", hidden: 0, shown: 0.01,
                  controls: ["slinewidth1", "sthreshold1", "scolorization1"] },
                { tag: "detail strength", key: "sbasesharpness", hidden: 0, shown: -0.3, controls: ["sbaseradius"] },
                { tag: "strength", key: "sradius", hidden: 0, shown: 0.2, controls: ["sdiffusion", "sscarify"] },
                { tag: "secondary strength", key: "sradius1", hidden: 0, shown: 0.2, controls: ["sdiffusion1", "sscarify1"] },
                { tag: "vignette", key: "vignette_midpoint", hidden: 0, shown: 0.3,
                  controls: ["vignette_amount", "vignette_transition", "vignette_roundness", "vignette_color"] }
            ]
        }

        function test_shown_conditions(row) {
            for (var pass = 0; pass < 2; ++pass) {
                effect[row.key] = pass === 0 ? row.hidden : row.shown
                for (var i = 0; i < row.controls.length; ++i) {
                    var widget = control(row.controls[i])
                    compare(widget.state, pass === 0 ? "disabled" : "enabled", row.controls[i])
                    compare(widget.visible, pass === 1, row.controls[i])
                }
            }
        }

        function test_hidden_controls_keep_their_values() {
            effect.sradius = 0.5
            effect.sdiffusion = 0.4
            effect.sradius = 0
            compare(control("sdiffusion").state, "disabled")
            compare(text(effect.sdiffusion), text(0.4))
            effect.sradius = 0.1
            compare(text(control("sdiffusion").value), text(0.4))
        }

        function test_vignette_center_follows_the_vignette_by_visibility() {
            verify(!control("vignette_center").visible)
            effect.vignette_midpoint = 0.3
            verify(control("vignette_center").visible)
            compare(control("vignette_center").directionPickerUid, "VignetteCenterPicker")
            effect.vignette_midpoint = 0
            verify(!control("vignette_center").visible)
        }

        function test_panels_and_frame_values() {
            compare(entry.lumora1Panel.panelTitle, "Primary Lumora")
            compare(entry.lumora2Panel.panelTitle, "Secondary Lumora")
            compare(entry.colorPanel.panelTitle, "COLOR")
            compare(entry.finalPanel.panelTitle, "Finishing Touches")
            compare(entry.lumora1Panel.state, "expanded")
            compare(entry.lumora2Panel.state, "expanded")
            compare(entry.colorPanel.state, "collapsed")
            compare(entry.finalPanel.state, "expanded")
            compare(entry.maskingPanel.state, "collapsed")
            compare(entry.maxScale, 2.0)
            compare(control("lumora_type").leftText, "Light")
            compare(control("lumora_type").rightText, "Dark")
            compare(control("lumora_type").sliderWidth, 125)
            compare(control("lumora_type").sliderHeight, 25)
            verify(!control("svignetteSize1") && !control("svignetteSpread1"), "no control for the secondary coverage")
        }

        function test_high_resolution_setting_reaches_the_effect() {
            shell.settings.lowResolutionMode = true
            compare(effect.lowResolutionMode, true)
            shell.settings.lowResolutionMode = false
            compare(effect.lowResolutionMode, false)
        }
    }
}
