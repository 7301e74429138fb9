import QtQuick 2.5
import QtQuick.Dialogs 1.2
import TBase 1.0

// Test root that plays a person applying an effect to a large photo on the
// node-editor edition: the welcome box closed, "big.jpg" opened through the
// open dialog, the Velarte card (the painterly screen), then Apply. While the output renders the
// busy strip shows and a click on File opens the File menu (closed again
// with Escape); back at the top-level screen the applied image is the
// current entry, and Ctrl+Q asks about it (answered No). Input, grabs and log lines as in E2eDriver; the longest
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
                nextStep()
            }, function () { return photoWidth() === 8000 })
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
            var effect = entry.teffect
            var busySeen = false
            entry.actions.actApply.triggered.connect(function () { applyTriggered = Date.now() })
            effect.isBusyChanged.connect(function () { busySeen = busySeen || (applyTriggered !== null && effect.isBusy) })
            strip.visibleChanged.connect(function () {
                if (strip.visible && applyTriggered !== null && stripShown === null)
                    stripShown = Date.now()
            })
            timing = true
            clickOn(button("applyButton"))
            // isBusy turns true after the call that queued the output has returned.
            waitFor("strip", function () { return stripShown !== null || (busySeen && !effect.isBusy) }, function () {
                if (stripShown === null)
                    return fail("Apply ended with no busy strip")
                log(stripShown - applyTriggered <= 500 ? "strip within 0.5 s" : "strip after " + (stripShown - applyTriggered) + " ms")
                nextStep()
            })
        },
        function () {
            var effect = entry.teffect
            var menu = entry.mainMenu.menus[0]
            clickOn(menu.__visualItem)
            waitFor("File menu", function () { return menu.__popupVisible || !effect.isBusy }, function () {
                if (!menu.__popupVisible)
                    return fail("the output was done before the File menu opened")
                log("File menu open while rendering")
                grab("file menu", function () {
                    pressKeys("Escape")
                    waitFor("File menu closed", function () { return !menu.__popupVisible }, nextStep)
                })
            })
        },
        function () {
            entry = topLevel
            waitFor("top-level screen", function () { return main.currentEffect() === null }, function () {
                var toolBar = findChild(topLevel, "mainToolBar")
                waitSettledThen("applied", function () {
                    timing = false
                    log("longest pause " + Math.round(longestPause))
                    log("image text " + toolBar.imageText + " " + photoWidth())
                    grab("applied", nextStep)
                }, function () { return toolBar.imageText === "applied" && !topLevel.mainActions.imHistory.isBusy })
            })
        },
        function () {
            log("exit")
            pressKeysInMain("ctrl+q", function () { answerExitQuestion(StandardButton.No, "no", awaitQuit) })
        }
    ]
}
