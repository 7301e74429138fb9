import QtQuick 2.5
import Qt.labs.settings 1.0

// The light-flare preference loader (the file name is spelled so): the
// module's own settings and its copy of the shared preference dialog.
TPreferenceLoaderBase {
    property bool showStartupWindow: false

    dialogUrl: "qrc:/TLightFlare/TMainPreferenceDlg.qml"
    settings: Settings {
        category: "LightFlare"
        property url initialExampleImage
        property real gpuCache: 0.7
    }
}
