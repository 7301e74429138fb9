import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import "../qml"

// The gallery's keys on the grid: Up and Down apply the neighbouring preset
// with wrap-around, one undo step each; Escape drops the selection and resets
// the effect; Return and Enter switch to the parameters; other keys act as in
// the frame; a refused preset moves nothing.
TestShell {
    id: shell

    GalleryTestCase {
        id: tc
        name: "GalleryKeys"
        shell: shell

        property var guids: []

        function init() {
            clearStore()
            guids = addPresets(3)
            load()
            grid.forceActiveFocus()
        }

        function cleanup() {
            unload()
        }

        function test_up_and_down_apply_the_neighbour_data() {
            return [
                { tag: "down from none", from: -1, key: Qt.Key_Down, to: 0 },
                { tag: "up from none", from: -1, key: Qt.Key_Up, to: 2 },
                { tag: "down from the last", from: 2, key: Qt.Key_Down, to: 0 },
                { tag: "up from the first", from: 0, key: Qt.Key_Up, to: 2 },
                { tag: "down from the middle", from: 1, key: Qt.Key_Down, to: 2 },
                { tag: "up from the middle", from: 1, key: Qt.Key_Up, to: 0 }
            ]
        }

        function test_up_and_down_apply_the_neighbour(data) {
            grid.currentIndex = data.from
            var undoSteps = effect.getNumUndos()
            keyClick(data.key)
            compare(grid.currentIndex, data.to)
            compare(grid.lastIndex, data.from)
            compare(effect.paramsInfo.guid, guids[data.to])
            compare(effect.opacity, (data.to + 1) / 10)
            compare(effect.calls(), ["opacity", "preview", "paramsInfo", "undo"])
            compare(effect.getNumUndos(), undoSteps + 1, "one undo step")
            verify(grid.activeFocus)
        }

        function test_a_single_preset_is_applied_again_by_each_key() {
            unload()
            clearStore()
            var only = addPreset("Only", 0.4)
            load()
            grid.forceActiveFocus()
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Down)
            compare(grid.currentIndex, 0)
            compare(effect.paramsInfo.guid, only)
            compare(effect.undoPoints(), 2, "each press adds an undo step")
        }

        function test_escape_clears_and_resets_then_down_starts_at_the_first() {
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            var record = effect.paramsInfo
            effect.clearRecord()
            keyClick(Qt.Key_Escape)
            compare(grid.currentIndex, -1)
            compare(effect.opacity, 1, "the defaults")
            compare(effect.undoPoints(), 1)
            compare(effect.previews(), 1)
            compare(effect.paramsInfo, record, "the record stays")
            keyClick(Qt.Key_Down)
            compare(grid.currentIndex, 0)
        }

        function test_return_and_enter_show_the_parameters_data() {
            return [{ tag: "Return", key: Qt.Key_Return }, { tag: "Enter", key: Qt.Key_Enter }]
        }

        function test_return_and_enter_show_the_parameters(data) {
            keyClick(data.key)
            verify(entry.actions.actShowEditing.checked)
            verify(!gallery.enabled)
        }

        function test_other_keys_act_as_in_the_frame() {
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(effect.opacity, 0.2)
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            compare(effect.opacity, 0.1, "Ctrl+Z undoes the last preset")
            compare(grid.currentIndex, 0, "the selection follows the undone record")
            keyClick(Qt.Key_Right)
            compare(grid.currentIndex, 0, "the grid's own navigation is off")
            keyClick(Qt.Key_P)
            verify(entry.actions.actShowEditing.checked, "P switches to the parameters")
        }

        function test_a_refused_preset_moves_nothing() {
            unload()
            clearStore()
            addPreset("A", 0.3)
            addPreset("B", 0.4, [], {}, "OtherEffect")
            load()
            grid.forceActiveFocus()
            keyClick(Qt.Key_Down)
            var undoSteps = effect.getNumUndos()
            effect.clearRecord()
            keyClick(Qt.Key_Down)
            compare(errorText(), "setPreset:: class mismatch: RecordingEffect OtherEffect")
            compare(grid.currentIndex, 0)
            compare(effect.calls(), [])
            compare(effect.getNumUndos(), undoSteps)
            compare(effect.paramsInfo.name, "A")
        }
    }
}
