import QtQuick 2.5
import TBase 1.0

// Test root that plays a person at the photo-lab screen of the node-editor
// edition: the welcome box closed, a photo opened, the chooser's
// "fotrix (test)" card, the "LAYERS" panel with the node tree and the
// text-field page, the right panel's buttons whole, the last entry of the
// node tree's "Add.." menu reached with its down arrow and added (its row's
// texts whole), the V200 Group Node added (its long name whole), "ClearAll",
// the "MASK" panel opened and closed, a number typed into a
// text field, Apply back to the top-level screen and Exit (cancelled). Then
// Ctrl+O at the chooser: the same photo again (after the question about the
// applied result) and another photo; the window title is logged as
// 'title "<title>"' after each open. Ctrl+Q ends the run. Input, grabs and
// log lines as in E2eDriver.
E2eDriver {
    id: fotrix

    property var topLevel: null
    property int previews: 0

    steps: fotrixSteps
    findStart: function () { return findTopLevel() }

    // Scrolls the view around item until it shows, then goes on.
    function scrollTo(item, name, then) {
        var scroll = scrollViewOf(item)
        if (!scroll)
            return then()
        if (!inside(item, scroll.viewport))
            input("wheel " + screenPoint(scroll.viewport, scroll.viewport.width / 2, scroll.viewport.height / 2) + " 5")
        waitShownIn(scroll, item, name + " shown", then)
    }

    // The first text field of the page: it has the field's own properties.
    function firstTextField(item) {
        if (item.usingWholeNumbers !== undefined && item.minimumValue !== undefined)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = firstTextField(item.children[i])
            if (found)
                return found
        }
        return null
    }

    function countPreview() { ++previews }

    function history() {
        return topLevel.mainActions.imHistory
    }

    function logTitle() {
        log("title \"" + main.title + "\"")
    }

    // The item lies inside the frame's rectangle.
    function whole(item, frame) {
        var p = item.mapToItem(frame, 0, 0)
        return p.x >= 0 && p.y >= 0 && p.x + item.width <= frame.width && p.y + item.height <= frame.height
    }

    // The node tree's row at index shows its class name unelided (wrapped, in
    // a narrow row) above its controls side by side, the label of "P" within
    // its box, all of them left of the list's scroll bar.
    function rowTextsWhole(tree, index, then) {
        var clist = findChild(tree, "clist")
        var row = clist.itemAtIndex(index)
        var viewport = scrollViewOf(clist).viewport
        var name = findChild(row, "name")
        var serial = findChild(row, "serialInputBox")
        var controls = [serial, findChild(row, "removeButton"), findChild(row, "descendButton")]
        if (name.truncated)
            return fail("the class name is elided: " + name.text)
        if (name.contentHeight > serial.mapToItem(name, 0, 0).y)
            return fail("the class name runs into the buttons: " + name.text)
        if (serial.implicitWidth > serial.width)
            return fail("the label of P is wider than its box: " + serial.implicitWidth + " > " + serial.width)
        var parts = [name].concat(controls)
        for (var i = 0; i < parts.length; ++i) {
            if (!whole(parts[i], viewport))
                return fail(parts[i].text + " is cut by the list's edge")
        }
        for (var j = 1; j < controls.length; ++j) {
            if (controls[j].mapToItem(row, 0, 0).x < controls[j - 1].mapToItem(row, controls[j - 1].width, 0).x)
                return fail(controls[j - 1].text + " runs under " + controls[j].text)
        }
        log("row texts whole: " + name.text.replace(/\u200B/g, ""))
        then()
    }

    // Clicks the panel's title and waits for the state it toggles to.
    function toggle(panel, state, then) {
        var title = findChild(panel, "panelTitle")
        scrollTo(title, panel.objectName, function () {
            clickOn(title)
            waitFor(panel.objectName + " " + state, function () { return panel.state === state }, then)
        })
    }

    readonly property var fotrixSteps: [
        function () {
            topLevel = entry
            log("title " + main.title)
            closeWelcome(nextStep)
        },
        function () {
            main.globalActions.actOpenNew.trigger()
            waitSettledThen("opened", function () {
                log("opened " + TUtils.tsmatSize(topLevel.output).width)
                logTitle()
                nextStep()
            }, function () { return TUtils.tsmatSize(topLevel.output).width > 0 })
        },
        function () {
            var list = findChild(topLevel, "rightPanel").moduleListView
            var row = -1
            for (var i = 0; i < list.count; ++i) {
                if (list.model.get(i).displayText === "fotrix (test)")
                    row = i
            }
            if (row < 0)
                return fail("no fotrix (test) card")
            list.positionViewAtIndex(row, ListView.Contain)
            waitFor("fotrix card", function () { return list.itemAtIndex(row) !== null }, function () {
                var card = findChild(list.itemAtIndex(row), "card")
                scrollTo(card, "fotrix card", function () {
                    clickOn(card)
                    waitFor("photo-lab screen", function () { return main.currentEffect() !== null }, nextStep)
                })
            })
        },
        function () {
            entry = findEntry(main.contentItem)
            if (!entry || String(entry.teffect).indexOf("TTestLayer") < 0)
                return fail("no photo-lab screen")
            log("photo-lab screen")
            entry.teffect.procDone.connect(countPreview)
            var layers = findShown(entry, "layersPanel")
            var tree = layers ? findShown(layers, "treepan") : null
            if (!layers || layers.state !== "expanded" || !tree || tree.teffect !== entry.teffect)
                return fail("no expanded LAYERS panel with the effect's node tree")
            if (!findShown(entry, "textFieldPage"))
                return fail("no text-field page")
            var view = findChild(entry, "nodeImageView")
            if (!view || view.tnode !== null)
                return fail("the node image view shows a node")
            log("LAYERS with the node tree and the text-field page")
            waitSettledThen("default", function () {
                logViewRect()
                grab("default", nextStep)
            }, function () { return inputWidth() > 0 })
        },
        function () {
            // At the window's size every button of the right panel shows whole.
            var tree = findShown(entry, "treepan")
            var clearAll = findShown(tree, "clearAllButton")
            var parts = [[clearAll, scrollViewOf(clearAll).viewport], [findShown(entry, "undoButton"), entry.rightPanel],
                         [findByAction(entry.paramPan, entry.actions.actResetParams), entry.rightPanel]]
            for (var i = 0; i < parts.length; ++i) {
                if (!whole(parts[i][0], parts[i][1]))
                    return fail(parts[i][0].text + " is cut")
            }
            log("whole: ClearAll, Undo, Reset")
            grab("buttons", nextStep)
        },
        function () {
            // The add-node menu stays inside the window; its down arrow
            // scrolls it to the last entry, which a click adds.
            var tree = findShown(entry, "treepan")
            var menu = findChild(tree, "nodeActions").menuAddNode
            var last = menu.items[menu.items.length - 1]
            var root = entry.teffect.rootNode
            clickOn(findShown(tree, "btAdd"))
            // Its place is read once it holds still at more than half the
            // window's height (the menu is longer).
            waitFor("add menu", popupHeldStill(menu, function () {
                return menu.__popupGeometry.height > main.height / 2
            }), function () {
                var g = menu.__popupGeometry
                if (g.y < main.y || g.y + g.height > main.y + main.height)
                    return fail("the add menu runs out of the window: " + g.y + " " + g.height)
                log("the add menu inside the window")
                input("hover " + Math.round(g.x + g.width / 2) + " " + Math.round(g.y + g.height - 6))
                waitFor("last entry shown", function () {
                    var item = last.__visualItem
                    var top = item ? item.mapToGlobal(0, 0).y : -1
                    return item && item.visible && top >= g.y && top + item.height <= g.y + g.height
                }, function () {
                    clickOn(last.__visualItem)
                    waitFor("last entry added", function () {
                        return root.children.length === 1 && root.child(0).className === last.cname
                    }, function () {
                        log("last entry " + last.text + " added")
                        // The LAYERS panel grows to the new row in an animation.
                        var clist = findChild(tree, "clist")
                        waitFor("row shown", function () {
                            var row = clist.itemAtIndex(0)
                            return row && inside(row, findShown(entry, "layersPanel"))
                        }, function () {
                            grab("row", function () { rowTextsWhole(tree, 0, nextStep) })
                        })
                    })
                })
            })
        },
        function () {
            // The V200 Group Node's long name shows whole in its row too.
            var tree = findShown(entry, "treepan")
            var menu = findChild(tree, "nodeActions").menuAddNode
            var root = entry.teffect.rootNode
            var group = null
            for (var i = 0; i < menu.items.length; ++i) {
                if (menu.items[i].cname === "V2GroupRelativeToOnePxl")
                    group = menu.items[i]
            }
            if (!group)
                return fail("no V200 Group Node in the add menu")
            var rowShown = function () {
                var clist = findChild(tree, "clist")
                var at = root.child(0).className === "V2GroupRelativeToOnePxl" ? 0 : 1
                waitFor("group row shown", function () {
                    var row = clist.itemAtIndex(at)
                    return row && inside(row, findShown(entry, "layersPanel"))
                }, function () {
                    grab("group row", function () { rowTextsWhole(tree, at, nextStep) })
                })
            }
            clickOn(findShown(tree, "btAdd"))
            // The menu may open scrolled to its end: the pointer at its top
            // edge scrolls it back.
            waitFor("add menu again", popupHeldStill(menu), function () {
                var g = menu.__popupGeometry
                input("hover " + Math.round(g.x + g.width / 2) + " " + Math.round(g.y + 6))
                waitFor("group entry shown", function () {
                    var item = group.__visualItem
                    var top = item ? item.mapToGlobal(0, 0).y : -1
                    return item && item.visible && top >= g.y && top + item.height <= g.y + g.height
                }, function () {
                    clickOn(group.__visualItem)
                    waitFor("group added", function () { return root.children.length === 2 }, rowShown)
                })
            })
        },
        function () {
            var tree = findShown(entry, "treepan")
            var root = entry.teffect.rootNode
            clickOn(findShown(tree, "clearAllButton"))
            waitSettledThen("cleared", function () {
                log("ClearAll empties the tree")
                nextStep()
            }, function () { return root.children.length === 0 })
        },
        function () {
            var mask = findShown(entry, "maskPanel")
            if (!mask || mask.state !== "collapsed")
                return fail("no collapsed MASK panel")
            toggle(mask, "expanded", function () {
                var contents = findChild(mask, "contents")
                waitSettledThen("mask open", function () {
                    log("MASK opens with " + contents.children.length + " items")
                    grab("mask open", function () {
                        toggle(mask, "collapsed", function () {
                            log("MASK closes")
                            nextStep()
                        })
                    })
                })
            })
        },
        function () {
            var field = firstTextField(findShown(entry, "textFieldPage"))
            if (!field)
                return fail("no text field")
            var params = JSON.stringify(entry.teffect.getPreset())
            scrollTo(field, "text field", function () {
                waitSettledThen("before typing", function () {
                    var before = previews
                    typeInto(field, "0.5", function () {
                        pressKeys("Return")
                        waitSettledThen("typed", function () {
                            log("typed: " + (previews - before) + " previews, parameters "
                                + (JSON.stringify(entry.teffect.getPreset()) === params ? "unchanged" : "changed"))
                            grab("typed", nextStep)
                        }, function () { return field.text === "0" })
                    })
                })
            })
        },
        function () {
            var apply = button("applyButton")
            entry.teffect.procDone.disconnect(countPreview)
            entry = topLevel
            clickOn(apply)
            waitFor("top-level screen", function () { return main.currentEffect() === null }, function () {
                var toolBar = findChild(topLevel, "mainToolBar")
                waitSettledThen("applied", function () {
                    log("image text " + toolBar.imageText)
                    logTitle()
                    logRect("top view", findShown(topLevel, "imageview"))
                    grab("applied", nextStep)
                }, function () { return toolBar.imageText === "applied" })
            })
        },
        function () {
            var exitButton = findByAction(findChild(topLevel, "rightPanel"), topLevel.mainActions.actExit)
            if (!exitButton)
                return fail("no Exit button")
            log("exit")
            clickOn(exitButton)
            // The applied result is unsaved: the test answers Cancel, which
            // keeps the program.
            answerExitQuestion(null, "cancel", function () {
                log("stayed")
                nextStep()
            })
        },
        function () {
            // The same photo again, to start over from it: the question about
            // the applied result comes first (the test answers No).
            pressKeysInMain("ctrl+o", function () {
                answerQuestion("imageChanged", null, "no", function () {
                    waitSettledThen("opened again", function () {
                        log("opened again " + history().outputText + ", " + history().count + " entry")
                        logTitle()
                        grab("reopened", nextStep)
                    }, function () { return history().count === 1 && !history().isBusy })
                })
            })
        },
        function () {
            // Nothing is unsaved now: the open dialog comes at once.
            pressKeysInMain("ctrl+o", function () {
                waitSettledThen("another photo", function () {
                    log("opened " + history().outputText)
                    logTitle()
                    logRect("another view", findShown(topLevel, "imageview"))
                    grab("another", nextStep)
                }, function () { return TUtils.tsmatSize(topLevel.output).width === 451 && !history().isBusy })
            })
        },
        function () {
            log("leave")
            pressKeysInMain("ctrl+q", awaitQuit)
        }
    ]
}
