import QtQuick 2.5
import ZvTestHooks 1.0

// Test root of a Save As left by Escape, built on E2eDriver.qml: close the
// welcome box, open the large photo through the open dialog, and while its
// painting waits at its first progressive preview (so the image server can
// start nothing else), save it with Ctrl+Shift+S; the test program answers
// the save dialog and the options box. Then Escape, the screen's Exit, while
// the save's output still waits for its render: "e2e: escape during the
// render". While it waits the screen must say the program is saving and
// name the file ("e2e: saving notice <text> <name>"). The previews go on, and the program must end the save first: a
// written file ("e2e: saved <file>"), after which it ends by itself, or the
// box that tells the failure ("e2e: save failed <file>: <text> | <details>"), which
// the test program closes; the program then stays ("e2e: kept on") until
// Ctrl+Q.
E2eDriver {
    id: leave

    steps: standalone ? leaveSteps : []

    function optionsShown() {
        var dialog = findChild(entry, "tSaveJPegDialog")
        return dialog && dialog.visible
    }

    // Logs the export's end; a failure once its box shows.
    function logExportEnd(exporter) {
        exporter.procDone.connect(function (reqTag, isSuccess, msg) {
            var name = exporter.destUrl.toString().replace(/^file:\/\//, "").substring(folder.length + 1)
            if (isSuccess)
                return log("saved " + name)
            var box = messageBox()
            waitFor("save error box", function () { return box.visible && box._which === "cannotSaveFile" }, function () {
                log("save failed " + name + ": " + boxTexts(box))
                waitFor("save error closed", function () { return !box.visible }, function () {
                    log("kept on")
                    pressKeysInMain("ctrl+q", function () {})
                })
            })
        })
    }

    function escapeDuringTheRender(next) {
        var actions = entry.actions
        var taken = false
        actions.actCancel.triggered.connect(function () {
            if (taken)
                return
            taken = true
            if (!actions.saveOutputPending())
                return fail("escape came after the render")
            log("escape during the render")
            grab("escape", next)
        })
        pressKeysInMain("Escape", function () {})
    }

    readonly property var leaveSteps: [
        function () { closeWelcome(nextStep) },
        function () { waitSettledThen("example", nextStep) },
        function () {
            // The gallery's thumbnails would keep the image server busy.
            entry.actions.actShowEditing.checked = true
            var exampleWidth = inputWidth()
            holdPreviews()
            var held = PreviewGate.shown
            log("open dialog")
            main.globalActions.actOpenNew.trigger()
            waitFor("painting held", function () {
                return inputWidth() !== exampleWidth && PreviewGate.shown > held
            }, function () { grab("held", nextStep) })
        },
        function () {
            logExportEnd(findChild(entry, "imageExport"))
            pressKeysInMain("ctrl+shift+s", function () {
                waitFor("options shown", optionsShown, function () {
                    waitFor("options confirmed", function () { return !optionsShown() }, nextStep)
                })
            })
        },
        function () { escapeDuringTheRender(nextStep) },
        function () {
            waitFor("saving notice", function () {
                var notice = findShown(main.contentItem, "savingNotice")
                return notice && notice.text === "Saving the image..."
            }, function () {
                var name = findShown(main.contentItem, "savingFileName")
                log("saving notice " + findShown(main.contentItem, "savingNotice").text + " "
                    + (name ? name.text : "(no name)"))
                grab("saving-notice", nextStep)
            })
        },
        function () {
            watchProgress(false)
            awaitQuit()
        }
    ]
}
