import QtQuick 2.5
import ZvTestStubs 1.0

// Stand-in painterly module: its output is its input.
Item {
    id: entry
    property var input
    property var output: input
    property var mainMenu: null
    // A frame module's actions: its preview tool bar keeps the window title.
    property QtObject actions: QtObject {}
    property QtObject teffect: QtObject {
        function prepareToQuit() { Recorder.add("prepareToQuit") }
        function getPreset() { return {"className": "TVelarte"} }
    }
    signal finished(bool isApplied)

    function saveImageToLr(imageUrl) { Recorder.add("saveImageToLr " + imageUrl) }
    function handleKeyPressedEvent(event) {}
    function handleKeyReleasedEvent(event) {}

    Component.onCompleted: {
        Recorder.add("effect module loaded")
        Recorder.effectModule = entry
    }
}
