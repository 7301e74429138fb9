import QtQuick 2.5
import ZvTestHooks 1.0

// Test root of a texture import cancelled while its picture reader works:
// the node editor opened as NodeEditorDriver opens it, "Dlg Texture" once
// no picture reader runs, Import of a picture whose reader holds it 10 s
// (ReaderSeam "hold"; the test types it into the file dialog), the box's
// Cancel clicked half a second into the read; a second and a half later the
// picture readers still running are counted ("picture readers <n>"), and
// with the resource folder's file count around it, Close, Exit.
TextureImportDriver {
    id: importCancel

    property real cancelledAt: 0

    steps: editorSteps.slice(0, 3).concat(cancelSteps)

    readonly property var cancelSteps: [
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
            // The gallery's thumbnails reader ends once idle.
            waitFor("no picture reader", function () { return ReaderSeam.runningPictureReaders() === 0 }, function () {
                ReaderSeam.set("hold")
                filesBefore = resourceFiles()
                nextStep()
            })
        },
        function () {
            var status = findChild(box, "statusLine")
            var clicked = Date.now()
            clickOn(findChild(manager.dialog, "importButton"))
            waitFor("import reading", function () {
                return box.visible && status.text === "" && ReaderSeam.runningPictureReaders() > 0
                    && Date.now() - clicked > 500
            }, function () {
                log("import reading")
                clickOn(findButton(box.contentItem, "Cancel"))
                waitFor("box closed", function () { return !box.visible }, function () {
                    cancelledAt = Date.now()
                    log("cancelled")
                    nextStep()
                })
            })
        },
        function () {
            waitFor("a moment after the cancel", function () { return Date.now() - cancelledAt > 1500 }, function () {
                log("picture readers " + ReaderSeam.runningPictureReaders())
                ReaderSeam.set("")
                log("resource files " + filesBefore + " then " + resourceFiles())
                clickOn(findChild(manager.dialog, "closeButton"))
                waitFor("texture manager closed", function () { return !manager.dialog.visible }, nextStep)
            })
        },
        function () {
            log("exit")
            part("tMainActions").actExit.trigger()
            awaitQuit()
        }
    ]
}
