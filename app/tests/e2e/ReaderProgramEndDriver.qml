import QtQuick 2.5
import ZvTestHooks 1.0

// Test root of a program that ends during an open: the welcome box closed,
// the example image painted, then "held.jpg" opened with Ctrl+O while the
// reader is held; once "Opening" names it the test program kills the
// program and looks for its readers.
E2eDriver {
    id: endDriver

    steps: standalone ? endSteps : []

    readonly property var endSteps: [
        function () { closeWelcome(nextStep) },
        function () { waitSettledThen("example", function () { log("example"); nextStep() }) },
        function () {
            ReaderSeam.set("hold")
            pressKeysInMain("ctrl+o", function () {
                waitFor("opening held.jpg", function () { return openingNoticeName() === "held.jpg" }, function () {
                    log("opening held.jpg")
                    waitFor("the program's end", function () { return false }, function () {})
                })
            })
        }
    ]
}
