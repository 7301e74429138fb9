import QtQuick 2.5
import TBase 1.0

// Test root that plays a person saving a photo whose description is too long
// for a JPEG segment on the node-editor edition: the welcome box closed, the
// photo opened through the open dialog, the top-level Save Image as
// "described.jpg" (the JPEG box confirmed), Ctrl+Q. Input, grabs and log
// lines as in E2eDriver.
E2eDriver {
    id: described

    property var topLevel: null

    steps: describedSteps
    findStart: function () { return findTopLevel() }

    function history() {
        return topLevel.mainActions.imHistory
    }

    readonly property var describedSteps: [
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
        function () {
            var saveButton = findByAction(findChild(topLevel, "rightPanel"), topLevel.mainActions.actSaveImage)
            if (!saveButton)
                return fail("no Save Image button")
            save(saveButton, "described.jpg", "tSaveJPegDialog", nextStep)
        },
        function () {
            waitSettledThen("saved", function () {
                log("exit")
                pressKeysInMain("ctrl+q", awaitQuit)
            }, function () { return !history().isBusy })
        }
    ]
}
