import QtQuick 2.5
import TBase 1.0
import ZvTestHooks 1.0

// Test root that plays a person at the node editor's texture manager: the
// node editor opened as NodeEditorDriver opens it (the test types the photo),
// "Dlg Texture", Import of a grey PNG of 60000 x 60000 pixels, then of a
// JPEG, then of "crash.png" whose picture reader aborts (ReaderSeam), as a
// decoder that crashes on it would (the test types each into the file
// dialog), each import box read and grabbed and closed with OK, Close, Exit. Around the imports the log has the
// resource folder's file count and the process's peak resident size.
NodeEditorDriver {
    id: textureImport

    property var manager: null
    property var box: null
    property int filesBefore: 0
    property int peakBefore: 0

    steps: editorSteps.slice(0, 3).concat(importSteps)

    // A field of the process's status in kB ("VmHWM": the peak resident size so far).
    function statusKb(field) {
        var found = new RegExp("^" + field + ":\\s*(\\d+) kB", "m").exec(TUtils.readString("/proc/self/status"))
        return found ? Number(found[1]) : -1
    }
    function resourceFiles() {
        return TUtils.directoryList(TUtils.zmrcFolder()).filter(function (name) {
            return name !== "." && name !== ".."
        }).length
    }
    // A grab of an item in a window of its own.
    function grabItem(item, name, then) {
        if (!item.grabToImage(function (result) {
            if (!result.saveToFile(folder + "/" + name + ".png"))
                fail("cannot save grab " + name)
            log(name)
            then()
        }))
            fail("grab refused " + name)
    }

    // Import, the file that the test types into the file dialog, the box
    // read ("box <n> <text>") and grabbed ("import box <n>"), then OK.
    function importOne(n, then) {
        var status = findChild(box, "statusLine")
        clickOn(findChild(manager.dialog, "importButton"))
        waitFor("import box " + n, function () { return box.visible && status.text !== "" }, function () {
            log("box " + n + " " + status.text.replace(/\n/g, " | "))
            // The box's window takes the height of its text once the display has resized it.
            waitFor("box height " + n, function () { return box.contentItem.height === box.height }, function () {
                grabItem(box.contentItem, "import box " + n, function () {
                    clickOn(findButton(box.contentItem, "OK"))
                    waitFor("box closed " + n, function () { return !box.visible }, then)
                })
            })
        })
    }

    readonly property var importSteps: [
        function () {
            manager = part("textureManager")
            clickOn(part("textureButton"))
            waitFor("texture manager", function () { return manager.dialog.visible }, function () {
                log("texture manager")
                box = findChild(manager.dialog, "copyingTextureDialog")
                ReaderSeam.set("abort crash.png")
                filesBefore = resourceFiles()
                peakBefore = statusKb("VmHWM")
                nextStep()
            })
        },
        function () { importOne(1, nextStep) },
        function () { importOne(2, nextStep) },
        function () { importOne(3, nextStep) },
        function () {
            log("peak growth kB " + (statusKb("VmHWM") - peakBefore))
            log("resource files " + filesBefore + " then " + resourceFiles())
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
