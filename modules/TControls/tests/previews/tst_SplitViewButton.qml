import QtQuick 2.5
import QtQuick.Controls 1.4
import QtTest 1.1
import TControls 1.0

// The view-mode tool button: its label fades with its state.
Item {
    width: 200
    height: 100

    Action { id: modeAction; checkable: true; iconSource: "qrc:/TControls/icons/split-vertical.png" }
    SplitViewButton { id: button; x: 50; y: 30; action: modeAction }

TestCase {
    name: "SplitViewButton"
    when: windowShown

    function test_look() {
        var label = findChild(button, "label")
        var background = findChild(button, "background")
        verify(label && background)
        compare(background.implicitWidth, 25)
        compare(label.opacity, 0.5)
        compare(background.color, "#5a5e5f")
        mouseMove(button, 10, 10)
        tryCompare(label, "opacity", 1.0)
        mouseMove(button, 150, 60)
        tryCompare(label, "opacity", 0.5)
        modeAction.checked = true
        compare(label.opacity, 1.0)
        compare(background.color, "#cc000000")
        modeAction.checked = false
        modeAction.enabled = false
        compare(label.opacity, 0.2)
    }
}
}
