import QtQuick 2.5
import TBase 1.0

// Test root that plays a person at the node-editor edition: the window with
// no effect module, the welcome box closed, a photo opened through the open
// dialog, the chooser's eight cards, the Lumora card, the tour clicked through
// its 16 steps, the Lumora Strength and Effect Sharpness sliders dragged, the
// Lumora Type switch, undo, before and after, Apply back to the top-level
// screen, Save Image as a JPEG and Exit. Input, grabs and log lines as in
// E2eDriver.
E2eDriver {
    id: lumora

    property var topLevel: null
    // The panel each step opens, by the tour state.
    readonly property var tourPanels: ({"lumora1": "lumora1Panel", "lumora2": "lumora2Panel",
                                        "color": "colorPanel", "final": "finalPanel", "masking": "maskingPanel"})

    steps: lumoraSteps
    findStart: function () { return findTopLevel() }

    // Drags the slider of a key from its value to `to`, then grabs the preview.
    function dragSlider(key, to, grabName) {
        var slider = findChild(findChild(entry, key), "slider")
        if (!slider)
            return fail("no slider " + key)
        scrollTo(slider, key, function () {
            var v = entry.teffect[key]
            var span = slider.maximumValue - slider.minimumValue
            var y = slider.height / 2
            input("drag " + screenPoint(slider, slider.width * (v - slider.minimumValue) / span, y) + " "
                  + screenPoint(slider, slider.width * (to - slider.minimumValue) / span, y))
            waitSettledThen(grabName, function () {
                log(key + " now " + entry.teffect[key])
                grab(grabName, nextStep)
            }, function () { return !slider.pressed && Math.abs(entry.teffect[key] - to) < 0.15 })
        })
    }

    // The panel a step of the tour opens, for its log line.
    function openedPanel(state) {
        var panel = tourPanels[state]
        if (!panel)
            return ""
        if (entry[panel].state !== "expanded") {
            fail("step " + state + " leaves " + panel + " " + entry[panel].state)
            return false
        }
        return " opens " + panel
    }

    function tourClosed() {
        var shown = entry.colorPanel.state === "expanded" && entry.maskingPanel.state === "expanded"
        if (!shown || entry.teffect.maskType !== 0 || main.tLogin.visible)
            return fail("closing state: colour " + entry.colorPanel.state + " masking " + entry.maskingPanel.state
                        + " mask " + entry.teffect.maskType + " login " + main.tLogin.visible)
        nextStep()
    }

    readonly property var lumoraSteps: [
        function () {
            topLevel = entry
            log("title " + main.title)
            if (main.currentEffect())
                return fail("an effect module at start")
            log("no effect module")
            closeWelcome(nextStep)
        },
        function () {
            log("open dialog")
            main.globalActions.actOpenNew.trigger()
            waitSettledThen("opened", function () {
                log("opened " + TUtils.tsmatSize(topLevel.output).width)
                nextStep()
            }, function () { return TUtils.tsmatSize(topLevel.output).width > 0 })
        },
        function () { openLumora(nextStep) },
        function () { walkTour("TStartup_TLumora", openedPanel, tourClosed) },
        function () {
            waitSettledThen("default", function () {
                logViewRect()
                grab("default", nextStep)
            }, function () { return inputWidth() > 0 })
        },
        function () { dragSlider("sradius", 0.8, "strength") },
        function () { dragSlider("ssharpness", 0.6, "dark") },
        function () {
            var names = ["slinewidth", "sthreshold", "scolorization"]
            for (var i = 0; i < names.length; ++i) {
                if (!findChild(entry, names[i]).visible)
                    return fail(names[i] + " hidden with sharpness " + entry.teffect.ssharpness)
            }
            log("sharpness controls shown")
            clickOn(findChild(findChild(entry, "lumora_type"), "track"))
            waitSettledThen("light", function () { grab("light", nextStep) },
                            function () { return entry.teffect.lumora_type === false })
        },
        function () {
            clickOn(button("undoButton"))
            waitSettledThen("undone", function () { grab("undone", nextStep) },
                            function () { return entry.teffect.lumora_type === true })
        },
        function () {
            var original = button("originalButton")
            clickOn(original)
            waitSettledThen("before", function () { grab("before", function () {
                clickOn(original)
                waitSettledThen("after", function () { grab("after", nextStep) },
                                function () { return !entry.actions.actPreviewBefore.checked })
            }) }, function () { return entry.actions.actPreviewBefore.checked })
        },
        function () {
            // The Lumora screen goes away with Apply: from here the driver
            // works on the top-level screen.
            var apply = button("applyButton")
            entry = topLevel
            clickOn(apply)
            waitFor("top-level screen", function () { return main.currentEffect() === null }, function () {
                var toolBar = findChild(topLevel, "mainToolBar")
                waitSettledThen("applied", function () {
                    log("image text " + toolBar.imageText)
                    logRect("top view", findShown(topLevel, "imageview"))
                    grab("applied", nextStep)
                }, function () { return toolBar.imageText === "applied" })
            })
        },
        function () {
            var saveButton = findByAction(findChild(topLevel, "rightPanel"), topLevel.mainActions.actSaveImage)
            if (!saveButton)
                return fail("no Save Image button")
            save(saveButton, "lumora.jpg", "tSaveJPegDialog", nextStep)
        },
        function () {
            var exitButton = findByAction(findChild(topLevel, "rightPanel"), topLevel.mainActions.actExit)
            if (!exitButton)
                return fail("no Exit button")
            log("exit")
            clickOn(exitButton)
            awaitQuit()
        }
    ]
}
