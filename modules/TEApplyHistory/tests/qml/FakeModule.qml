import QtQuick 2.5
import QtQuick.Controls 1.4

// A loaded effect module as the main actions see it: its actions' save
// bookkeeping (the state a save writes, the states marked saved), its own
// Save As, whether its save runs and its preference settings.
Item {
    property QtObject actions: QtObject {
        property int markedOpened: 0
        property bool unsaved: false
        property int step: 1
        property var marked: []
        property bool saveRunning: false
        signal saveEnded(bool isSuccess)
        property Action actSaveAs: Action {}

        function shouldShowExitWarning() {
            return unsaved
        }
        function currentState() {
            return {"step": step, "settings": ""}
        }
        function markSaved(state) {
            marked = marked.concat([state.step])
        }
        function markOpened() {
            markedOpened++
        }    }
    property QtObject settings: QtObject {
        objectName: "fakeModuleSettings"
    }
}
