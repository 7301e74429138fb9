import QtQuick 2.5
import QtQuick.Controls 1.4

// A loaded editor (light flare, node editor) as the main actions see it:
// its own unsaved change and its Save Image.
Item {
    property QtObject editorActions: QtObject {
        property bool unsaved: false
        property Action actSaveImage: Action {}

        function hasUnsavedChange() {
            return unsaved
        }
    }
}
