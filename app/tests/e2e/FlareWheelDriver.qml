import QtQuick 2.5
import QtQuick.Dialogs 1.2
import TBase 1.0

// Test root that turns the wheel over the light-flare editor's element
// panel in "Filter Mosarco". The photo chelsea.png of the picture folder is
// opened, the "Zorud Odori" card clicked, a new effect made and a glow disc
// kept from the "A2 Zorud Odori" category by a double-click. Fifteen
// notches near the foot of the glow disc's panel, where its sliders and the
// attachment box come under the pointer, must scroll the panel and change
// no value of the element and no undo step ("scrolled"). Then the "Falloff
// Linear" slider's number field is clicked and three notches turn the
// slider, one undo step of the editor's history each, the panel standing
// still ("turned"). Exit, No to the question. Input, grabs and log lines as
// in E2eDriver.
LightFlareDriver {
    id: flareWheel

    readonly property string sliderKey: "kl_lastSegment"
    readonly property int notches: 3
    // The editor's undo steps since the driver began to count.
    property int undoSteps: 0
    // The values the slider asked for while it was turned.
    property var turnedTo: []

    steps: wheelSteps

    Connections {
        target: flareWheel.entry && flareWheel.entry.editing ? flareWheel.entry.editing.procServer : null
        ignoreUnknownSignals: true
        function onHistoryChanged() {
            if (flareWheel.server().canUndo)
                flareWheel.undoSteps++
        }
    }

    function panel() { return entry.editing.panelLoader.item }
    function row() { return findChild(panel(), sliderKey) }
    function element() { return effect.childrenList[0] }
    // The element's values as its preset holds them.
    function values() { return TUtils.presetToString(element().preset()) }

    // Goes on once the panel and `watched` have held still for a tick after
    // one of them moved.
    function whenMoved(name, view, watched, next) {
        var startY = view.contentY, start = watched()
        var last = ""
        waitSettledThen(name, next, function () {
            var now = view.contentY + " " + watched()
            var still = now === last
            last = now
            return still && (view.contentY !== startY || watched() !== start) && idle()
        })
    }

    function scrollOver(next) {
        var scroll = scrollViewOf(row())
        var view = scroll.flickableItem
        var y = view.contentY, before = values(), steps = undoSteps
        var box = findChild(panel(), "comboboxcurrentindex")
        var boxIndex = box.currentIndex
        input("wheel " + screenPoint(scroll.viewport, scroll.viewport.width / 2, scroll.viewport.height - 40) + " 15")
        whenMoved("scrolled", view, values, function () {
            log("scrolled " + y + " -> " + view.contentY + ", values " + (values() === before ? "kept" : "changed")
                + ", attachment " + boxIndex + " -> " + box.currentIndex + ", undo steps " + (undoSteps - steps))
            grab("scrolled", next)
        })
    }

    // The slider, near the panel's foot, brought whole into view over the
    // scroll bar should the wheel have left it short of that.
    function turnSliderShown(next) {
        scrollTo(row(), sliderKey, function () { turnClickedSlider(next) }, true)
    }

    function turnClickedSlider(next) {
        var s = findChild(row(), "slider")
        var view = scrollViewOf(row()).flickableItem
        var y = view.contentY, value = s.value, steps = undoSteps
        row().updateValue.connect(function (v) { turnedTo.push(v) })
        turnSlider(row(), notches, function () {
            whenMoved("turned", view, function () { return s.value }, function () {
                log("turned " + y + " -> " + view.contentY + ", " + sliderKey + " " + value.toFixed(2) + " -> "
                    + s.value.toFixed(2) + " in " + turnedTo.length + " changes, undo steps " + (undoSteps - steps))
                grab("turned", next)
            })
        })
    }

    readonly property var wheelSteps: [
        function () {
            topLevel = entry
            closeWelcome(nextStep)
        },
        function () {
            var width = TUtils.tsmatSize(topLevel.output).width
            main.globalActions.newProject(TUtils.stringToUrl(folder + "/chelsea.png"))
            waitSettledThen("opened", nextStep, function () { return TUtils.tsmatSize(topLevel.output).width !== width })
        },
        function () {
            clickCard(topLevel, "Zorud Odori", function () {
                waitFor("light-flare screen", function () { return flareEntry() !== null }, function () {
                    entry = flareEntry()
                    waitSettledThen("photo shown", nextStep, function () {
                        return entry.root.canvasSize.width > 0 && idle()
                    })
                })
            })
        },
        function () {
            clickOn(findChild(entry.effectEditing.effectList, "newEffectArea"))
            waitSettledThen("new effect", function () {
                effect = root().childrenList[0]
                nextStep()
            }, function () { return effectRows().count === 1 && entry.showElements.checked && idle() })
        },
        function () { chooseCategory("A2 Zorud Odori", nextStep) },
        function () {
            var cell = elementCell("V2GlowDiscFading")
            if (!cell)
                return fail("no glow disc cell")
            hoverOn(cell)
            waitFor("hovered", function () { return entry.elements.elementHovered }, function () {
                doubleClickOn(cell)
                waitSettledThen("kept", function () {
                    log("kept " + names(elementRows()))
                    log("window " + main.width + " " + main.height)
                    pointerAway()
                    scrollOver(nextStep)
                }, function () {
                    var p = panel()
                    return elementRows().count === 1 && !entry.elements.elementHovered && p && p.tnode === element()
                        && row() && row().width > 0 && idle()
                })
            })
        },
        function () { turnSliderShown(nextStep) },
        function () {
            log("exit")
            pressKeysInMain("ctrl+q", function () { answerExitQuestion(StandardButton.No, "no", awaitQuit) })
        }
    ]
}
