import QtQuick 2.5

// Test root of saves that fail, built on SavingDriver.qml: the welcome box
// closed, the example photo saved by Ctrl+Shift+S three times; the test
// program types a name into a read-only folder, onto a full disk and into a
// folder whose writes are refused part-way,
// confirms each options box and closes each failure's
// box, the first by Return after "Show Details...". Each save logs its box
// ("e2e: save refused: <text> | <details>" or "e2e: save failed <file>:
// <text> | <details>"); then Ctrl+Q.
SavingDriver {
    steps: failingSteps

    readonly property var failingSteps: [
        function () { closeWelcome(nextStep) },
        function () { waitSettledThen("example", function () { grab("example", nextStep) }) },
        function () { saveAs(nextStep) },
        function () { saveAs(nextStep) },
        function () { saveAs(nextStep) },
        function () {
            log("exit")
            awaitQuit()
            pressKeysInMain("ctrl+q", function () {})
        }
    ]
}
