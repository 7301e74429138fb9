import QtQuick 2.5
import QtQuick.Dialogs 1.2
import TBase 1.0

// Test root that plays a person whose cache cleaner removes or cuts short
// Undo steps' images while the program runs, on the node-editor edition. The
// file "path.txt" in the picture folder names the path walked:
// - none: "big.jpg" opened, the Adjust screen applied twice (the opened
//   photo's pixels go to the run's cache), then the test program removes the
//   cache's files and plays the first of two Undo clicks ("lose-steps then
//   click x y").
// - "redo": "big.jpg" opened, the Adjust screen applied three times, two
//   Undo clicks to the first applied step (read back from the cache, "read
//   back"), then the test program cuts short the files of that step and of
//   the next and plays a Redo click ("cut-steps <id> <id> then click x y").
//   Then Undo to the photo and Redo to the step kept ("kept step again").
// What the window shows after the step that meets the loss is logged ("at
// <index> of <count>: <title>", "buttons undo <enabled> redo <enabled>") and
// grabbed ("after loss"); the message box, when it shows, is logged ("asked
// <text> / <informative text>") and closed with Return. Ctrl+Q then asks
// about the unsaved result, answered No.
E2eDriver {
    id: lostStep

    property var topLevel: null
    readonly property bool redoPath: TUtils.readString(folder + "/path.txt").trim() === "redo"
    property int nextEntryId: -1 // of the step after the one read back

    steps: redoPath ? redoSteps : undoSteps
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

    // A point on the button, a little to the left or right by the click's
    // number (two clicks in a row at one point would make a double click).
    function buttonPoint(name, index) {
        var button = findShown(topLevel, name)
        return screenPoint(button, button.width / 2 + (index % 2 ? 3 : -3), button.height / 2)
    }

    function undoPoint(index) {
        return buttonPoint("undoButton", index)
    }

    // A click on the Undo or Redo button, on once the history is at index.
    function stepWith(name, index, then) {
        input("click " + buttonPoint(name, index))
        waitSettledThen("at " + index, then, function () {
            return history().currentIdx === index && !history().isBusy
        })
    }

    function logShown() {
        log("at " + history().currentIdx + " of " + history().count + ": " + toolBarText())
        log("buttons undo " + findShown(topLevel, "undoButton").enabled
            + " redo " + findShown(topLevel, "redoButton").enabled)
    }

    // Logs the message box, when it shows, and closes it with Return.
    function closeMessage() {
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
    }

    function exit() {
        log("exit")
        pressKeysInMain("ctrl+q", function () { answerExitQuestion(StandardButton.No, "no", awaitQuit) })
    }

    readonly property var openingSteps: [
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
    ]

    readonly property var undoSteps: openingSteps.concat([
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
                logShown()
                grab("after loss", nextStep)
            }, function () {
                return !history().isBusy && (box.visible || history().currentIdx === 0)
            })
        },
        closeMessage,
        exit
    ])

    readonly property var redoSteps: openingSteps.concat([
        function () { applyAdjust(3, nextStep) },
        function () { applyAdjust(4, nextStep) },
        function () {
            stepWith("undoButton", 2, function () {
                nextEntryId = history().currentEntryId
                nextStep()
            })
        },
        function () { stepWith("undoButton", 1, function () { grab("read back", nextStep) }) },
        function () {
            var box = messageBox()
            input("cut-steps " + history().currentEntryId + " " + nextEntryId + " then click "
                  + buttonPoint("redoButton", 0))
            waitSettledThen("redone over the cut step", function () {
                logShown()
                grab("after loss", nextStep)
            }, function () {
                return !history().isBusy && (box.visible || history().currentIdx === 2)
            })
        },
        closeMessage,
        function () { stepWith("undoButton", 0, nextStep) },
        function () { stepWith("redoButton", 1, function () { grab("kept step again", nextStep) }) },
        exit
    ])
}
