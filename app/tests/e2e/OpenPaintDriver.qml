import QtQuick 2.5
import TBase 1.0

// One round of the open-and-paint path for scripts/open-paint-loop.sh: the
// example image painted, then "photo.png" from the user's picture folder
// opened as the open dialog hands it over, painted with its preset
// thumbnails, then Exit. No pointer input; log lines as in E2eDriver.
E2eDriver {
    steps: [
        function () { waitSettledThen("example", nextStep) },
        function () {
            var exampleWidth = inputWidth()
            log("open photo.png")
            main.globalActions.openFileChosen(TUtils.stringToUrl(folder + "/photo.png"), TUtils.stringToUrl(folder))
            waitSettledThen("painted", function () {
                log("painted")
                log("exit")
                entry.actions.actCancel.trigger()
                awaitQuit()
            }, function () { return inputWidth() !== exampleWidth })
        }
    ]
}
