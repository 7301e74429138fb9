import QtQuick 2.5
import QtQuick.Dialogs 1.2
import TBase 1.0

// Test root that plays a person at the light-flare editor of "Filter
// Mosarco": the welcome box closed, a photo opened through the open dialog,
// the "Zorud Odori" card; then in real pointer and key input a new effect,
// the "A2 Zorud Odori" category, elements tried by hovering and kept by a double-click (a glow disc, then
// a glow ring), the rows reordered by a drag, a slider of the ring's panel,
// the ring's trash, the light source moved with the group's location picker,
// the effect saved as a preset (named in "Save Effect"), deleted and brought
// back from its cell, Ctrl+S as a PNG, Apply, the top-level Save Image as a
// JPEG and Exit. With secondStart (LightFlareSecondStartDriver.qml) it only
// opens the editor again, looks for the saved preset and quits with Ctrl+Q. Grabs and log
// lines as in E2eDriver.
E2eDriver {
    id: flare

    property var topLevel: null
    property bool secondStart: false
    readonly property string presetName: "Starry Rocket"
    property var effect: null
    property string firstRow: ""

    steps: secondStart ? secondSteps : flareSteps
    findStart: function () { return findTopLevel() }

    function logRect(tag, item) {
        var a = item.mapToItem(main.contentItem, 0, 0)
        log(tag + " " + Math.round(a.x) + " " + Math.round(a.y) + " " + Math.round(item.width) + " "
            + Math.round(item.height))
    }

    function findByAction(obj, action) {
        if (!obj)
            return null
        if (obj.action === action && obj.visible)
            return obj
        var list = obj.children
        for (var i = 0; list && i < list.length; ++i) {
            var found = findByAction(list[i], action)
            if (found)
                return found
        }
        return null
    }

    // The light-flare entry in the module loader, or null.
    function flareEntry() {
        var list = main.contentItem.children
        for (var i = 0; i < list.length; ++i) {
            if (list[i].item && list[i].item.objectName === "lightFlareEntry")
                return list[i].item
        }
        return null
    }

    function server() { return entry.editing.procServer }
    function root() { return server().rootNode }
    function effectRows() { return entry.effectEditing.listModel }
    function elementRows() { return entry.editing.listModel }
    function names(model) {
        var out = []
        for (var i = 0; i < model.count; ++i)
            out.push(model.get(i).effectName)
        return out
    }
    function classes(node) {
        var out = []
        for (var i = 0; node && i < node.childCount; ++i)
            out.push(node.childrenList[i].className)
        return out
    }
    function idle() { return server().numOfReqsInQeueue === 0 }

    // Opens the open dialog (the test types the name) and the chooser's card.
    function openPhotoAndEditor(then) {
        closeWelcome(function () {
            main.globalActions.actOpenNew.trigger()
            waitSettledThen("opened", function () {
                log("opened " + TUtils.tsmatSize(topLevel.output).width)
                var list = findChild(topLevel, "rightPanel").moduleListView
                var at = -1
                for (var i = 0; i < list.count; ++i) {
                    if (list.model.get(i).displayText === "Zorud Odori")
                        at = i
                }
                if (at < 0)
                    return fail("no Zorud Odori card")
                var card = findChild(list.itemAtIndex(at), "card")
                scrollTo(card, "Zorud Odori card", function () {
                    clickOn(card)
                    waitFor("light-flare screen", function () { return flareEntry() !== null }, function () {
                        entry = flareEntry()
                        log("light-flare screen")
                        waitSettledThen("photo shown", function () {
                            logViewRect("view", "imageview")
                            grab("photo", then)
                        }, function () { return entry.root.canvasSize.width > 0 && idle() })
                    })
                })
            }, function () { return TUtils.tsmatSize(topLevel.output).width > 0 })
        })
    }

    function scrollTo(item, name, then) {
        var scroll = scrollViewOf(item)
        if (!scroll || inside(item, scroll.viewport))
            return then()
        input("wheel " + screenPoint(scroll.viewport, scroll.viewport.width / 2, scroll.viewport.height / 2) + " 5")
        waitShownIn(scroll, item, name + " shown", then)
    }

    // The element library's cell of a class, or null.
    function elementCell(className) {
        var grid = entry.elements.grid.gridView
        for (var i = 0; i < grid.count; ++i) {
            var cell = grid.itemAtIndex(i)
            if (cell && cell.elementName === className)
                return cell
        }
        return null
    }

    // Chooses the library's category by turning the wheel over its box.
    function chooseCategory(text, then) {
        var box = entry.elements.categoryBox
        var target = box.find(text)
        if (target < 0 || target < box.currentIndex)
            return fail("no category " + text + " below " + box.currentText)
        input("wheel " + screenPoint(box, box.width / 2, box.height / 2) + " " + (target - box.currentIndex))
        waitFor("category " + text, function () { return box.currentText === text }, function () {
            log("category " + text)
            then()
        })
    }

    // A combo box's shown text and where its label and arrow lie.
    function logCombo(tag, box) {
        var label = findChild(box, "label")
        log(tag + " text " + label.text + " truncated " + label.truncated)
        logRect(tag + " label", label)
        logRect(tag + " arrow", findChild(box, "arrow"))
    }

    // The pointer away from every cell: onto the element list's tool bar.
    function pointerAway() {
        hoverOn(findChild(entry.editing, "effectNameText"))
    }

    function rowName(list, i) { return findChild(findChild(list, "row" + i), "rowName") }

    function dragSlider(panel, key, to, grabName, then) {
        var control = findChild(panel, key)
        var slider = findChild(control, "slider")
        if (!slider)
            return fail("no slider " + key)
        scrollTo(slider, key, function () {
            var node = panel.tnode
            var v = node[key]
            var span = slider.maximumValue - slider.minimumValue
            var y = slider.height / 2
            input("drag " + screenPoint(slider, slider.width * (v - slider.minimumValue) / span, y) + " "
                  + screenPoint(slider, slider.width * (to - slider.minimumValue) / span, y))
            waitSettledThen(grabName, function () {
                log(key + " now " + node[key].toFixed(2))
                grab(grabName, then)
            }, function () { return !slider.pressed && Math.abs(node[key] - to) < 0.15 && idle() })
        })
    }

    // The grid's cells as they show: one "factory cell" line per cell with
    // its name, picture GUID, the picture's size and its place on the screen.
    function logFactoryCells(then) {
        var grid = entry.effects.presetView.gridView
        waitSettledThen("factory cells", function () {
            for (var i = 0; i < grid.count; ++i) {
                var row = entry.effects.presetModel.get(i)
                var image = findChild(grid.itemAtIndex(i), "cellImage")
                var a = image.mapToItem(main.contentItem, 0, 0)
                log("factory cell " + row.name + " " + row.imageGuid + " " + image.sourceSize.width + " "
                    + image.sourceSize.height + " " + Math.round(a.x) + " " + Math.round(a.y) + " "
                    + Math.round(image.width) + " " + Math.round(image.height))
            }
            grab("factory cells", then)
        }, function () {
            for (var i = 0; i < grid.count; ++i) {
                var cell = grid.itemAtIndex(i)
                if (!cell || findChild(cell, "cellImage").status === Image.Loading)
                    return false
            }
            return grid.count > 0 && idle()
        })
    }

    readonly property var flareSteps: [
        function () {
            topLevel = entry
            log("title " + main.title)
            openPhotoAndEditor(nextStep)
        },
        function () { logFactoryCells(nextStep) },
        function () {
            clickOn(findChild(entry.effectEditing.effectList, "newEffectArea"))
            waitSettledThen("new effect", function () {
                effect = root().childrenList[0]
                log("new effect " + names(effectRows()) + " " + effect.className + " elements view "
                    + entry.elements.visible)
                log("light source " + effect.center.x.toFixed(3) + " " + effect.center.y.toFixed(3))
                nextStep()
            }, function () { return effectRows().count === 1 && entry.showElements.checked && idle() })
        },
        function () {
            chooseCategory("A2 Zorud Odori", function () {
                logCombo("category box", entry.elements.categoryBox)
                grab("category", nextStep)
            })
        },
        function () {
            var cell = elementCell("V2GlowDiscFading")
            if (!cell)
                return fail("no glow disc cell")
            hoverOn(cell)
            waitSettledThen("hovered", function () { grab("hovered", nextStep) }, function () {
                return effect.childCount === 1 && entry.elements.elementHovered && idle()
            })
        },
        function () {
            pointerAway()
            waitSettledThen("left", function () {
                log("left rows " + elementRows().count + " children " + effect.childCount)
                grab("left", nextStep)
            }, function () { return effect.childCount === 0 && !entry.elements.elementHovered && idle() })
        },
        function () {
            var cell = elementCell("V2GlowDiscFading")
            hoverOn(cell)
            waitFor("hovered again", function () { return entry.elements.elementHovered }, function () {
                doubleClickOn(cell)
                waitSettledThen("kept", function () {
                    var panel = entry.editing.panelLoader.item
                    log("kept " + names(elementRows()) + " selected " + entry.editing.elementList.currentIndex
                        + " panel " + (panel && panel.tnode === effect.childrenList[0]))
                    logCombo("attachment box", findChild(panel, "comboboxcurrentindex"))
                    grab("kept", nextStep)
                }, function () { return elementRows().count === 1 && !entry.elements.elementHovered && idle() })
            })
        },
        function () {
            var cell = elementCell("V2GlowRing")
            if (!cell)
                return fail("no glow ring cell")
            scrollTo(cell, "glow ring cell", function () {
                hoverOn(cell)
                waitFor("ring hovered", function () { return entry.elements.elementHovered }, function () {
                    doubleClickOn(cell)
                    waitSettledThen("second kept", function () {
                        pointerAway()
                        log("second kept " + names(elementRows()))
                        grab("two elements", nextStep)
                    }, function () { return elementRows().count === 2 && idle() })
                })
            })
        },
        function () {
            // The first row selected on its own: its panel loads at the press,
            // and motion queued meanwhile comes as one move that the smoothed
            // drag would swallow whole.
            clickOn(rowName(entry.editing.elementList, 0))
            waitSettledThen("first row selected", nextStep, function () {
                var panel = entry.editing.panelLoader.item
                return panel && panel.tnode === effect.childrenList[0] && idle()
            })
        },
        function () {
            var list = entry.editing.elementList
            var from = rowName(list, 0)
            var below = findChild(list, "row1")
            firstRow = names(elementRows())[0]
            log("rows before " + names(elementRows()) + " children " + classes(effect))
            // Low in the second row: the dragged row trails the pointer by the drag threshold.
            input("drag " + screenPoint(from, 10, from.height / 2) + " "
                  + screenPoint(below, 10, below.height - 5) + " 8")
            waitSettledThen("reordered", function () {
                log("reordered " + names(elementRows()) + " children " + classes(effect))
                nextStep()
            }, function () { return names(elementRows())[1] === firstRow && idle() })
        },
        function () {
            var panel = entry.editing.panelLoader.item
            if (!panel)
                return fail("no element panel")
            grab("before slider", function () {
                dragSlider(panel, "scaleToSprite", 1.5, "slider", nextStep)
            })
        },
        function () {
            var list = entry.editing.elementList
            var ring = classes(effect).indexOf("V2GlowRing")
            clickOn(findChild(findChild(list, "row" + ring), "trashButton"))
            waitSettledThen("trashed", function () {
                log("trashed " + names(elementRows()) + " children " + classes(effect))
                grab("trashed", nextStep)
            }, function () { return elementRows().count === 1 && effect.childCount === 1 && idle() })
        },
        function () {
            clickOn(findChild(entry.editing, "backButton"))
            waitSettledThen("effects view", function () {
                var panel = entry.effectEditing.panelLoader.item
                if (!panel)
                    return fail("no group panel")
                var picker = findChild(panel, "center")
                if (!picker)
                    return fail("no Location picker")
                clickOn(picker)
                waitFor("picker on", function () { return picker.checked }, function () {
                    var view = findShown(entry, "imageview")
                    input("drag " + screenPoint(view, view.width * 0.5, view.height * 0.5) + " "
                          + screenPoint(view, view.width * 0.25, view.height * 0.3) + " 6")
                    waitSettledThen("moved", function () {
                        log("moved to " + effect.center.x.toFixed(2) + " " + effect.center.y.toFixed(2))
                        clickOn(picker)
                        waitSettledThen("picker off", function () { grab("moved", nextStep) },
                                        function () { return !picker.checked })
                    }, function () { return Math.abs(effect.center.x - 0.25) < 0.05 && idle() })
                })
            }, function () { return entry.showEffects.checked && entry.effectEditing.visible })
        },
        function () {
            clickOn(findChild(findChild(entry.effectEditing.effectList, "row0"), "editButton"))
            waitSettledThen("edit again", function () {
                clickOn(findChild(entry.editing, "savePresetButton"))
                typeEffectName(function () { return entry.effects.saveWindow }, presetName, "save effect",
                               function () {
                    waitSettledThen("saved", function () {
                        var model = entry.effects.presetModel
                        var row = null
                        for (var i = 0; i < model.count; ++i) {
                            if (model.get(i).name === presetName)
                                row = model.get(i)
                        }
                        log("saved " + presetName + " rows " + names(effectRows()) + " name " + entry.editing.effectName)
                        log("thumbnail " + TUtils.zmrcFolder().replace(/\/+$/, "") + "/" + row.imageGuid + "_thumb.jpg")
                        nextStep()
                    }, function () { return entry.editing.effectName === presetName && idle() })
                })
            }, function () { return entry.showElements.checked })
        },
        function () {
            clickOn(findChild(entry.editing, "backButton"))
            waitSettledThen("back to effects", function () {
                var cell = presetCell()
                if (!cell)
                    return fail("no cell " + presetName)
                scrollTo(cell, "preset cell", function () {
                    var image = findChild(cell, "cellImage")
                    waitSettledThen("cell picture", function () {
                        log("cell picture " + image.sourceSize.width + " " + image.sourceSize.height)
                        logRect("cell", image)
                        grab("cell", nextStep)
                    }, function () { return image.status === Image.Ready })
                })
            }, function () { return entry.showEffects.checked })
        },
        function () {
            clickOn(findChild(findChild(entry.effectEditing.effectList, "row0"), "trashButton"))
            waitSettledThen("deleted", function () {
                log("deleted rows " + effectRows().count + " children " + root().childCount)
                grab("deleted", nextStep)
            }, function () { return root().childCount === 0 && effectRows().count === 0 && idle() })
        },
        function () {
            var cell = presetCell()
            hoverOn(cell)
            waitSettledThen("cell hovered", function () {
                grab("cell hovered", function () {
                    pointerAway()
                    waitSettledThen("cell left", function () { grab("cell left", nextStep) },
                                    function () { return root().childCount === 0 && idle() })
                })
            }, function () { return root().childCount === 1 && idle() })
        },
        function () { applyPreset(nextStep) },
        function () {
            var png = findChild(entry, "tMainActions").savePngDialog
            pressKeys("ctrl+s")
            waitFor("options tSavePngDialog", function () { return png.visible }, function () {
                log("options tSavePngDialog")
                png.click(StandardButton.Save)
                waitSettledThen("saved flare.png", function () {
                    log("saved flare.png")
                    nextStep()
                }, function () { return !png.visible && idle() })
            })
        },
        function () {
            var apply = findShown(entry, "applyButton")
            entry = topLevel
            clickOn(apply)
            waitFor("top-level screen", function () { return flareEntry() === null }, function () {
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
            save(saveButton, "flare.jpg", "tSaveJPegDialog", nextStep)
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

    function presetCell() {
        var grid = entry.effects.presetView.gridView
        for (var i = 0; i < grid.count; ++i) {
            var cell = grid.itemAtIndex(i)
            if (cell && findChild(cell, "cellName").text === presetName)
                return cell
        }
        return null
    }

    // The preset cell hovered, then kept by a double-click as the editor's effect.
    function applyPreset(then) {
        var cell = presetCell()
        hoverOn(cell)
        waitFor("cell hovered again", function () { return root().childCount === 1 }, function () {
            doubleClickOn(cell)
            waitSettledThen("applied preset", function () {
                pointerAway()
                log("applied preset " + names(effectRows()))
                grab("preset applied", then)
            }, function () { return effectRows().count === 1 && idle() })
        })
    }

    readonly property var secondSteps: [
        function () {
            topLevel = entry
            openPhotoAndEditor(nextStep)
        },
        function () {
            var cell = presetCell()
            if (!cell)
                return fail("no cell " + presetName + " at the second start")
            scrollTo(cell, "preset cell", function () {
                var image = findChild(cell, "cellImage")
                waitSettledThen("listed", function () {
                    log("listed " + presetName + " picture " + image.sourceSize.width + " " + image.sourceSize.height)
                    grab("second start", nextStep)
                }, function () { return image.status === Image.Ready })
            })
        },
        // An effect not applied: the editor's own Exit, which owns Ctrl+Q
        // while it is loaded, asks first.
        function () { applyPreset(nextStep) },
        function () {
            log("exit")
            pressKeys("ctrl+q")
            answerExitQuestion(StandardButton.No, "no", awaitQuit)
        }
    ]
}
