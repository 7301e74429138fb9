import QtQuick 2.5
import Qt.labs.settings 1.0
// Loads the node editor's plug-in, so the dialog's URL resolves.
import TMosarco 1.0

// The shared preference loader (the file name is spelled so), carried by the
// node editor and the stub modules: the shared settings and the node
// editor's preference dialog. The dialog goes whenever it closes, OK or
// not, so the next open() makes it afresh.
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

    function unloadDialog() {
        source = ""
    }

    onLoaded: {
        item.settings = settings
        item.open()
    }

    Connections {
        target: top.item
        ignoreUnknownSignals: true
        function onVisibleChanged() {
            if (!top.item.visible)
                Qt.callLater(top.unloadDialog)
        }
    }
}
