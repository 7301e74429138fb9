import QtQuick 2.5
import ZvTestStubs 1.0

// Stand-in top-level module: its output is the image pushed last.
Item {
    id: top
    property var output: null
    property alias mainActions: actions
    property var mainMenu: null
    signal loadModule(url moduleUrl)

    function pushImage(image, text) {
        Recorder.add("pushImage " + text)
        output = image
    }

    Connections {
        target: typeof tPSImageData !== "undefined" ? tPSImageData : null
        function onPsImageLoaded(inImage) { top.pushImage(inImage, "Photoshop Image") }
    }

    QtObject {
        id: actions
        property QtObject actNewProject: QtObject { function trigger() { Recorder.add("actNewProject") } }
        property QtObject actSaveImage: QtObject { function trigger() { Recorder.add("actSaveImage") } }
        property QtObject actExit: QtObject { function trigger() { Recorder.add("actExit") } }
        function newProject(imageUrl) { Recorder.add("newProject " + imageUrl) }
        function quitApp() { Recorder.add("quitApp") }
    }

    Component.onCompleted: {
        Recorder.add("topLevel loaded")
        Recorder.topLevel = top
    }
}
