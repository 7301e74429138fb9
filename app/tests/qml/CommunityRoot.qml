import QtQuick 2.5
import QtQuick.Window 2.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0

// Test root that brings up the program's preset store entry (with the modules
// the main window imports), as the main window does, reports how its first
// synchronisation ended, then quits.
Window {
    width: 320
    height: 240
    visible: true

    property real fontSizeStd: 11

    QtObject {
        id: mainSettings
        property bool showWelcomeCloud: true
        property int savedCategory: 3
    }

    Loader {
        id: database
        anchors.fill: parent
        source: "qrc:/TDataBaseEntry.qml"
    }

    Connections {
        target: database.item ? database.item.tDatabase.dbSync : null
        function onEndSync(syncResult) {
            console.log("root: endSync " + syncResult)
            Qt.quit()
        }
    }

    Timer {
        interval: 30000
        running: true
        onTriggered: {
            console.log("root: no synchronisation ended")
            Qt.quit()
        }
    }
}
