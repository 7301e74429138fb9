import QtQuick 2.5

// Test root of the saving run, built on E2eDriver.qml: in the standalone
// program started over a damaged preset store it waits for the store's box
// to be closed, closes the welcome box, opens a photo through the open dialog,
// opens the "Save Effect" window and an error box, changes the painting and
// asks to quit (Ctrl+Q), kept on by Cancel, then saves it with Ctrl+Shift+S
// five times over: with the proposed name under each of the three filters,
// then, after one more change, into a full disk and into a read-only folder;
// at last Ctrl+Q again, answered No. The test program answers the file
// dialogs, the format options boxes, the other boxes and the exit questions
// with real keys. Each box logs "e2e: box <title> window x y w h" (the main
// window, for the box's placement); each save logs "e2e: saved <file>" or
// "e2e: save failed <file>: <text> | <details>" (line breaks as " | "), or
// "e2e: save refused: <text> | <details>" when refused before the render.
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

    function logBox(name) {
        log("box " + name + " window " + main.x + " " + main.y + " " + main.width + " " + main.height)
    }

    // A change of the painting: another number of strokes (cell `index`),
    // one more undo step since the last save.
    function change(index, next) {
        var cell = findChild(findChild(entry, "density_level"), "cell" + index)
        if (!cell)
            return fail("no number of strokes " + index)
        var before = entry.teffect.getNumUndos()
        clickOn(cell)
        waitSettledThen("changed", function () {
            log("changed")
            next()
        }, function () { return entry.teffect.getNumUndos() > before && entry.actions.shouldShowExitWarning() })
    }

    // Ctrl+Q over unsaved changes: the exit question, answered by the test
    // program; `then` runs once it is closed.
    function askToQuit(then) {
        var box = messageBox()
        pressKeysInMain("ctrl+q", function () {
            waitFor("exit question", function () { return box.visible && box._which === "exitWarning" }, function () {
                logBox("Warning")
                waitFor("exit question closed", function () { return !box.visible }, then)
            })
        })
    }

    // The editing panel's "Save": once the window is drawn at its size the
    // test program looks where it is and types a name; then Cancel closes it.
    function openSaveEffect(next) {
        var shown = function () {
            var win = findChild(entry, "tPanEditing").saveWindow
            return win && win.visible ? win : null
        }
        clickOn(button("savePresetBtn"))
        waitFor("save effect window", function () { return shown() !== null }, function () {
            var win = shown()
            var drawn = false
            win.frameSwapped.connect(function () { drawn = win.height === win.fixedHeight })
            waitFor("save effect drawn", function () { return drawn }, function () {
                logBox("Save Effect")
                input("name Save Effect")
                waitFor("name typed", function () { return win.presetName === "Boxes" }, function () {
                    clickOn(findChild(win.contentItem, "cancelButton"))
                    waitFor("save effect closed", function () { return shown() === null }, next)
                })
            })
        })
    }

    // An error box as the program's dialogs make one; the test program closes it.
    function openErrorBox(next) {
        var creator = null
        for (var i = 0; i < main.data.length; ++i) {
            if (main.data[i] && main.data[i].objectName === "dynamicDialogCreator_main_mainapp")
                creator = main.data[i]
        }
        if (!creator)
            return fail("no dynamic object creator")
        creator.create("qrc:///TControls/TErrorDialog.qml").open("A preset could not be applied.")
        waitFor("error box", function () { var box = errorBox(); return box && box.visible }, function () {
            logBox("ERROR")
            waitFor("error box closed", function () { return errorBox() === null }, next)
        })
    }

    // The end of the export last started: {ok, file}, null while it runs.
    property var exported: null

    // One Save As: the shortcut (into the main window, which a closed dialog
    // leaves without the focus), the options box shown, then the export's
    // end; a failed export waits for its message box to be closed. A
    // destination refused before the render ends with its box and no export
    // ("e2e: save refused: <text> | <details>").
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
        logBox("Save File")
        pressKeysInMain("ctrl+shift+s", function () {
            waitFor("options shown", function () { return shownOptions() !== null }, function () {
                logBox(shownOptions().objectName)
                waitFor("export", function () { return exported !== null || refusalShown() }, function () {
                    if (exported === null)
                        return saveRefused(next)
                    exportEnded(next)
                })
            })
        })
    }

    function refusalShown() {
        var box = messageBox()
        return !!box && box.visible && box._which === "cannotSaveFile"
    }

    function saveRefused(next) {
        var box = messageBox()
        log("save refused: " + boxTexts(box))
        waitFor("refusal closed", function () { return !box.visible }, function () {
            if (exported !== null)
                return fail("an export ran after the refusal")
            next()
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
            log("save failed " + name + ": " + boxTexts(box))
            waitFor("save error closed", function () { return !box.visible }, next)
        })
    }

    readonly property var savingSteps: [
        function () {
            // The run starts over a damaged preset store: its box comes first.
            var box = messageBox()
            waitFor("store box closed", function () { return box._which === "storeReplaced" && !box.visible },
                    function () {
                logBox("Warning")
                nextStep()
            })
        },
        function () { closeWelcome(nextStep) },
        function () { waitSettledThen("example", function () { grab("example", nextStep) }) },
        function () {
            var exampleWidth = inputWidth()
            log("open dialog")
            main.globalActions.actOpenNew.trigger()
            waitSettledThen("painted", function () { grab("painted", nextStep) },
                            function () { return inputWidth() !== exampleWidth })
        },
        function () { openSaveEffect(nextStep) },
        function () { openErrorBox(nextStep) },
        function () { change(2, nextStep) },
        function () { askToQuit(function () { log("kept on"); nextStep() }) },
        function () { saveAs(nextStep) },
        function () { saveAs(nextStep) },
        function () { saveAs(nextStep) },
        function () { change(0, nextStep) },
        function () { saveAs(nextStep) },
        function () { saveAs(nextStep) },
        function () {
            log("exit")
            askToQuit(function () {})
            awaitQuit()
        }
    ]
}
