import QtQuick 2.5

// Test root of the soft cut-out through Lumora, built on LumoraDriver.qml:
// the cut-out opened through the open dialog, the Lumora card and its tour,
// Lumora Strength dragged to 1.00, Apply back to the top-level screen, Save
// Image as "lumora-cutout.png" (the options box answered by the test
// program) and Exit.
LumoraDriver {
    optionsTyped: true

    steps: lumoraSteps.slice(0, 4).concat([
        function () { dragSlider("sradius", 1.0, "strength") },
        lumoraSteps[10],
        function () {
            var saveButton = findByAction(findChild(topLevel, "rightPanel"), topLevel.mainActions.actSaveImage)
            if (!saveButton)
                return fail("no Save Image button")
            save(saveButton, "lumora-cutout.png", "tSavePngDialog", nextStep)
        },
        lumoraSteps[12]
    ])
}
