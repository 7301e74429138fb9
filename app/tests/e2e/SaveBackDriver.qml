import QtQuick 2.5
import ZvTestHooks 1.0

// Test root of the catalogue host's save back, built on E2eDriver.qml: on the
// photo handed over at the start it closes the welcome box and, while the
// painting waits at its first progressive preview (so the image server can
// render nothing else), clicks OK. Within 5 s, the painting still held, the
// box of a file that cannot be written must show ("e2e: save back refused:
// <details>, <n> outputs rendered"), or else the notice that the program
// saves ("e2e: saving notice <text> <name>"), and then Escape must wait for
// the save ("e2e: escape waits for the save"); "e2e: nothing shown while
// held" when neither showed. Then the painting goes on. A refused save back
// keeps the program on once the test program has closed its box ("e2e: kept
// on"), until Cancel; one that goes ahead ends the program by itself.
E2eDriver {
    id: saveBack

    steps: standalone ? [] : saveBackSteps

    // Full-size outputs rendered since OK.
    property int outputs: 0
    property bool refusalLogged: false
    readonly property int heldTicks: 50

    function refusalShown() {
        var box = messageBox()
        return !!box && box.visible && box._which === "cannotSaveFile"
    }

    function noticeShown() {
        var notice = findShown(main.contentItem, "savingNotice")
        return !!notice && notice.text === "Saving the image..."
    }

    function logRefusal() {
        refusalLogged = true
        log("save back refused: " + boxTexts(messageBox()) + ", " + outputs
            + " outputs rendered")
    }

    function logNotice() {
        var name = findShown(main.contentItem, "savingFileName")
        log("saving notice " + findShown(main.contentItem, "savingNotice").text + " " + (name ? name.text : "(no name)"))
    }

    // What shows while the painting is held, grabbed; then the painting goes on.
    function applyWhileHeld(next) {
        entry.teffect.outputChanged.connect(function () { outputs++ })
        clickOn(button("applyButton"))
        var ticks = 0
        var goOn = function () {
            grab("applied", function () {
                watchProgress(false)
                next()
            })
        }
        waitFor("refusal or notice", function () { return refusalShown() || noticeShown() || ++ticks > heldTicks }, function () {
            if (noticeShown())
                return escapeWhileSaving(goOn)
            if (refusalShown())
                logRefusal()
            else
                log("nothing shown while held")
            goOn()
        })
    }

    // Escape, the screen's Cancel, while the save back runs: the way out waits for it.
    function escapeWhileSaving(then) {
        logNotice()
        pressKeysInMain("Escape", function () {
            waitFor("escape held", function () { return main.globalActions.wayOutHeld }, function () {
                log("escape waits for the save")
                then()
            })
        })
    }

    // A refusal shown later (after the render) is logged too; the program
    // stays once its box is closed, and Cancel ends it.
    function afterApply() {
        awaitQuit()
        waitFor("refusal or end", function () { return refusalShown() }, function () {
            if (!refusalLogged)
                logRefusal()
            var box = messageBox()
            waitFor("refusal closed", function () { return !box.visible }, function () {
                waitSettledThen("kept on", function () {
                    log("kept on")
                    grab("kept-on", function () {
                        clickOn(button("cancelButton"))
                        awaitQuit()
                    })
                })
            })
        })
    }

    readonly property var saveBackSteps: [
        function () { closeWelcome(nextStep) },
        function () {
            waitFor("painting held", function () { return PreviewGate.shown > progressSeen }, function () {
                grab("held", nextStep)
            })
        },
        function () { applyWhileHeld(nextStep) },
        function () { afterApply() }
    ]

    Component.onCompleted: holdPreviews()
}
