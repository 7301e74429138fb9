import QtQuick 2.5
import ZvTestHooks 1.0

// Test root of two saves in a row, built on E2eDriver.qml: close the welcome
// box, open a large photo through the open dialog and, while its painting
// waits at its first progressive preview (so the first save's full-size
// render waits behind it), press Ctrl+Shift+S; once its options box is
// confirmed press Ctrl+Shift+S again (the test program types a TIFF name,
// then a JPEG one, and confirms both options boxes), logged with whether the
// first save still waits for its render; then the painting goes on. Each
// export's end is logged: "e2e: save ended <token> ok" or "e2e: save ended
// <token> failed: <details>" (line breaks as " | ") once its box is shown,
// which the driver closes. Once both have ended and no save runs, Ctrl+Q.
E2eDriver {
    id: twoSaves

    steps: standalone ? twoSaveSteps : []

    readonly property var optionDialogs: ["tSaveJPegDialog", "tSaveTiffDialog"]
    property int ended: 0

    function optionsShown() {
        for (var i = 0; i < optionDialogs.length; ++i) {
            var dialog = findChild(entry, optionDialogs[i])
            if (dialog && dialog.visible)
                return true
        }
        return false
    }

    // Ctrl+Shift+S, then its options box shown and confirmed by the test program.
    function saveAs(name, next) {
        log("save as " + name)
        pressKeysInMain("ctrl+shift+s", function () {
            waitFor("options shown " + name, optionsShown, function () {
                waitFor("options confirmed " + name, function () { return !optionsShown() }, next)
            })
        })
    }

    function logEnds(exporter) {
        exporter.procDone.connect(function (reqTag, isSuccess, msg) {
            if (isSuccess) {
                log("save ended " + reqTag + " ok")
                ++ended
                return
            }
            var box = messageBox()
            waitFor("failure box", function () { return box.visible && box._which === "cannotSaveFile" }, function () {
                log("save ended " + reqTag + " failed: " + boxTexts(box))
                box.visible = false
                ++ended
            })
        })
    }

    readonly property var twoSaveSteps: [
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
            waitFor("painting", function () {
                return inputWidth() !== exampleWidth && PreviewGate.shown > held
            }, function () {
                log("painting " + inputWidth())
                nextStep()
            })
        },
        function () {
            logEnds(findChild(entry, "imageExport"))
            saveAs("first", nextStep)
        },
        function () {
            saveAs("second", function () {
                log("second confirmed, first " + (ended === 0 && entry.actions.saveOutputPending()
                                                  ? "still waits for its render" : "ended"))
                PreviewGate.holding = false
                nextStep()
            })
        },
        function () {
            waitFor("both saves ended", function () { return ended === 2 && !entry.actions.saveRunning }, function () {
                log("both ended")
                nextStep()
            })
        },
        function () {
            log("exit")
            pressKeysInMain("ctrl+q", function () {})
            awaitQuit()
        }
    ]
}
