import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import QtTest 1.1
import TBase 1.0
import TControls 1.0

// The wheel over a scrolling panel of parameter controls: it scrolls the
// panel over a slider or a combo box that has not been clicked, as far as
// over the panel's background; a clicked control takes it, and each notch
// over a slider is an undo step of its own.
Item {
    id: root
    width: 400
    height: 300

    property real fontSizeStd: 11

    ScrollView {
        id: panel
        width: 360
        height: 240
        style: TScrollViewStyle {}

        ColumnLayout {
            width: 340
            spacing: 4

            Item { objectName: "background"; Layout.preferredHeight: 60; Layout.preferredWidth: 300 }
            PmSlider {
                id: slider
                text: "strength"
                minimumValue: 0
                maximumValue: 1
                defaultValue: 0.5
                value: effect.strength
                onUpdateValue: {
                    effect.strength = value
                    effect.procPreview()
                }
                onUndoPoint: effect.setUndoPoint()
            }
            TNodeComboRow {
                id: combo
                label: "Kind:"
                boxName: "box"
                model: ["one", "two", "three"]
                index: 1
                onChosen: index = choice
            }
            Item { Layout.preferredHeight: 800; Layout.preferredWidth: 300 }
        }
    }

    RecordingEffect { id: effect }

    SignalSpy { id: updateSpy; target: slider; signalName: "updateValue" }
    SignalSpy { id: undoSpy; target: slider; signalName: "undoPoint" }
    SignalSpy { id: chosenSpy; target: combo; signalName: "chosen" }

TestCase {
    id: testCase
    name: "Wheel"
    when: windowShown

    readonly property int notch: 120

    function init() {
        root.forceActiveFocus()
        effect.load("strength", 0.5)
        combo.index = 1
        panel.flickableItem.contentY = 0
        effect.clear()
        updateSpy.clear()
        undoSpy.clear()
        chosenSpy.clear()
    }

    // How far one notch down over the item's centre scrolls the panel from its top.
    function scrolledOver(item) {
        panel.flickableItem.contentY = 0
        mouseWheel(item, item.width / 2, item.height / 2, 0, -notch)
        return panel.flickableItem.contentY
    }

    function test_unclickedControlsScrollThePanel_data() {
        return [
            { tag: "slider groove", item: function () { return findChild(slider, "slider") } },
            { tag: "slider number field", item: function () { return findChild(slider, "textField") } },
            { tag: "slider caption", item: function () { return findChild(slider, "label") } },
            { tag: "combo box", item: function () { return findChild(combo, "box") } }
        ]
    }
    function test_unclickedControlsScrollThePanel(data) {
        var byBackground = scrolledOver(findChild(panel.flickableItem, "background"))
        verify(byBackground > 0, "a notch over the background scrolls: " + byBackground)
        compare(scrolledOver(data.item()), byBackground)
        compare(effect.strength, 0.5)
        compare(findChild(combo, "box").currentIndex, 1)
        compare(updateSpy.count, 0)
        compare(chosenSpy.count, 0)
        compare(effect.log.length, 0)
    }

    function test_clickedSliderTakesTheWheelAStepANotch() {
        var field = findChild(slider, "textField")
        mouseClick(field)
        verify(slider.focused)
        var groove = findChild(slider, "slider")
        mouseWheel(groove, groove.width / 2, groove.height / 2, 0, -notch)
        mouseWheel(groove, groove.width / 2, groove.height / 2, 0, -notch)
        compare(panel.flickableItem.contentY, 0, "the panel stays")
        verify(effect.strength < 0.5, "turned down: " + effect.strength)
        compare(updateSpy.count, 2)
        compare(effect.log.join(","), "preview,undo,preview,undo")
        // Clicking elsewhere hands the wheel back to the panel.
        root.forceActiveFocus()
        verify(!slider.focused)
        mouseWheel(groove, groove.width / 2, groove.height / 2, 0, -notch)
        verify(panel.flickableItem.contentY > 0)
        compare(updateSpy.count, 2)
    }

    function test_clickedComboTakesTheWheel() {
        var box = findChild(combo, "box")
        verify(box.activeFocusOnPress, "a click gives the box the focus")
        box.forceActiveFocus()
        mouseWheel(box, box.width / 2, box.height / 2, 0, -notch)
        compare(panel.flickableItem.contentY, 0, "the panel stays")
        compare(chosenSpy.count, 1)
        compare(chosenSpy.signalArguments[0][0], 2)
    }
}
}
