import QtQuick 2.5
import QtQuick.Dialogs 1.2

// Test root that plays a person taking a module's guided tour at the window's
// default size: the painterly screen's in "Zanther Velarte 2", the Lumora
// screen's in the node-editor edition "Filter Mosarco" (its welcome box
// closed, no photo open, the chooser's Lumora card). Every call-out's Next is
// clicked, then the last one's Close; then Ctrl+Q, and No to the question
// whether to save the change (the tour's mask step records one). The last
// call-out's step also logs the login box it opens ("tour-login"). Input,
// grabs and log lines as in E2eDriver.
E2eDriver {
    readonly property bool nodeEditor: tAppDelegate.getAppName() === "Filter Mosarco"

    steps: nodeEditor ? lumoraSteps : painterlySteps
    findStart: function () { return nodeEditor ? findTopLevel() : findEntry(main.contentItem) }

    function noteLoginBox(state) {
        if (state === "community4")
            logDrawnInside("tour-login", main.tLogin.window)
        return ""
    }

    function quitWithoutSaving() {
        log("exit")
        pressKeys("ctrl+q")
        awaitQuit()
        waitFor("exit question", function () {
            var box = messageBox()
            return box && box.visible && box._which === "exitWarning"
        }, function () {
            log("no")
            messageBox().click(StandardButton.No)
        })
    }

    readonly property var painterlySteps: [
        function () { walkTour("TStartup_TVelarte", noteLoginBox, quitWithoutSaving) }
    ]

    readonly property var lumoraSteps: [
        function () { closeWelcome(nextStep) },
        function () { openLumora(nextStep) },
        function () { walkTour("TStartup_TLumora", noteLoginBox, quitWithoutSaving) }
    ]
}
