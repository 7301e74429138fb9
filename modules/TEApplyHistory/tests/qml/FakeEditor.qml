import QtQuick 2.5
import QtQuick.Controls 1.4

// A loaded editor (light flare, node editor) as the main actions see it:
// its own unsaved change, its Save Image and whether that save runs.
Item {
    property QtObject editorActions: QtObject {
        property bool unsaved: false
        property bool saveRunning: false
        signal saveEnded(bool isSuccess)
        property Action actSaveImage: Action {}

        function hasUnsavedChange() {
            return unsaved
        }
    }
}
