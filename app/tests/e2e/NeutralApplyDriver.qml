import QtQuick 2.5
import TBase 1.0

// Test root that plays a person applying the adjust effect with nothing
// changed on the node-editor edition: the welcome box closed, a photo opened
// through the open dialog, the chooser's "Image/Raw Adjust" card, Apply at
// once, Save Image as a 16-bit PNG "neutral-once.png"; the card and Apply
// again, saved as "neutral-twice.png"; Ctrl+Q. Input, grabs and log lines as
// in E2eDriver.
E2eDriver {
    id: neutral

    property var topLevel: null
    property int applies: 0

    steps: neutralSteps
    findStart: function () { return findTopLevel() }

    function history() {
        return topLevel.mainActions.imHistory
    }

    // The card, Apply as the screen has drawn the photo, then Save Image.
    function applyAndSave(fileName, then) {
        var list = findChild(topLevel, "rightPanel").moduleListView
        clickOn(findChild(list.itemAtIndex(0), "card"))
        waitFor("adjust screen", function () { return main.currentEffect() !== null }, function () {
            entry = findEntry(main.contentItem)
            if (!entry || String(entry.teffect).indexOf("TAdjust") < 0)
                return fail("no adjust screen")
            waitSettledThen("adjust drawn", function () {
                var apply = button("applyButton")
                entry = topLevel
                clickOn(apply)
                // The opened photo and one entry per Apply.
                var entries = applies + 2
                waitFor("top-level screen", function () { return main.currentEffect() === null }, function () {
                    var toolBar = findChild(topLevel, "mainToolBar")
                    waitSettledThen("applied", function () {
                        log("applied " + ++applies)
                        var saveButton = findByAction(findChild(topLevel, "rightPanel"),
                                                      topLevel.mainActions.actSaveImage)
                        if (!saveButton)
                            return fail("no Save Image button")
                        save(saveButton, fileName, "tSavePngDialog", then)
                    }, function () {
                        return toolBar.imageText === "applied" && history().count === entries && !history().isBusy
                    })
                })
            }, function () { return inputWidth() > 0 })
        })
    }

    readonly property var neutralSteps: [
        function () {
            topLevel = entry
            closeWelcome(nextStep)
        },
        function () {
            main.globalActions.actOpenNew.trigger()
            waitSettledThen("opened", function () {
                log("opened " + TUtils.tsmatSize(topLevel.output).width)
                nextStep()
            }, function () { return TUtils.tsmatSize(topLevel.output).width > 0 && !history().isBusy })
        },
        function () { applyAndSave("neutral-once.png", nextStep) },
        function () { applyAndSave("neutral-twice.png", nextStep) },
        // Saved: Ctrl+Q leaves without a question.
        function () {
            log("exit")
            pressKeysInMain("ctrl+q", awaitQuit)
        }
    ]
}
