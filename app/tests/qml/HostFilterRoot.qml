import QtQuick 2.5
import QtQuick.Window 2.2
import ZnAppDelegate 1.0

// Test root for host-filter runs. The ending (by default the first program
// argument after the marker) is one of: "done" loads the host image and
// writes it back with a preset id, "cancel" cancels, "error" ends as a failed
// write does.
Window {
    id: root

    property var hostImage
    property string ending: Qt.application.arguments.length > 1 ? Qt.application.arguments[1] : ""

    width: 64
    height: 64
    visible: true

    function finish(bSaved) {
        tAppDelegate.errorCode = bSaved ? ZnAppDelegate.ERR_NONE : ZnAppDelegate.ERR_UNKNOWN
        Qt.quit()
    }

    Connections {
        target: tPSImageData
        function onPsImageLoaded(inImage) {
            root.hostImage = inImage
        }
        function onPsImageSaved(bSaved) {
            console.log("root: psImageSaved " + bSaved)
            if (bSaved)
                tPSImageData.savePresetIdToPS("round-trip-preset")
            root.finish(bSaved)
        }
    }

    Timer {
        interval: 10
        running: true
        onTriggered: {
            console.log("root: editorMode=" + tAppDelegate.editorMode + " silentMode=" + tAppDelegate.silentMode
                        + " presetId=" + tPSImageData.getPresetIdFromPS() + " ending=" + ending)
            if (ending === "cancel") {
                tAppDelegate.errorCode = ZnAppDelegate.ERR_USERCANCELLED
                Qt.quit()
                return
            }
            var loaded = tPSImageData.loadPSImage()
            console.log("root: loadPSImage " + loaded)
            if (ending === "done")
                tPSImageData.savePSImage(root.hostImage)
            else
                root.finish(false)
        }
    }
}
