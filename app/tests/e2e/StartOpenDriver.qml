import QtQuick 2.5
import TBase 1.0

// The start of either edition as far as its first photo: the top-level
// module (on "Zanther Velarte 2" with the painterly screen it loads at once),
// "photo.png" from the user's picture folder opened as the open dialog hands
// it over, then Exit. No pointer input; log lines as in E2eDriver.
E2eDriver {
    readonly property bool painterly: tAppDelegate.getAppName() === "Zanther Velarte 2"

    findStart: function () { return painterly ? findEntry(main.contentItem) : findTopLevel() }

    function openedWidth() {
        return TUtils.tsmatSize(findTopLevel().output).width
    }

    steps: [
        function () {
            log("open photo.png")
            main.globalActions.openFileChosen(TUtils.stringToUrl(folder + "/photo.png"), TUtils.stringToUrl(folder))
            waitFor("photo", function () { return openedWidth() === 64 }, function () {
                log("opened " + openedWidth())
                log("exit")
                main.globalActions.actExit.trigger()
                awaitQuit()
            })
        }
    ]
}
