import QtQuick 2.5
import TBase 1.0

// Test root that plays a person applying an effect to a large photo on the
// node-editor edition: the welcome box closed, "big.jpg" opened through the
// open dialog, the Velarte card (the painterly screen), a click on File,
// then Apply while the File menu is open, so that the output renders with
// it open however fast that is: the busy strip shows, and the menu goes
// with the module; back at the top-level screen the applied image is the
// current entry. Then the Adjust screen from the chooser, applied as it
// opens: a third entry, so the opened photo's pixels go to the run's cache;
// two Undo clicks back to the photo, its preview grabbed as it was once
// opened. The opened photo counts as saved, so Ctrl+Q then leaves without a
// question. Input, grabs and log lines as in E2eDriver; the longest
// pause of the driver's own ticks from Apply to the top-level screen is
// logged as "longest pause <ms>".
E2eDriver {
    id: bigApply

    property var topLevel: null
    property var applyTriggered: null // Date.now() when Apply was triggered
    property var stripShown: null     // Date.now() when the module's strip first showed after it
    property bool timing: false
    property real lastTick: 0
    property real longestPause: 0

    steps: bigApplySteps
    findStart: function () { return findTopLevel() }

    function photoWidth() {
        return TUtils.tsmatSize(topLevel.output).width
    }

    function history() {
        return topLevel.mainActions.imHistory
    }

    // One Undo click, the preview drawn after it. Each click on a point of
    // its own: xdotool's "mousemove --sync" to where the pointer already is
    // waits some 15 s for a move that never comes.
    function undoTo(index, then) {
        var undo = findShown(topLevel, "undoButton")
        input("click " + screenPoint(undo, undo.width / 2 + (index % 2 ? 3 : -3), undo.height / 2))
        waitSettledThen("undone to " + index, then, function () {
            return history().currentIdx === index && !history().isBusy
        })
    }

    Timer {
        interval: 20
        repeat: true
        running: bigApply.timing
        onTriggered: {
            var now = Date.now()
            if (bigApply.lastTick > 0)
                bigApply.longestPause = Math.max(bigApply.longestPause, now - bigApply.lastTick)
            bigApply.lastTick = now
        }
    }

    readonly property var bigApplySteps: [
        function () {
            topLevel = entry
            closeWelcome(nextStep)
        },
        function () {
            log("open dialog")
            main.globalActions.actOpenNew.trigger()
            waitSettledThen("opened", function () {
                log("opened " + photoWidth())
                logRect("top view", findShown(topLevel, "imageview").parent)
                grab("opened", nextStep)
            }, function () { return photoWidth() === 8000 && !history().isBusy })
        },
        function () {
            var list = findChild(topLevel, "rightPanel").moduleListView
            var card = findChild(list.itemAtIndex(3), "card")
            clickOn(card)
            waitFor("Velarte screen", function () { return main.currentEffect() !== null }, function () {
                entry = findEntry(main.contentItem)
                waitSettledThen("painted", function () {
                    log("painted " + inputWidth())
                    nextStep()
                }, function () { return inputWidth() === 8000 })
            })
        },
        function () {
            var strip = findChild(entry, "progressBar")
            var menu = entry.mainMenu.menus[0]
            entry.actions.actApply.triggered.connect(function () {
                applyTriggered = Date.now()
                timing = true
            })
            strip.visibleChanged.connect(function () {
                if (strip.visible && applyTriggered !== null && stripShown === null)
                    stripShown = Date.now()
            })
            applyWithPopupOpen("File menu", menu, menu.__visualItem, function () {
                if (stripShown === null)
                    return fail("Apply ended with no busy strip")
                log("strip shown after " + (stripShown - applyTriggered) + " ms")
                nextStep()
            })
        },
        function () {
            var toolBar = findChild(topLevel, "mainToolBar")
            waitSettledThen("applied", function () {
                timing = false
                log("longest pause " + Math.round(longestPause))
                log("image text " + toolBar.imageText + " " + photoWidth())
                grab("applied", nextStep)
            }, function () { return toolBar.imageText === "applied" && !history().isBusy })
        },
        function () {
            var list = findChild(topLevel, "rightPanel").moduleListView
            clickOn(findChild(list.itemAtIndex(0), "card"))
            waitFor("Adjust screen", function () { return main.currentEffect() !== null }, function () {
                entry = findEntry(main.contentItem)
                var painted = function () {
                    waitSettledThen("Adjust painted", nextStep, function () { return inputWidth() === 8000 })
                }
                // Screens with a start-up panel show it over the photo.
                if (findShown(entry, "closeButton"))
                    closeWelcome(painted)
                else
                    painted()
            })
        },
        function () {
            var apply = button("applyButton")
            entry = topLevel
            clickOn(apply)
            waitFor("top-level screen again", function () { return main.currentEffect() === null }, function () {
                waitSettledThen("applied again", function () {
                    log("entries " + history().count)
                    nextStep()
                }, function () { return history().count === 3 && !history().isBusy })
            })
        },
        function () { undoTo(1, nextStep) },
        function () {
            undoTo(0, function () {
                log("undone to " + findChild(topLevel, "mainToolBar").imageText)
                grab("undone", nextStep)
            })
        },
        function () {
            log("exit")
            pressKeysInMain("ctrl+q", awaitQuit)
        }
    ]
}
