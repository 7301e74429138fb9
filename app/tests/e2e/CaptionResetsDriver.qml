import QtQuick 2.5
import QtQuick.Dialogs 1.2
import Qt.labs.settings 1.0
import TBase 1.0

// Test root that clicks the captions of controls at their defaults with Redo
// lit. The photo chelsea.png of the picture folder is opened; in the
// node-editor edition the chooser's Lumora card is clicked and its start-up
// pane closed. Of the settings group "e2eCaptions", the panels "folded" are
// folded and the panel "panel" opened; its switch "toggle" is clicked on its
// track (one undo step) and the step taken back with Ctrl+Z: the switch is
// at its default again and Redo is lit ("switched back"). Then each control
// named in "captions" has its caption clicked: "caption <name> undo steps
// <n> -> <n>, step <id> -> <id>, redo <lit|grey> -> <lit|grey>, shows
// <shown> of <value>". Exit, No to the question. Input, grabs and log lines
// as in E2eDriver.
E2eDriver {
    id: captions

    readonly property bool nodeEditor: tAppDelegate.getAppName() === "Filter Mosarco"
    property var topLevel: null

    steps: captionSteps
    findStart: function () { return nodeEditor ? findTopLevel() : findEntry(main.contentItem) }

    Settings {
        id: path
        category: "e2eCaptions"
        property string panel: ""
        // Panels folded first, so that the panel's controls show without scrolling.
        property string folded: ""
        property string toggle: ""
        property string captions: ""
    }

    function effect() {
        return entry.teffect
    }

    // What the control shows, and the effect's value of its parameter.
    function shownOf(name) {
        var control = findShown(entry, name)
        var shown = control.value
        return (typeof shown === "number" ? shown : String(shown)) + " of " + String(effect()[name])
    }

    // Its track clicked, then Ctrl+Z: the switch at its default, Redo lit.
    function switchBack(name, next) {
        var control = findShown(entry, name)
        if (!control)
            return fail("no switch " + name)
        bringIntoView(control, name, function () {
            var before = effect()[name], undos = effect().getNumUndos()
            var clickedAt = Date.now()
            clickOn(findChild(control, "track"))
            waitSettledThen("switched " + name, function () {
                pressKeysInMain("ctrl+z", function () {
                    waitSettledThen("switched back", function () {
                        log("switched back " + name + " shows " + shownOf(name) + ", undo steps " + undos + " -> "
                            + effect().getNumUndos() + ", redo " + (effect().canRedo ? "lit" : "grey"))
                        grab("switched back", next)
                    }, function () { return effect()[name] === before && effect().canRedo })
                })
            }, function () {
                if (Date.now() - clickedAt > 30000)
                    fail("the click on the switch " + name + " changed nothing")
                return effect()[name] !== before && effect().getNumUndos() === undos + 1
            })
        })
    }

    // "caption <name> undo steps <n> -> <n>, step <id> -> <id>, redo <lit|grey> -> <lit|grey>, shows <s> of <v>"
    function clickCaptions(names, next) {
        if (names.length === 0)
            return next()
        var name = names[0]
        var control = findShown(entry, name)
        var label = control ? findChild(control, "label") : null
        if (!label || !label.visible)
            return fail("no caption of " + name)
        bringIntoView(control, name, function () {
            var undos = effect().getNumUndos(), step = effect().undoStepId(), redo = effect().canRedo
            // The click must reach the caption's own mouse area.
            var area = label.children[0], clicked = false
            var seen = function () { clicked = true }
            area.clicked.connect(seen)
            clickOn(label)
            // A step would come at once: the effect idle for a while after the click.
            waitSettledThen("caption " + name, function () {
                area.clicked.disconnect(seen)
                log("caption " + name + " undo steps " + undos + " -> " + effect().getNumUndos() + ", step " + step
                    + " -> " + effect().undoStepId() + ", redo " + (redo ? "lit" : "grey") + " -> "
                    + (effect().canRedo ? "lit" : "grey") + ", shows " + shownOf(name))
                grab("caption " + name, function () { clickCaptions(names.slice(1), next) })
            }, function () { return clicked })
        })
    }

    readonly property var captionSteps: [
        function () {
            topLevel = findTopLevel()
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
            if (!nodeEditor)
                return nextStep()
            openLumora(function () {
                waitFor("start-up pane", function () {
                    return findShown(findShown(entry, "TStartup_TLumora"), "closeButton") !== null
                }, function () { closeWelcome(nextStep) })
            })
        },
        function () {
            entry.actions.actShowEditing.checked = true
            path.folded.split(",").forEach(function (name) {
                if (name !== "")
                    findChild(entry, name).state = "collapsed"
            })
            findChild(entry, path.panel).state = "expanded"
            waitSettledThen("panel " + path.panel, function () { switchBack(path.toggle, nextStep) }, function () {
                return findShown(entry, path.toggle) !== null
            })
        },
        function () { clickCaptions(path.captions.split(","), nextStep) },
        function () {
            log("exit")
            pressKeysInMain("ctrl+q", function () { answerExitQuestion(StandardButton.No, "no", awaitQuit) })
        }
    ]
}
