import QtQuick 2.5
import TBase 1.0
import "qrc:/TBase/Jsutils.js" as JS

// Shows the current module's guided tour ("TWalkThrough.qml" under its
// resource folder) over the whole frame and unloads it when the tour ends.
Loader {
    id: walkThroughLoader

    anchors.fill: parent
    anchors.centerIn: parent
    z: 4000

    Connections {
        target: tMainMenu
        function onStartWalkthrough() {
            walkThroughLoader.loadWalkThrough()
        }
    }

    onLoaded: {
        item.walkThroughFinish.connect(function() { walkThroughLoader.source = "" })
        item.visible = true
    }

    function loadWalkThrough() {
        source = "qrc:/" + JS.currentModuleName() + "/TWalkThrough.qml"
    }
}
