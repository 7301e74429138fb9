import QtQuick 2.5
import QtQuick.Dialogs 1.2
import TBase 1.0

// Test root that plays a person whose cache cleaner removes an Undo step's
// image while the program runs, on the node-editor edition: "big.jpg"
// opened, the Adjust screen applied twice (the opened photo's pixels go to
// the run's cache), then the test program removes the cache's files and
// plays the first of two Undo clicks ("lose-steps then click x y"). What
// the window shows then is logged ("at <index> of <count>: <title>") and
// grabbed ("after loss"); the message box, when it shows, is logged
// ("asked <text> / <informative text>") and closed with Return. Ctrl+Q then
// asks about the unsaved result, answered No.
E2eDriver {
    id: lostStep

    property var topLevel: null

    steps: lostStepSteps
    findStart: function () { return findTopLevel() }

    function photoWidth() {
        return TUtils.tsmatSize(topLevel.output).width
    }

    function history() {
        return topLevel.mainActions.imHistory
    }

    function toolBarText() {
        return findChild(topLevel, "mainToolBar").imageText
    }

    // The Adjust screen from the chooser, applied as it opens: one more entry.
    function applyAdjust(entries, then) {
        var list = findChild(topLevel, "rightPanel").moduleListView
        clickOn(findChild(list.itemAtIndex(0), "card"))
        waitFor("Adjust screen", function () { return main.currentEffect() !== null }, function () {
            entry = findEntry(main.contentItem)
            var painted = function () {
                waitSettledThen("Adjust painted", function () {
                    var apply = button("applyButton")
                    entry = topLevel
                    clickOn(apply)
                    waitFor("top-level screen", function () { return main.currentEffect() === null }, function () {
                        waitSettledThen("applied", function () {
                            log("entries " + history().count + " " + toolBarText())
                            then()
                        }, function () { return history().count === entries && !history().isBusy })
                    })
                }, function () { return inputWidth() === 8000 })
            }
            // Screens with a start-up panel show it over the photo.
            if (findShown(entry, "closeButton"))
                closeWelcome(painted)
            else
                painted()
        })
    }

    function undoPoint(index) {
        var undo = findShown(topLevel, "undoButton")
        return screenPoint(undo, undo.width / 2 + (index % 2 ? 3 : -3), undo.height / 2)
    }

    readonly property var lostStepSteps: [
        function () {
            topLevel = entry
            closeWelcome(nextStep)
        },
        function () {
            main.globalActions.actOpenNew.trigger()
            waitSettledThen("opened", function () {
                log("opened " + photoWidth())
                logRect("top view", findShown(topLevel, "imageview").parent)
                nextStep()
            }, function () { return photoWidth() === 8000 && !history().isBusy })
        },
        function () { applyAdjust(2, nextStep) },
        function () { applyAdjust(3, function () { grab("applied twice", nextStep) }) },
        function () {
            input("lose-steps then click " + undoPoint(1))
            waitSettledThen("undone to 1", function () { grab("undone once", nextStep) }, function () {
                return history().currentIdx === 1 && !history().isBusy
            })
        },
        function () {
            var box = messageBox()
            input("click " + undoPoint(0))
            // The unchanged history moves to the lost entry without a word.
            waitSettledThen("undone to the lost step", function () {
                log("at " + history().currentIdx + " of " + history().count + ": " + toolBarText())
                grab("after loss", nextStep)
            }, function () {
                return !history().isBusy && (box.visible || history().currentIdx === 0)
            })
        },
        function () {
            var box = messageBox()
            if (!box.visible) {
                log("no message")
                return nextStep()
            }
            log("asked " + box.text + " / " + box.informativeText)
            pressKeys("Return")
            waitFor("message closed", function () { return !box.visible }, function () {
                log("message closed")
                nextStep()
            })
        },
        function () {
            log("exit")
            pressKeysInMain("ctrl+q", function () { answerExitQuestion(StandardButton.No, "no", awaitQuit) })
        }
    ]
}
