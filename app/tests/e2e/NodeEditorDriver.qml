import QtQuick 2.5
import QtQuick.Dialogs 1.2
import QtQuick.Window 2.2
import TBase 1.0

// Test root that plays a person at the node editor of the node-editor
// edition: the welcome box closed, the chooser's "Node Editor" card (the
// open dialog shows: no start-up image is stored), "Edit>", Add's groups
// opened by the pointer at rest and by a click, a V200 Group from Add
// (keyboard in the menu), a North Star from the row's own add
// button, the star's Scale dragged, undo and redo, its box off and on, Mask,
// the star's row deleted (and the deletion undone), Ctrl+S as a JPEG into a
// folder that does not exist (refused with the reason) and again, a new
// preset from the Edit menu with its cell in the gallery, Clear, the preset
// clicked back and undone, the preference dialog's Browse, File > Exit
// (its question answered Cancel) and Ctrl+Q (No). Alt does
// not reach the menu bar while a module is loaded (the main window's key
// handler takes it): the pointer opens the menu bar's menus, the keyboard
// chooses their entries, and the log says which way it went. A second
// start (NodeEditorStartDriver.qml) opens on the stored photo. Input, grabs
// and log lines as in E2eDriver.
E2eDriver {
    id: nodeEditor

    property var topLevel: null
    property var editor: null
    property var star: null
    property real scaleBefore: 0

    steps: editorSteps
    findStart: function () { return findTopLevel() }

    property var server: null
    property var root: null

    property var parts: ({})

    // A named part of the editor, found once: a walk over the visual
    // children and the resources visits every object once (a search that
    // also walks `data` visits deep trees many times over).
    function part(name) {
        if (parts[name])
            return parts[name]
        var found = null
        var visit = function (obj) {
            if (!obj || found)
                return
            if (obj.objectName === name) {
                found = obj
                return
            }
            var lists = [obj.children, obj.resources]
            for (var l = 0; l < lists.length; ++l) {
                for (var i = 0; lists[l] && i < lists[l].length; ++i)
                    visit(lists[l][i])
            }
        }
        visit(editor)
        if (!found)
            fail("no " + name)
        parts[name] = found
        return found
    }
    function idle() {
        return server.numOfReqsInQeueue === 0
    }
    // The part of the item inside the window, in window coordinates.
    function logRect(tag, item) {
        var a = item.mapToItem(main.contentItem, 0, 0)
        var x = Math.max(0, Math.round(a.x)), y = Math.max(0, Math.round(a.y))
        var right = Math.min(main.contentItem.width, Math.round(a.x + item.width))
        var bottom = Math.min(main.contentItem.height, Math.round(a.y + item.height))
        log(tag + " " + x + " " + y + " " + (right - x) + " " + (bottom - y) + " of " + Math.round(a.x) + " "
            + Math.round(a.y) + " " + Math.round(item.width) + " " + Math.round(item.height))
    }
    // Once idle for a while (renders done and shown), a grab.
    function grabWhen(name, ready, then) {
        var quiet = 0
        waitFor(name, function () {
            quiet = ready() && idle() ? quiet + 1 : 0
            return quiet >= 10
        }, function () { grab(name, then) })
    }
    // The row item (check box or name) of a node in the tree view.
    function rowPart(node, name) {
        var found = null
        var visit = function (obj) {
            if (!obj || found)
                return
            if (obj.objectName === name && obj.visible && obj.parent && obj.parent.tg === node)
                found = obj
            var list = obj.children
            for (var i = 0; list && i < list.length; ++i)
                visit(list[i])
        }
        visit(part("nodeTreeView"))
        return found
    }
    // Escape, once per open level, until the menu is closed.
    function closeMenu(menu, then) {
        var sent = 0
        waitFor("menu closed", function () {
            if (!menu.__popupVisible)
                return true
            if (sent++ % 10 === 0)
                pressKeys("Escape")
            return false
        }, then)
    }
    // An entry of the menu bar: the keyboard (Alt and the title's mnemonic)
    // where it opens the menu, else the pointer on the title; the entry
    // itself with the keyboard.
    function menuBarEntry(mnemonic, menu, text, shown, then) {
        pressKeys("alt+" + mnemonic)
        var asked = Date.now()
        waitFor("menu bar " + mnemonic, function () { return menu.__popupVisible || Date.now() - asked > 5000 }, function () {
            if (menu.__popupVisible) {
                log("keyboard opens " + menu.title)
            } else {
                log("no keyboard path to " + menu.title + ": the pointer opens it")
                clickOn(menu.__visualItem)
            }
            chooseInMenu(menu, [text], function () {
                waitFor(text + " shown", shown, then)
            })
        })
    }
    function menuOf(title) {
        var menus = editor.mainMenu.menus
        for (var i = 0; i < menus.length; ++i) {
            if (menus[i].title === title)
                return menus[i]
        }
        fail("no menu " + title)
        return null
    }
    function dragSlider(node, key, to, grabName, then) {
        var control = findShown(part("tnodeGUI"), key)
        var slider = control ? findChild(control, "slider") : null
        if (!slider)
            return fail("no slider " + key)
        var go = function () {
            var span = slider.maximumValue - slider.minimumValue
            var y = slider.height / 2
            input("drag " + screenPoint(slider, slider.width * (node[key] - slider.minimumValue) / span, y) + " "
                  + screenPoint(slider, slider.width * (to - slider.minimumValue) / span, y))
            grabWhen(grabName, function () { return !slider.pressed && Math.abs(node[key] - to) < 0.15 }, then)
        }
        var scroll = scrollViewOf(slider)
        if (scroll && !inside(slider, scroll.viewport)) {
            input("wheel " + screenPoint(scroll.viewport, scroll.viewport.width / 2, scroll.viewport.height / 2) + " 3")
            waitShownIn(scroll, slider, key, go)
        } else {
            go()
        }
    }

    // The element of that text added from the add button on the group's row;
    // `then` gets the new node.
    function addToGroup(group, text, then) {
        waitFor("row add button", function () { return rowPart(group, "nodeActive") !== null }, function () {
            var row = rowPart(group, "nodeActive").parent
            // The add button sits in the row's second column, at the same height.
            var buttons = []
            var visit = function (obj) {
                if (obj.objectName === "addNodeButton" && obj.visible)
                    buttons.push(obj)
                for (var i = 0; obj.children && i < obj.children.length; ++i)
                    visit(obj.children[i])
            }
            visit(part("nodeTreeView"))
            var y = row.mapToItem(null, 0, row.height / 2).y
            var button = null
            for (var i = 0; i < buttons.length; ++i) {
                var b = buttons[i].mapToItem(null, 0, buttons[i].height / 2).y
                if (Math.abs(b - y) < 10)
                    button = buttons[i]
            }
            if (!button)
                return fail("no add button on the group's row")
            clickOn(button)
            var menu = null
            for (var c = 0; c < button.data.length; ++c) {
                if (button.data[c].tnodeName !== undefined)
                    menu = button.data[c]
            }
            var count = group.childCount
            chooseInMenu(menu, [text], function () {
                waitFor(text, function () { return group.childCount === count + 1 },
                        function () { then(group.childrenList[count]) })
            })
        })
    }

    // The node editor's window in the main window's module loader.
    function editorItem() {
        var list = main.contentItem.children
        for (var i = 0; i < list.length; ++i) {
            var item = list[i].item
            if (item && item.prefSettings !== undefined && item.mainActions === undefined)
                return item
        }
        return null
    }

    readonly property var editorSteps: [
        function () {
            topLevel = entry
            log("title " + main.title)
            closeWelcome(nextStep)
        },
        function () {
            var list = findChild(topLevel, "rightPanel").moduleListView
            log("cards " + list.count)
            list.positionViewAtIndex(list.count - 1, 2) // ListView.End
            waitFor("node editor card", function () { return list.itemAtIndex(list.count - 1) !== null }, function () {
                var card = findChild(list.itemAtIndex(list.count - 1), "card")
                clickOn(card)
                waitFor("node editor", function () { return editorItem() !== null }, nextStep)
            })
        },
        function () {
            editor = editorItem()
            entry = editor
            server = part("tMainActions").procServer
            root = server.tnodeModel.rootNode
            log("node editor")
            // No start-up image: the open dialog shows; the test types the photo.
            grabWhen("opened", function () { return root.canvasSize.width > 0 }, function () {
                log("opened " + root.canvasSize.width + " " + root.canvasSize.height)
                logRect("view", part("imagePreview"))
                nextStep()
            })
        },
        function () {
            clickOn(findShown(part("tPanPresets"), "gotoPanButton"))
            grabWhen("editing", function () {
                var panel = part("tnodeGUI").item
                return part("tPanEditing").visible && panel && panel.tnode === root
            }, function () {
                log("editing pane with the root's panel")
                nextStep()
            })
        },
        function () {
            // The groups with the pointer: one opens where the pointer comes
            // to rest after a single move, another on a click, and stays open.
            var menu = part("addTNodeMainMenu")
            var group = function (text) { return menu.items[entryIndex(menu, text)] }
            clickOn(findShown(part("tPanEditing"), "addButton"))
            // The entries are pointed at where the popup holds still.
            waitFor("add menu", popupHeldStill(menu, function () {
                return !!group("A2 Zorud Odori").__visualItem
            }), function () {
                var a2 = group("A2 Zorud Odori"), developer = group("V2 LightFlare Developer")
                hoverOn(a2.__visualItem)
                waitFor("A2 Zorud Odori opened by the pointer", function () { return a2.__popupVisible }, function () {
                    log("the pointer at rest opens A2 Zorud Odori")
                    clickOn(developer.__visualItem)
                    var openTicks = 0
                    waitFor("V2 LightFlare Developer opened by a click", function () {
                        if (developer.__popupVisible)
                            ++openTicks
                        else if (openTicks > 0)
                            fail("V2 LightFlare Developer closed again after the click")
                        return openTicks >= 10 && !a2.__popupVisible
                    }, function () {
                        log("a click opens V2 LightFlare Developer, which stays open")
                        closeMenu(menu, nextStep)
                    })
                })
            })
        },
        function () {
            clickOn(findShown(part("tPanEditing"), "addButton"))
            chooseInMenu(part("addTNodeMainMenu"), ["A2 Zorud Odori", "V200 Group"], function () {
                waitFor("group", function () {
                    return root.childCount === 1 && root.childrenList[0].className === "V2GroupRelativeToOnePxl"
                }, function () {
                    log("group added")
                    nextStep()
                })
            })
        },
        function () {
            addToGroup(root.childrenList[0], "North Star", function (added) {
                star = added
                grabWhen("star", function () {
                    return rowPart(star, "nodeName") !== null && part("tnodeGUI").item
                        && part("tnodeGUI").item.tnode === star
                }, function () {
                    log("north star added, row shown")
                    nextStep()
                })
            })
        },
        function () {
            scaleBefore = star.scaleToSprite
            dragSlider(star, "scaleToSprite", 1.5, "scaled", function () {
                log("scale now " + star.scaleToSprite.toFixed(2))
                nextStep()
            })
        },
        function () {
            clickOn(part("undoButton"))
            grabWhen("undone", function () { return Math.abs(star.scaleToSprite - scaleBefore) < 1e-4 }, function () {
                clickOn(part("redoButton"))
                grabWhen("redone", function () { return star.scaleToSprite > scaleBefore + 0.5 }, nextStep)
            })
        },
        function () {
            // Undo and redo read the tree afresh; the group's row opens again.
            waitFor("star row", function () { return rowPart(star, "nodeActive") !== null }, nextStep)
        },
        function () {
            clickOn(rowPart(star, "nodeActive"))
            grabWhen("star off", function () { return !star.active }, function () {
                clickOn(rowPart(star, "nodeActive"))
                grabWhen("star on", function () { return star.active }, nextStep)
            })
        },
        function () {
            clickOn(findShown(part("tPanEditing"), "maskButton"))
            waitFor("mask", function () { return part("tnodeGUI").item && part("tnodeGUI").item.tnode === root },
                    function () {
                log("mask shows the root's panel")
                clickOn(rowPart(star, "nodeName"))
                waitFor("star current", function () { return part("nodeTreeView").currentTnode === star }, function () {
                    clickOn(findShown(part("tPanEditing"), "deleteButton"))
                    grabWhen("deleted", function () {
                        return root.childrenList[0].childCount === 0 && rowPart(null, "nodeName") === null
                    }, function () {
                        log("star deleted")
                        nextStep()
                    })
                })
            })
        },
        function () {
            clickOn(part("undoButton"))
            grabWhen("deletion undone", function () {
                return root.childCount === 1 && root.childrenList[0].childCount === 1
            }, function () {
                star = root.childrenList[0].childrenList[0]
                nextStep()
            })
        },
        function () {
            // The test types a name in a folder that does not exist: the
            // box says why, and the test closes it.
            saveImage(function () {
                var box = messageBox()
                waitFor("save refused", function () { return box.visible && box._which === "cannotSaveFile" },
                        function () {
                    log("save refused: " + boxTexts(box))
                    waitFor("refusal closed", function () { return !box.visible }, nextStep)
                })
            })
        },
        function () {
            saveImage(function () {
                log("saved nodes.jpg")
                nextStep()
            })
        },
        function () {
            var dialog = part("presetSaveDlg")
            menuBarEntry("e", menuOf("&Edit"), "Create a new preset...", function () { return dialog.visible },
                         function () {
                log("box Save Preset window " + main.x + " " + main.y + " " + main.width + " " + main.height)
                typeInto(findShown(dialog.contentItem, "name"), "Star Flare", function () {
                    grab("preset named", function () {
                        dialog.click(StandardButton.Ok)
                        waitFor("preset saved", function () { return !dialog.visible }, nextStep)
                    })
                })
            })
        },
        function () {
            clickOn(findShown(part("tPanEditing"), "backButton"))
            var view = part("presetView")
            waitFor("new cell", function () {
                return part("tPanPresets").visible && view.presetGuid !== "" && cell(view.presetGuid) !== null
            }, function () {
                var image = cell(view.presetGuid)
                grabWhen("gallery", function () { return image.visible }, function () {
                    logRect("cell", image)
                    nextStep()
                })
            })
        },
        function () {
            clickOn(findShown(part("tPanPresets"), "gotoPanButton"))
            waitFor("editing again", function () { return part("tPanEditing").visible }, function () {
                clickOn(findShown(part("tPanEditing"), "clearButton"))
                grabWhen("cleared", function () {
                    return root.childCount === 0 && !part("tPanEditing").actClearNodes.enabled
                }, function () {
                    log("cleared, Clear disabled")
                    nextStep()
                })
            })
        },
        function () {
            clickOn(findShown(part("tPanEditing"), "backButton"))
            var view = part("presetView")
            waitFor("gallery again", function () { return cell(view.presetGuid) !== null }, function () {
                clickOn(cell(view.presetGuid))
                grabWhen("preset back", function () {
                    return root.childCount === 1 && root.childrenList[0].childCount === 1
                }, function () {
                    log("the preset brings its tree back")
                    clickOn(part("undoButton"))
                    grabWhen("preset undone", function () { return root.childCount === 0 }, function () {
                        log("undo empties the tree")
                        nextStep()
                    })
                })
            })
        },
        function () {
            var actions = part("tMainActions")
            var shown = function () { return actions.preference.item !== null && actions.preference.item.visible }
            menuBarEntry("f", menuOf("&File"), "Preference...", shown, function () {
                var dialog = actions.preference.item
                var box = dialog.contentItem.Window.window
                waitFor("preference box in place", windowHeldStill(box), function () {
                    log("box Preference window " + main.x + " " + main.y + " " + main.width + " " + main.height)
                    // The test looks where the box is, then clicks Browse and
                    // types the photo into the image dialog.
                    var browse = findShown(dialog.contentItem, "browseButton")
                    input("untitled " + box.width + " " + box.height + " click "
                          + screenPoint(browse, browse.width / 2, browse.height / 2))
                    waitFor("start-up image", function () {
                        return String(actions.preferenceSettings.initialExampleImage).indexOf("astronaut.png") >= 0
                    }, function () {
                        grab("preference", function () {
                            log("start-up image " + TUtils.urlToFileName(actions.preferenceSettings.initialExampleImage))
                            dialog.click(StandardButton.Ok)
                            waitFor("preference closed", function () { return actions.preference.item === null },
                                    nextStep)
                        })
                    })
                })
            })
        },
        // The tree differs from the saved one: File > Exit asks, Cancel
        // keeps the editor, and No to the question Ctrl+Q asks leaves.
        function () {
            log("exit")
            activateMain(function () {
                menuBarEntry("f", menuOf("&File"), "E&xit", function () { return true }, function () {
                    answerExitQuestion(StandardButton.Cancel, "cancel", function () {
                        log("stayed")
                        pressKeysInMain("ctrl+q", function () { answerExitQuestion(StandardButton.No, "no", awaitQuit) })
                    })
                })
            })
        }
    ]

    // Ctrl+S (the main window holds the keyboard again after a box); the
    // test types the name; then the JPEG options, confirmed as they stand.
    function saveImage(then) {
        var actions = part("tMainActions")
        pressKeysInMain("ctrl+s", function () {
            waitFor("save dialog", function () { return actions.fileDialog.visible }, function () {
                log("ctrl+s")
                var shown = function () { return actions.saveJpegDialog.visible }
                // A timeout says whether the name reached the dialog.
                shown.state = function () {
                    return "save dialog visible " + actions.fileDialog.visible + ", file " + actions.fileDialog.fileUrl
                }
                waitFor("options", shown, function () {
                    log("options tSaveJPegDialog")
                    actions.saveJpegDialog.click(StandardButton.Save)
                    waitFor("save ended", function () { return !actions.saveJpegDialog.visible && idle() }, then)
                })
            })
        })
    }

    // The thumbnail view of the gallery cell of a preset.
    function cell(guid) {
        var found = null
        var visit = function (obj) {
            if (!obj || found)
                return
            if (obj.objectName === "image" && obj.tag === guid && obj.visible)
                found = obj
            for (var i = 0; obj.children && i < obj.children.length; ++i)
                visit(obj.children[i])
        }
        visit(part("presetView"))
        return found
    }
}
