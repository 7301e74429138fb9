import QtQuick 2.5
import Qt.labs.settings 1.0
// Loads the node editor's plug-in, so the dialog's URL resolves.
import TMosarco 1.0

// The shared preference loader (the file name is spelled so), carried by the
// node editor and the stub modules: the shared settings and the node
// editor's preference dialog.
TPreferenceLoaderBase {
    dialogUrl: "qrc:/TMosarco/TMainPreferenceDlg.qml"
    settings: Settings {
        category: "Preference"
        property url initialExampleImage
        property real gpuCache: 0.7
    }
}
