import QtQuick 2.5
import QtQuick.Controls 1.4

// A loaded node editor as the main actions see it: an editor with an open of
// its own, which counts what it is asked to open.
Item {
    property QtObject editorActions: QtObject {
        property bool saveRunning: false
        property int dialogsShown: 0
        property var taken: []
        signal saveEnded(bool isSuccess)
        property Action actSaveImage: Action {}
        property Action actNewProject: Action {}
        property Action actExit: Action {}
        property Action actPreference: Action {}

        function hasUnsavedChange() {
            return false
        }
        function showOpenDialog() {
            dialogsShown++
        }
        function takeImage(imageUrl) {
            taken = taken.concat([String(imageUrl)])
            return true
        }
    }
}
