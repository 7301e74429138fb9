import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0

// The numeric field: typed and stepped numbers, with an owner that writes the
// number back as the slider does (two decimals, or none for whole numbers).
Item {
    id: root
    width: 300
    height: 100

    property real fontSizeStd: 11

    Component {
        id: ownedField
        PmTextField {
            id: f
            property real stored: 0.5
            property bool writeBack: true
            value: stored.toFixed(usingWholeNumbers ? 0 : 2)
            onUpdateValue: {
                if (writeBack)
                    stored = value
            }
        }
    }

    // The module's key handler where the field sits: it swallows "x".
    function handleKeyPressedEvent(event) {
        if (event.key === Qt.Key_X)
            event.accepted = true
    }

    TestCase {
        id: testCase
        name: "PmTextField"
        when: windowShown

        SignalSpy { id: spy; signalName: "updateValue" }

        function make(props) {
            var f = createTemporaryObject(ownedField, root, props)
            spy.target = f
            spy.clear()
            f.forceActiveFocus()
            return f
        }

        function test_steps_data() {
            return [
                { tag: "up", text: 0.5, key: Qt.Key_Up, mod: Qt.NoModifier, out: 0.51 },
                { tag: "shift up", text: 0.5, key: Qt.Key_Up, mod: Qt.ShiftModifier, out: 0.6 },
                { tag: "right bracket", text: 0.5, key: Qt.Key_BracketRight, mod: Qt.NoModifier, out: 0.6 },
                { tag: "down", text: 0.5, key: Qt.Key_Down, mod: Qt.NoModifier, out: 0.49 },
                { tag: "shift down", text: 0.5, key: Qt.Key_Down, mod: Qt.ShiftModifier, out: 0.4 },
                { tag: "left bracket", text: 0.5, key: Qt.Key_BracketLeft, mod: Qt.NoModifier, out: 0.4 },
                { tag: "big step stops at the maximum", text: 0.95, key: Qt.Key_BracketRight, mod: Qt.NoModifier, out: 1 },
                { tag: "at the maximum nothing", text: 1, key: Qt.Key_Up, mod: Qt.NoModifier, out: undefined },
                { tag: "whole: stops at 100", text: 95, whole: true, key: Qt.Key_BracketRight, mod: Qt.NoModifier, out: 100 },
                { tag: "whole: down", text: 3, whole: true, key: Qt.Key_Down, mod: Qt.NoModifier, out: 2 }
            ]
        }
        function test_steps(data) {
            var whole = data.whole === true
            var f = make({ usingWholeNumbers: whole, maximumValue: whole ? 100 : 1, stored: data.text, writeBack: false })
            keyClick(data.key, data.mod)
            if (data.out === undefined) {
                compare(spy.count, 0)
            } else {
                compare(spy.count, 1)
                fuzzyCompare(spy.signalArguments[0][0], data.out, 1e-9)
            }
            compare(f.selectedText, f.text, "every step key selects all")
        }

        function test_typedTextCommits_data() {
            return [
                { tag: "return", typed: "0.25", commit: Qt.Key_Return, out: 0.25 },
                { tag: "focus loss", typed: "0.75", commit: -1, out: 0.75 },
                { tag: "lone minus dropped", typed: "-", commit: -1, out: undefined },
                // Typing cannot produce it (the validator drops the point); a pasted text can.
                { tag: "whole mode refuses decimals", pasted: "0.5", commit: Qt.Key_Return, whole: true, out: undefined }
            ]
        }
        function test_typedTextCommits(data) {
            var f = make({ usingWholeNumbers: data.whole === true, maximumValue: data.whole ? 100 : 1 })
            var shown = f.text
            f.selectAll()
            if (data.pasted !== undefined)
                f.text = data.pasted
            else
                for (var i = 0; i < data.typed.length; ++i)
                    keyClick(data.typed[i])
            if (data.commit === -1)
                root.forceActiveFocus()
            else
                keyClick(data.commit)
            if (data.out === undefined) {
                compare(spy.count, 0)
                compare(f.text, shown, "the owner's text shows again")
            } else {
                compare(spy.count, 1)
                compare(spy.signalArguments[0][0], data.out)
                compare(f.text, data.out.toFixed(2))
            }
        }

        function test_unchangedTextIsNotWrittenBack() {
            var f = make({ stored: 0.004 })
            compare(f.text, "0.00")
            keyClick(Qt.Key_Return)
            root.forceActiveFocus()
            compare(spy.count, 0)
            compare(f.stored, 0.004)
        }

        function test_keysGoToTheModuleFirst() {
            var f = make({})
            f.selectAll()
            keyClick("x")
            compare(f.text, "0.50", "the module took the key")
            keyClick("1")
            compare(f.text, "1")
        }
    }
}
