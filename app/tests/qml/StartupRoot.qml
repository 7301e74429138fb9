import QtQuick 2.5
import QtQuick.Window 2.2
import ZnAppDelegate 1.0

// Test root for standalone and external-editor starts: reports what the
// program handed to QML, then quits.
Window {
    width: 64
    height: 64
    visible: true

    // As the main window does: the delegate is destroyed before the engine.
    Connections {
        target: tAppDelegate
        function onFileNameChanged(fileName) {
            console.log("root: fileNameChanged " + fileName)
        }
    }

    Timer {
        interval: 10
        running: true
        onTriggered: {
            console.log("root: editorMode=" + tAppDelegate.editorMode + " fileName=" + tAppDelegate.fileName
                        + " silentMode=" + tAppDelegate.silentMode + " fontScale=" + fontScale
                        + " psImageData=" + (typeof tPSImageData !== "undefined"))
            Qt.quit()
        }
    }
}
