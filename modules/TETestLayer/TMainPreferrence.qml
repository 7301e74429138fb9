import QtQuick 2.5
import Qt.labs.settings 1.0

// The preference loader every stub module carries (the file name is spelled
// so): the shared settings and the node editor's preference dialog.
Loader {
    id: top

    property Settings settings: Settings {
        category: "Preference"
        property url initialExampleImage
        property real gpuCache: 0.7
    }

    function open() {
        source = "qrc:/TMosarco/TMainPreferenceDlg.qml"
    }

    onLoaded: {
        item.settings = settings
        item.open()
    }

    Connections {
        target: top.item
        ignoreUnknownSignals: true
        function onAccepted() {
            top.source = ""
        }
    }
}
