import QtQuick 2.5
import TBase 1.0

// Test root that plays a person at the light-flare editor of "Filter
// Mosarco" to see where a flare lands: "photo.jpg" opened, the "Zorud Odori"
// card, New Effect, an element of the "Zorud Odori" category kept by a
// double-click (its Scale typed when asked), the effect saved as a preset,
// deleted and brought back from its cell, Apply and the top-level Save Image
// as "flare.png". The element and its scale come from "flare-case.txt" in the
// Pictures folder: "<element class> <scale>", the scale 0 for its default.
// Grabs: "photo", "editor" (the kept element), "preset applied", "applied".
LightFlareDriver {
    readonly property var flareCase: TUtils.readString(folder + "/flare-case.txt").trim().split(" ")
    readonly property string elementClass: flareCase[0]
    readonly property real elementScale: Number(flareCase[1])

    steps: geometrySteps

    // Turns the wheel over the element library a notch at a time until the
    // cell of className shows whole; then(cell).
    function showElementCell(className, then, turns) {
        var scroll = entry.elements.grid
        var grid = scroll.gridView
        var cell = elementCell(className)
        if (cell && inside(cell, scroll.viewport))
            return then(cell)
        if ((turns || 0) >= 30)
            return fail("the cell " + className + " never shows")
        var down = !cell || cell.mapToItem(scroll.viewport, 0, 0).y > 0
        input("wheel " + screenPoint(scroll.viewport, scroll.viewport.width / 2, scroll.viewport.height / 2) + " "
              + (down ? 1 : -1))
        var last = NaN
        waitSettledThen("wheel turned", function () { showElementCell(className, then, (turns || 0) + 1) },
                        function () {
            var still = grid.contentY === last
            last = grid.contentY
            return still
        })
    }

    readonly property var geometrySteps: [
        function () {
            topLevel = entry
            openPhotoAndEditor(nextStep)
        },
        function () {
            clickOn(findChild(entry.effectEditing.effectList, "newEffectArea"))
            waitSettledThen("new effect", function () {
                effect = root().childrenList[0]
                log("new effect " + effect.className + " category " + entry.elements.categoryBox.currentText)
                nextStep()
            }, function () { return effectRows().count === 1 && entry.showElements.checked && idle() })
        },
        function () {
            showElementCell(elementClass, function (cell) {
                hoverOn(cell)
                waitFor("element hovered", function () { return entry.elements.elementHovered }, function () {
                    doubleClickOn(cell)
                    waitSettledThen("kept", function () {
                        log("kept " + names(elementRows()) + " children " + classes(effect))
                        nextStep()
                    }, function () { return elementRows().count === 1 && !entry.elements.elementHovered && idle() })
                })
            })
        },
        function () {
            if (elementScale <= 0)
                return nextStep()
            var node = effect.childrenList[0]
            var field = findChild(findChild(entry.editing.panelLoader.item, "scaleToSprite"), "textField")
            if (!field)
                return fail("no Scale field")
            scrollTo(field, "Scale field", function () {
                typeInto(field, elementScale.toFixed(2), function () {
                    pressKeys("Return")
                    waitSettledThen("scaled", nextStep, function () {
                        return Math.abs(node.scaleToSprite - elementScale) < 0.005 && idle()
                    })
                })
            })
        },
        function () {
            pointerAway()
            waitSettledThen("editor", function () {
                log("editor scale " + effect.childrenList[0].scaleToSprite.toFixed(2))
                grab("editor", nextStep)
            }, function () { return !entry.elements.elementHovered && idle() })
        },
        function () {
            clickOn(findChild(entry.editing, "savePresetButton"))
            typeEffectName(function () { return entry.effects.saveWindow }, presetName, "save effect", function () {
                waitSettledThen("saved", function () {
                    log("saved " + presetName)
                    var model = entry.effects.presetModel
                    for (var i = 0; i < model.count; ++i) {
                        if (model.get(i).name === presetName)
                            log("thumbnail " + TUtils.zmrcFolder().replace(/\/+$/, "") + "/" + model.get(i).imageGuid
                                + "_thumb.jpg")
                    }
                    nextStep()
                }, function () { return entry.editing.effectName === presetName && idle() })
            })
        },
        function () {
            clickOn(findChild(entry.editing, "backButton"))
            waitSettledThen("back to effects", function () {
                clickOn(findChild(findChild(entry.effectEditing.effectList, "row0"), "trashButton"))
                waitSettledThen("deleted", nextStep, function () {
                    return root().childCount === 0 && effectRows().count === 0 && idle()
                })
            }, function () { return entry.showEffects.checked })
        },
        function () {
            var cell = presetCell()
            if (!cell)
                return fail("no cell " + presetName)
            scrollTo(cell, "preset cell", function () { applyPreset(nextStep) })
        },
        function () {
            var apply = findShown(entry, "applyButton")
            entry = topLevel
            clickOn(apply)
            waitFor("top-level screen", function () { return flareEntry() === null }, function () {
                var toolBar = findChild(topLevel, "mainToolBar")
                waitSettledThen("applied", function () {
                    logRect("top view", findShown(topLevel, "imageview"))
                    grab("applied", nextStep)
                }, function () { return toolBar.imageText === "applied" })
            })
        },
        function () {
            var saveButton = findByAction(findChild(topLevel, "rightPanel"), topLevel.mainActions.actSaveImage)
            if (!saveButton)
                return fail("no Save Image button")
            save(saveButton, "flare.png", "tSavePngDialog", nextStep)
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
