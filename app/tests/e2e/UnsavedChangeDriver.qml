import QtQuick 2.5
import Qt.labs.settings 1.0
import TBase 1.0

// Test root that changes a slider of an effect module and then tries to
// leave or to open another photo. The photo chelsea.png of the picture
// folder is opened; in the node-editor edition the chooser card named in the
// settings group "e2eUnsaved" is clicked. The slider (in the named panel,
// opened first) is clicked into by its number field and changed by `amount`
// wheel turns down over it, or focused with Shift+Tab from its number field
// and changed by pressing Left `amount` times; each turn and key press is an
// undo step. Then each try of the plan ("<how>:<answer>" separated by
// blanks): how is ctrlq, close (the close button of the window's frame,
// clicked by the test program), menu (File > Exit) or open (Ctrl+O); the answer (cancel, no, yes, or
// none for no question) is typed by the test program, which also answers the
// save and open dialogs. Each question logs "asked <text>"; each save
// "saved"; a try that ends the program waits for it to end by itself.
E2eDriver {
    id: unsaved

    readonly property bool nodeEditor: tAppDelegate.getAppName() === "Filter Mosarco"
    property var topLevel: null
    property var plan: []

    steps: changeSteps
    findStart: function () { return nodeEditor ? findTopLevel() : findEntry(main.contentItem) }

    Settings {
        id: path
        category: "e2eUnsaved"
        property string card: ""
        property string panel: ""
        property string slider: ""
        property string change: "wheel"
        property int amount: 3
        property string plan: ""
    }

    // The named slider row as shown, and its parts.
    function sliderPart(name) {
        return findChild(findShown(entry, path.slider), name)
    }

    function slider() {
        return sliderPart("slider")
    }

    function changeByWheel(next) {
        turnSlider(findShown(entry, path.slider), path.amount, function () { changed(slider(), next) })
    }

    function changeByKeys(next) {
        var s = slider()
        var field = sliderPart("textField")
        clickOn(field)
        waitFor("field focused", function () { return field.activeFocus }, function () {
            pressKeys("shift+Tab")
            waitFor("slider focused", function () { return s.activeFocus }, function () {
                var keys = []
                for (var i = 0; i < path.amount; ++i)
                    keys.push("Left")
                pressKeys(keys.join(" "))
                changed(s, next)
            })
        })
    }

    // Goes on once the slider has moved, held still and the effect is idle.
    function changed(s, next) {
        var before = s.value
        var undos = entry.teffect.getNumUndos()
        var last = NaN
        waitSettledThen("changed", function () {
            if (entry.teffect.getNumUndos() === undos)
                return fail("the change recorded no undo step")
            log("changed " + path.slider + " " + before.toFixed(2) + " -> " + s.value.toFixed(2))
            grab("changed", next)
        }, function () {
            var still = s.value === last
            last = s.value
            return still && s.value !== before
        })
    }

    // Change "drag": the slider's handle dragged by the real pointer to a
    // quarter of its groove; the release records an undo step.
    function changeByDrag(next) {
        var s = slider()
        var before = s.value
        var step = entry.teffect.undoStepId()
        var span = s.maximumValue - s.minimumValue
        var y = s.height / 2
        input("drag " + screenPoint(s, s.width * (before - s.minimumValue) / span, y) + " "
              + screenPoint(s, s.width / 4, y) + " 10")
        waitSettledThen("dragged", function () {
            log("changed " + path.slider + " " + before.toFixed(2) + " -> " + s.value.toFixed(2))
            grab("dragged", next)
        }, function () {
            return !s.pressed && s.value !== before && entry.teffect.undoStepId() !== step
        })
    }

    function undoByButton(next) {
        var step = entry.teffect.undoStepId()
        clickOn(findShown(entry, "undoButton"))
        waitSettledThen("undone", function () {
            log("undone " + path.slider + " " + slider().value.toFixed(2))
            grab("undone", next)
        }, function () { return entry.teffect.undoStepId() !== step })
    }

    function saveAsByKeys(next) {
        savedThen(next)
        pressKeysInMain("ctrl+shift+s", function () { log("save as") })
    }

    // A plan word without an answer, an edit between the tries: drag (the
    // slider dragged again), undo (the Undo button clicked) or saveas
    // (Ctrl+Shift+S; the test program answers the save and options dialogs).
    function edit(word, next) {
        log(word)
        if (word === "drag")
            return changeByDrag(next)
        if (word === "undo")
            return undoByButton(next)
        if (word === "saveas")
            return saveAsByKeys(next)
        fail("no edit " + word)
    }

    function fileMenuExit(then) {
        var menu = entry.mainMenu.menus[0]
        var exit = menu.items[menu.items.length - 1]
        clickOn(menu.__visualItem)
        waitFor("File menu", popupHeldStill(menu, function () { return !!exit.__visualItem }), function () {
            clickOn(exit.__visualItem)
            then()
        })
    }

    // Makes the try; `then` runs once its input has gone out.
    function startTry(how, then) {
        log("try " + how)
        if (how === "ctrlq" || how === "open")
            return pressKeysInMain(how === "ctrlq" ? "ctrl+q" : "ctrl+o", then)
        if (how === "menu")
            return fileMenuExit(then)
        if (how !== "close")
            return fail("no way to try " + how)
        activateMain(function () {
            input("close-main " + screenPoint(main.contentItem, main.width / 2, main.height / 2))
            then()
        })
    }

    // The open dialog the try ends in: shown, then cancelled by the test program.
    function openDialogThen(next) {
        var dialog = main.globalActions.fileDialog
        waitFor("open dialog", function () { return dialog.visible }, function () {
            log("open dialog")
            waitFor("open dialog closed", function () { return !dialog.visible }, next)
        })
    }

    function savedThen(next) {
        var exporter = findChild(entry, "imageExport")
        var handler = function (reqTag, isSuccess, msg) {
            exporter.procDone.disconnect(handler)
            if (!isSuccess)
                return fail("save " + msg)
            log("saved")
            next()
        }
        exporter.procDone.connect(handler)
    }

    // The question `which` shown and answered by the test program: Cancel
    // keeps the change and goes on with the plan, the other answers go on
    // with `after` (Yes once the save has ended).
    function answeredThen(which, answer, after) {
        var box = messageBox()
        waitFor(which + " question", function () { return box.visible && box._which === which }, function () {
            log("asked " + box.text)
            log(answer)
            if (answer === "yes")
                savedThen(after)
            waitFor("answered", function () { return !box.visible }, function () {
                if (answer === "no")
                    return after()
                if (answer !== "cancel")
                    return
                waitSettledThen("kept", function () {
                    log("kept")
                    nextTry()
                }, function () { return entry.actions.shouldShowExitWarning() })
            })
        })
    }

    function nextTry() {
        if (plan.length === 0)
            return fail("the plan ended with the program open")
        if (plan[0].indexOf(":") < 0)
            return edit(plan.shift(), nextTry)
        var parts = plan.shift().split(":")
        var how = parts[0], answer = parts[1]
        var opening = how === "open"
        var after = opening ? function () { openDialogThen(nextTry) } : awaitQuit
        if (answer === "none") {
            if (!opening)
                log("left without a question")
            return startTry(how, after)
        }
        startTry(how, function () { answeredThen(opening ? "imageChanged" : "exitWarning", answer, after) })
    }

    readonly property var changeSteps: [
        function () {
            topLevel = findTopLevel()
            plan = path.plan.split(" ")
            closeWelcome(nextStep)
        },
        function () {
            // The editing panel: the gallery's thumbnails would keep the effect busy.
            if (!nodeEditor)
                entry.actions.actShowEditing.checked = true
            var width = TUtils.tsmatSize(topLevel.output).width
            main.globalActions.newProject(TUtils.stringToUrl(folder + "/chelsea.png"))
            waitSettledThen("opened", nextStep, function () {
                return TUtils.tsmatSize(topLevel.output).width !== width
                    && (nodeEditor || inputWidth() === TUtils.tsmatSize(topLevel.output).width)
            })
        },
        function () {
            if (nodeEditor)
                openCard(topLevel, path.card, nextStep)
            else
                nextStep()
        },
        function () {
            entry.actions.actShowEditing.checked = true
            if (path.panel !== "")
                findChild(entry, path.panel).state = "expanded"
            waitSettledThen("slider " + path.slider, function () {
                log("window " + main.width + " " + main.height)
                if (path.change === "wheel")
                    changeByWheel(nextStep)
                else if (path.change === "drag")
                    changeByDrag(nextStep)
                else
                    changeByKeys(nextStep)
            }, function () {
                var s = slider()
                return s && s.width > 0
            })
        },
        nextTry
    ]
}
