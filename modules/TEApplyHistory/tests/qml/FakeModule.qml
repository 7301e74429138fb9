import QtQuick 2.5

// A loaded effect module as the main actions see it: its actions' save
// bookkeeping and its preference settings.
Item {
    property QtObject actions: QtObject {
        property int numUndosAtLastSave: 1
        property bool unsaved: false
        property int recorded: 0

        function shouldShowExitWarning() {
            return unsaved
        }
        function updateNumUndosAtLastSave() {
            recorded++
        }
    }
    property QtObject settings: QtObject {
        objectName: "fakeModuleSettings"
    }
}
