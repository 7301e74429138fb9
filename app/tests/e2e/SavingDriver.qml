import QtQuick 2.5

// Test root of the saving run, built on E2eDriver.qml: in the standalone
// program it closes the welcome box, opens a photo through the open dialog
// and saves it with Ctrl+Shift+S four times over: with the proposed name
// under each of the three filters, then into a full disk and into a
// read-only folder. The test program answers the file dialogs, the format
// options boxes and the error boxes with real keys. Each save logs
// "e2e: options <dialog> window x y w h" (the main window, for the box's
// placement) and then "e2e: saved <file>" or
// "e2e: save failed <file>: <details>" (line breaks as " | ").
E2eDriver {
    id: saving

    steps: standalone ? savingSteps : []

    readonly property var optionDialogs: ["tSaveJPegDialog", "tSaveTiffDialog", "tSavePngDialog"]

    // The main window's message box: declared on the window itself.
    function messageBox() {
        for (var i = 0; i < main.data.length; ++i) {
            if (main.data[i] && main.data[i].cannotSaveFile !== undefined)
                return main.data[i]
        }
        return null
    }

    function shownOptions() {
        for (var i = 0; i < optionDialogs.length; ++i) {
            var dialog = findChild(entry, optionDialogs[i])
            if (dialog && dialog.visible)
                return dialog
        }
        return null
    }

    // The end of the export last started: {ok, file}, null while it runs.
    property var exported: null

    // One Save As: the shortcut (into the main window, which a closed dialog
    // leaves without the focus), the options box shown, then the export's
    // end; a failed export waits for its message box to be closed.
    function saveAs(next) {
        var exporter = findChild(entry, "imageExport")
        if (!exporter)
            return fail("no imageExport")
        exported = null
        var handler = function (reqTag, isSuccess, msg) {
            exporter.procDone.disconnect(handler)
            exported = {"ok": isSuccess, "file": exporter.destUrl.toString().replace(/^file:\/\//, "")}
        }
        exporter.procDone.connect(handler)
        main.requestActivate()
        waitFor("main window active", function () { return main.active }, function () {
            pressKeys("ctrl+shift+s")
            waitFor("options shown", function () { return shownOptions() !== null }, function () {
                log("options " + shownOptions().objectName + " window " + main.x + " " + main.y + " "
                    + main.width + " " + main.height)
                waitFor("export", function () { return exported !== null }, function () { exportEnded(next) })
            })
        })
    }

    function exportEnded(next) {
        var name = exported.file.substring(folder.length + 1)
        if (exported.ok) {
            log("saved " + name)
            return next()
        }
        var box = messageBox()
        if (!box)
            return fail("no message box")
        waitFor("save error box", function () { return box.visible }, function () {
            log("save failed " + name + ": " + box.detailedText.replace(/\n/g, " | "))
            waitFor("save error closed", function () { return !box.visible }, next)
        })
    }

    readonly property var savingSteps: [
        function () { closeWelcome(nextStep) },
        function () { waitSettledThen("example", function () { grab("example", nextStep) }) },
        function () {
            var exampleWidth = inputWidth()
            log("open dialog")
            main.globalActions.actOpenNew.trigger()
            waitSettledThen("painted", function () { grab("painted", nextStep) },
                            function () { return inputWidth() !== exampleWidth })
        },
        function () { saveAs(nextStep) },
        function () { saveAs(nextStep) },
        function () { saveAs(nextStep) },
        function () { saveAs(nextStep) },
        function () { saveAs(nextStep) },
        function () {
            log("exit")
            clickOn(button("cancelButton"))
            awaitQuit()
        }
    ]
}
