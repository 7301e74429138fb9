import QtQuick 2.5
import TBase 1.0
import "qrc:/TBase/Jsutils.js" as JS

// Loads the current module's welcome screen ("TStartup.qml" under its
// resource folder), shows it as the start-up setting says and starts the tour
// in the frame's walkThroughLoader when the screen asks for it.
Loader {
    id: _loader

    anchors.fill: parent
    anchors.centerIn: parent
    z: 1000

    Component.onCompleted: source = "qrc:/" + JS.currentModuleName() + "/TStartup.qml"

    onLoaded: item.visible = mainSettings.showStartupWindow

    Connections {
        target: _loader.item
        ignoreUnknownSignals: true
        function onStartTutorial() {
            _loader.loadWalkThrough()
        }
    }

    function loadWalkThrough() {
        walkThroughLoader.source = "qrc:/" + JS.currentModuleName() + "/TWalkThrough.qml"
    }
}
