import QtQuick 2.5
import QtQuick.Window 2.2
import TBase 1.0

// Test root of a texture import that leaves the window drawing: the node
// editor opened as NodeEditorDriver opens it, "Dlg Texture", Import of an
// 8000 x 8000 PNG (the test types it into the file dialog). Until the box
// names the result, its window's frames are counted and, while the import
// runs, the GUI thread's longest pause between two ticks of 20 ms is kept
// ("frames while importing <n>, longest gap <ms> ms"); then
// the box is read ("box <text>"), grabbed and closed with OK, the texture
// counted ("new textures <n>"), Close, Exit.
TextureImportDriver {
    id: importDraws

    property int frames: 0
    property real lastTick: 0
    property real longestGap: 0
    property int texturesBefore: 0
    property var boxWindow: null

    steps: editorSteps.slice(0, 3).concat(drawSteps)

    function framed() {
        ++frames
    }

    // Every 20 ms on the GUI thread: the longest pause between two ticks
    // while the import runs tells how long the window could not draw; the
    // box's window is watched from the first tick that finds it shown.
    function ticked() {
        var now = Date.now()
        var running = findChild(manager.dialog, "textureGallery").importRunning
        if (running && lastTick > 0)
            longestGap = Math.max(longestGap, now - lastTick)
        lastTick = running ? now : 0
        if (boxWindow || !box.visible)
            return
        boxWindow = box.contentItem.Window.window
        boxWindow.frameSwapped.connect(framed)
        grabItem(box.contentItem, "importing", function () {})
    }

    Timer {
        id: ticks
        interval: 20
        repeat: true
        onTriggered: importDraws.ticked()
    }

    readonly property var drawSteps: [
        function () {
            manager = part("textureManager")
            clickOn(part("textureButton"))
            waitFor("texture manager", function () { return manager.dialog.visible }, function () {
                log("texture manager")
                box = findChild(manager.dialog, "copyingTextureDialog")
                nextStep()
            })
        },
        function () {
            var gallery = findChild(manager.dialog, "textureGallery")
            var status = findChild(box, "statusLine")
            texturesBefore = gallery.currentTextures.length
            ticks.start()
            clickOn(findChild(manager.dialog, "importButton"))
            waitFor("import ended", function () { return status.text !== "" }, function () {
                ticks.stop()
                if (boxWindow)
                    boxWindow.frameSwapped.disconnect(framed)
                log("frames while importing " + frames + ", longest gap " + longestGap + " ms")
                log("box " + status.text.replace(/\n/g, " | "))
                grabItem(box.contentItem, "imported", function () {
                    clickOn(findButton(box.contentItem, "OK"))
                    waitFor("box closed", function () { return !box.visible }, nextStep)
                })
            })
        },
        function () {
            log("new textures " + (findChild(manager.dialog, "textureGallery").currentTextures.length - texturesBefore))
            clickOn(findChild(manager.dialog, "closeButton"))
            waitFor("texture manager closed", function () { return !manager.dialog.visible }, nextStep)
        },
        function () {
            log("exit")
            part("tMainActions").actExit.trigger()
            awaitQuit()
        }
    ]
}
