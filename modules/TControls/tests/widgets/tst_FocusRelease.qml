import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import QtTest 1.1
import TBase 1.0
import TControls 1.0

// A slider's number field that a click gave the keyboard lets it go at a
// press outside it, so the wheel scrolls the panel past the slider again;
// a press on the field keeps it. A field that got the keyboard without a
// click (a dialog's first field) keeps it at a press beside it and takes
// the keys typed next.
Item {
    id: root
    width: 600
    height: 300

    property real fontSizeStd: 11

    // Where the photo would be: nothing on it takes the focus.
    Item {
        id: photo
        x: 380
        width: 220
        height: 300
    }

    ScrollView {
        id: panel
        width: 360
        height: 240
        style: TScrollViewStyle {}

        ColumnLayout {
            width: 340
            spacing: 4

            Item { id: background; Layout.preferredHeight: 60; Layout.preferredWidth: 300 }
            PmSlider {
                id: slider
                text: "strength"
                minimumValue: 0
                maximumValue: 1
                defaultValue: 0.5
                value: effect.strength
                onUpdateValue: effect.strength = value
                onUndoPoint: effect.setUndoPoint()
            }
            Item { Layout.preferredHeight: 800; Layout.preferredWidth: 300 }
        }
    }

    TextField {
        id: nameField
        x: 380
        y: 260
        width: 200
    }

    RecordingEffect { id: effect }

    TestCase {
        name: "FocusRelease"
        when: windowShown

        readonly property int notch: 120

        function field() { return findChild(slider, "textField") }

        function init() {
            root.forceActiveFocus()
            effect.load("strength", 0.5)
            panel.flickableItem.contentY = 0
            nameField.text = ""
            effect.clear()
        }

        function test_pressOutsideLetsTheClickedFieldGo_data() {
            return [
                { tag: "photo", target: function () { return photo } },
                { tag: "panel background", target: function () { return background } }
            ]
        }
        function test_pressOutsideLetsTheClickedFieldGo(data) {
            mouseClick(field())
            verify(slider.focused, "the click gave the field the keyboard")
            mouseClick(data.target())
            verify(!slider.focused)
            var groove = findChild(slider, "slider")
            mouseWheel(groove, groove.width / 2, groove.height / 2, 0, -notch)
            verify(panel.flickableItem.contentY > 0, "the wheel scrolls the panel")
            compare(effect.strength, 0.5)
            compare(effect.log.length, 0)
        }

        function test_pressOnTheClickedFieldKeepsIt() {
            mouseClick(field())
            mouseClick(field(), 4, field().height / 2)
            verify(slider.focused)
            var groove = findChild(slider, "slider")
            mouseWheel(groove, groove.width / 2, groove.height / 2, 0, -notch)
            compare(panel.flickableItem.contentY, 0, "the panel stays")
            verify(effect.strength < 0.5, "the slider turned: " + effect.strength)
        }

        function test_fieldFocusedWithoutAClickKeepsTheKeysAfterAPressBesideIt() {
            nameField.forceActiveFocus()
            mouseClick(photo, 10, 10)
            verify(nameField.activeFocus)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            compare(nameField.text, "ab")
        }
    }
}
