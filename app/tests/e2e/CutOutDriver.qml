import QtQuick 2.5

// Test root of the cut-out run, built on E2eDriver.qml. Standalone: closes
// the welcome box, opens the cut-out through the open dialog, grabs the
// painting and the "Original" view, then saves with Apply (a PNG), Save As
// a TIFF and Save As a JPEG, each name typed and each options box answered
// by the test program, and leaves. As the external editor of the cut-out it
// grabs the painting and applies it, which writes it back over the file.
E2eDriver {
    id: cutOut

    optionsTyped: true

    steps: standalone ? cutOutSteps : externalEditorSteps

    readonly property var cutOutSteps: [
        function () { closeWelcome(nextStep) },
        function () { waitSettledThen("example", nextStep) },
        function () {
            var exampleWidth = inputWidth()
            log("open dialog")
            main.globalActions.actOpenNew.trigger()
            waitSettledThen("painted", painted, function () { return inputWidth() !== exampleWidth })
        },
        function () {
            var original = button("originalButton")
            clickOn(original)
            waitSettledThen("before", function () { grab("before", function () {
                clickOn(original)
                waitSettledThen("after", nextStep, function () { return !entry.actions.actPreviewBefore.checked })
            }) }, function () { return entry.actions.actPreviewBefore.checked })
        },
        // Apply saves in the standalone program.
        function () { save(button("applyButton"), "cutout-apply.png", "tSavePngDialog", nextStep) },
        function () { save(entry.actions.actSaveAs, "cutout-saved.tif", "tSaveTiffDialog", nextStep) },
        function () { save(entry.actions.actSaveAs, "cutout-saved.jpg", "tSaveJPegDialog", nextStep) },
        function () {
            log("exit")
            clickOn(button("cancelButton"))
            awaitQuit()
        }
    ]
}
