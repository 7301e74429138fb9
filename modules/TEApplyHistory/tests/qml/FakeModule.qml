import QtQuick 2.5
import QtQuick.Controls 1.4

// A loaded effect module as the main actions see it: its actions' save
// bookkeeping, its own Save As, whether its save runs and its preference settings.
Item {
    property QtObject actions: QtObject {
        property int markedOpened: 0
        property bool unsaved: false
        property int recorded: 0
        property bool saveRunning: false
        signal saveEnded(bool isSuccess)
        property Action actSaveAs: Action {}

        function shouldShowExitWarning() {
            return unsaved
        }
        function updateNumUndosAtLastSave() {
            recorded++
        }
        function markOpened() {
            markedOpened++
        }
    }
    property QtObject settings: QtObject {
        objectName: "fakeModuleSettings"
    }
}
