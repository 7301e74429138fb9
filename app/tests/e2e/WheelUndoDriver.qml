import QtQuick 2.5
import QtQuick.Dialogs 1.2
import Qt.labs.settings 1.0
import TBase 1.0

// Test root that turns the wheel over an effect module's panel. The photo
// chelsea.png of the picture folder is opened; in the node-editor edition
// the chooser card named in the settings group "e2eWheel" is clicked, and
// the named panel opened. Fifteen notches down near the foot of the panel,
// where sliders come under the pointer, must scroll the panel and change no
// slider and no undo step ("scrolled"). Then the named slider's number field
// is clicked and three notches turn the slider: one undo step each, Undo lit
// ("turned"); one Ctrl+Z takes back the last notch alone ("undone"). A
// click on the photo lets the slider go: from the panel's top, fifteen
// notches near its head, where the slider comes under the pointer, scroll
// the panel and change nothing ("released"). With Redo lit, a click on the
// caption of each control named in "captions" (in the panel "captionPanel"),
// each at its default, keeps Undo and Redo as they were ("caption <name>").
// Exit, No to the question. The welcome box is logged with the window's
// size before it is closed. Input, grabs and log lines as in E2eDriver.
E2eDriver {
    id: wheel

    readonly property bool nodeEditor: tAppDelegate.getAppName() === "Filter Mosarco"
    readonly property int notches: 3
    property var topLevel: null
    // The values the slider asked for while it was turned.
    property var turnedTo: []

    steps: wheelSteps
    findStart: function () { return nodeEditor ? findTopLevel() : findEntry(main.contentItem) }

    Settings {
        id: path
        category: "e2eWheel"
        property string card: ""
        property string panel: ""
        property string slider: ""
        property string captionPanel: ""
        property string captions: ""
    }

    function row() {
        return findShown(entry, path.slider)
    }

    function part(name) {
        return findChild(row(), name)
    }

    function undoButton() {
        return findShown(entry, "undoButton")
    }

    // "<name>=<value>" of every labelled slider inside item.
    function sliderValues(item, into) {
        if (item.heldValue !== undefined)
            into.push(item.objectName + "=" + item.value)
        for (var i = 0; i < item.children.length; ++i)
            sliderValues(item.children[i], into)
        return into
    }

    // The sliders of `before` whose values differ in `after`.
    function changedSliders(before, after) {
        return after.filter(function (entry, i) { return entry !== before[i] })
    }

    // Goes on once the panel and `watched` have held still for a tick after
    // one of them moved.
    function whenMoved(name, view, watched, next) {
        var startY = view.contentY, start = watched()
        var last = ""
        var moved = function () {
            var now = view.contentY + " " + watched()
            var still = now === last
            last = now
            return still && (view.contentY !== startY || watched() !== start)
        }
        moved.state = function () {
            return "panel at " + view.contentY + ", " + watched() + (entry.teffect.isBusy ? ", busy" : "")
        }
        waitSettledThen(name, next, moved)
    }

    // Fifteen notches at `atY` of the panel's viewport (near its foot unless
    // given), where sliders come under the pointer as the panel scrolls.
    function scrollOver(step, next, atY) {
        var scroll = scrollViewOf(row())
        var view = scroll.flickableItem
        var values = function () { return sliderValues(view.contentItem, []) }
        var y = view.contentY, before = values(), undos = entry.teffect.getNumUndos()
        var pointerY = atY === undefined ? scroll.viewport.height - 40 : atY
        input("wheel " + screenPoint(scroll.viewport, scroll.viewport.width / 2, pointerY) + " 15")
        whenMoved(step, view, function () { return values().join(" ") }, function () {
            var changed = changedSliders(before, values())
            log(step + " " + y + " -> " + view.contentY + ", changed [" + changed.join(" ") + "], undo steps " + undos
                + " -> " + entry.teffect.getNumUndos() + ", undo " + (undoButton().enabled ? "lit" : "grey"))
            grab(step, next)
        })
    }

    // Back to the panel's top over its scroll bar.
    function scrollToTop(next) {
        var scroll = scrollViewOf(row())
        input("wheelup " + screenPoint(scroll, scroll.width - 4, scroll.height / 2) + " 15")
        var f = scroll.flickableItem
        var last = NaN
        waitFor("panel at the top", function () {
            var still = f.contentY === last
            last = f.contentY
            return still && f.contentY <= f.originY
        }, next)
    }

    // Back to the panel's top, then down to the slider.
    function turnSliderShown(next) {
        scrollToTop(function () {
            scrollTo(row(), path.slider, function () { turnClickedSlider(next) }, true)
        })
    }

    // A click on the photo, then from the panel's top fifteen notches a
    // little above the slider: the panel carries it under the pointer.
    // "released redo <lit|grey> -> <lit|grey>" follows the notches' line.
    function releaseByPhoto(next) {
        var field = part("textField")
        var photo = findShown(entry, "procView")
        if (!photo || !field.activeFocus)
            return fail(photo ? "the slider's field lost the focus before the click" : "no photo")
        var redo = entry.teffect.canRedo
        clickOn(photo)
        var clicked = Date.now()
        waitFor("photo clicked", function () { return Date.now() - clicked > 1000 }, function () {
            scrollToTop(function () {
                var viewport = scrollViewOf(row()).viewport
                var sliderY = part("slider").mapToItem(viewport, 0, 0).y
                scrollOver("released", function () {
                    log("released redo " + (redo ? "lit" : "grey") + " -> " + (entry.teffect.canRedo ? "lit" : "grey"))
                    next()
                }, Math.max(10, sliderY - 60))
            })
        })
    }

    // "caption <name> undo steps <n> -> <n>, step <id> -> <id>, redo <lit|grey> -> <lit|grey>"
    function clickCaptions(names, next) {
        if (names.length === 0)
            return next()
        var control = findShown(entry, names[0])
        var label = control ? findChild(control, "label") : null
        if (!label)
            return fail("no caption of " + names[0])
        // The whole control in view.
        bringIntoView(control, names[0], function () {
            var effect = entry.teffect
            var undos = effect.getNumUndos(), step = effect.undoStepId(), redo = effect.canRedo
            clickOn(label)
            // Nothing is to change: the effect idle for a while after the click.
            waitSettledThen("caption " + names[0], function () {
                log("caption " + names[0] + " undo steps " + undos + " -> " + effect.getNumUndos() + ", step " + step
                    + " -> " + effect.undoStepId() + ", redo " + (redo ? "lit" : "grey") + " -> "
                    + (effect.canRedo ? "lit" : "grey"))
                grab("caption " + names[0], function () { clickCaptions(names.slice(1), next) })
            })
        })
    }

    function turnClickedSlider(next) {
        var s = part("slider")
        var view = scrollViewOf(row()).flickableItem
        var y = view.contentY, value = s.value, undos = entry.teffect.getNumUndos()
        row().updateValue.connect(function (v) { turnedTo.push(v) })
        turnSlider(row(), notches, function () {
            whenMoved("turned", view, function () { return s.value }, function () {
                log("turned " + y + " -> " + view.contentY + ", " + path.slider + " " + value.toFixed(2)
                    + " -> " + s.value.toFixed(2) + " in " + turnedTo.length + " changes, undo steps " + undos
                    + " -> " + entry.teffect.getNumUndos() + ", undo " + (undoButton().enabled ? "lit" : "grey"))
                grab("turned", next)
            })
        })
    }

    function undoOnce(next) {
        var step = entry.teffect.undoStepId()
        pressKeysInMain("ctrl+z", function () {
            waitSettledThen("undone", function () {
                var back = turnedTo.length > 1 ? turnedTo[turnedTo.length - 2] : NaN
                log("undone " + path.slider + " " + part("slider").value.toFixed(2) + ", the notch before "
                    + back.toFixed(2))
                grab("undone", next)
            }, function () { return entry.teffect.undoStepId() !== step })
        })
    }

    readonly property var wheelSteps: [
        function () {
            topLevel = findTopLevel()
            var box = findShown(main.contentItem, "welcomeBox")
            if (!box)
                return fail("no welcome box")
            var a = box.mapToItem(null, 0, 0), b = box.mapToItem(null, box.width, box.height)
            log("welcome box " + Math.round(a.x) + " " + Math.round(a.y) + " " + Math.round(b.x - a.x) + " "
                + Math.round(b.y - a.y) + " in " + main.width + " " + main.height)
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
                scrollOver("scrolled", nextStep)
            }, function () {
                var r = row()
                return r && r.width > 0
            })
        },
        function () { turnSliderShown(nextStep) },
        function () { undoOnce(nextStep) },
        function () { releaseByPhoto(nextStep) },
        function () {
            if (path.captionPanel !== "")
                findChild(entry, path.captionPanel).state = "expanded"
            clickCaptions(path.captions === "" ? [] : path.captions.split(","), nextStep)
        },
        function () {
            log("exit")
            pressKeysInMain("ctrl+q", function () { answerExitQuestion(StandardButton.No, "no", awaitQuit) })
        }
    ]
}
