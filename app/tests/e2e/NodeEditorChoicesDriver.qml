import QtQuick 2.5
import QtQuick.Dialogs 1.2
import TBase 1.0

// Test root that plays a person at the boxes of the node editor, opened as
// NodeEditorDriver opens it (the test types big.jpg): on the root's panel
// "Selection:" set to COLOR, then LUM, Undo twice, Redo, SPOT, Undo; a V200
// Group with a Streak Combo turned to "Streak Sharp" by the wheel, Undo,
// Redo and the panel's Reset. The selection box is opened with the
// pointer and chosen in with the keys; Undo and Redo are clicked; after each the log has the node's value and what
// the box shows: "<what> <value> shows <text>, undo <lit|grey>, redo
// <lit|grey>". Then Ctrl+O, No to the question, and the test types
// astronaut.png: "second photo <w> <h> zoom <z> fit <z>" and the window
// title. Input, grabs and log lines as in E2eDriver.
NodeEditorDriver {
    id: choices

    property var streak: null

    steps: editorSteps.slice(0, 4).concat(choiceSteps)

    function panel() {
        return part("tnodeGUI").item
    }
    // The box of that name on the shown panel (a panel read afresh after an
    // undo has new boxes).
    function box(name) {
        return findShown(panel(), name)
    }
    // The entry of that text: with the keys in the box's open list, or with
    // `byWheel` by the wheel over the box, which a click gave the wheel (its
    // list closed again with Escape).
    function pick(name, text, then, byWheel) {
        var combo = box(name)
        if (!combo)
            return fail("no box " + name)
        bringIntoView(combo, name, function () {
            clickOn(combo)
            var menu = combo.__popup
            if (!byWheel)
                return chooseInMenu(menu, [text], then)
            waitFor(name + " list", function () { return menu.__popupVisible }, function () {
                pressKeys("Escape")
                waitFor(name + " list closed", function () { return !menu.__popupVisible && combo.activeFocus }, function () {
                    var notches = combo.find(text) - combo.currentIndex
                    input((notches < 0 ? "wheelup " : "wheel ") + screenPoint(combo, combo.width / 2, combo.height / 2)
                          + " " + Math.abs(notches))
                    waitFor(name + " " + text, function () { return combo.currentText === text }, then)
                })
            })
        })
    }
    // Once the editor has been idle for a while after a click: whatever it
    // does with the click has been done. The pointer then rests on the photo,
    // where no button's tooltip covers the next button.
    function afterClick(name, then) {
        var clicked = Date.now()
        waitFor(name, function () { return Date.now() - clicked > 1500 && idle() }, function () {
            hoverOn(part("imagePreview"))
            var moved = Date.now()
            waitFor(name + " pointer away", function () { return Date.now() - moved > 500 }, then)
        })
    }
    // "<what> <value> shows <text>, undo <lit|grey>, redo <lit|grey>"
    function logShown(what, node, key, boxName) {
        var shown = box(boxName)
        log(what + " " + node[key] + " shows " + (shown ? shown.currentText : "no box") + ", undo "
            + (server.canUndo ? "lit" : "grey") + ", redo " + (server.canRedo ? "lit" : "grey"))
    }
    // A choice in the box, then its line.
    function choose(what, node, key, boxName, text, then, byWheel) {
        pick(boxName, text, function () {
            afterClick(what, function () {
                logShown(what, node, key, boxName)
                then()
            })
        }, byWheel)
    }
    // A click on a button of the editor, then the box's line.
    function clickThenShown(buttonName, what, node, key, boxName, then) {
        clickOn(findShown(editor, buttonName))
        afterClick(what, function () {
            logShown(what, node, key, boxName)
            then()
        })
    }
    // The shown panel is the node's.
    function panelOf(node, then) {
        waitFor("panel of " + node.className, function () { return panel() && panel().tnode === node }, then)
    }

    readonly property var choiceSteps: [
        function () {
            var sel = function (what, text, then) { choose(what, root, "selType", "selectionBox", text, then) }
            var click = function (button, what, then) {
                clickThenShown(button, what, root, "selType", "selectionBox", function () { panelOf(root, then) })
            }
            sel("selection COLOR", "COLOR", function () {
                sel("selection LUM", "LUM", function () {
                    click("undoButton", "selection undone", function () {
                        click("undoButton", "selection undone again", function () {
                            click("redoButton", "selection redone", function () {
                                sel("selection SPOT", "SPOT", function () {
                                    click("undoButton", "selection SPOT undone", nextStep)
                                })
                            })
                        })
                    })
                })
            })
        },
        function () {
            clickOn(findShown(part("tPanEditing"), "addButton"))
            chooseInMenu(part("addTNodeMainMenu"), ["A2 Zorud Odori", "V200 Group"], function () {
                waitFor("group", function () { return root.childCount === 1 }, function () {
                    addToGroup(root.childrenList[0], "Streak Combo", function (added) {
                        streak = added
                        panelOf(streak, nextStep)
                    })
                })
            })
        },
        function () {
            var key = "streaktypecomboboxcurrentindex"
            // Undo and redo may rebuild the tree: the streak is found again,
            // and its row clicked where its panel went.
            var again = function (then) {
                streak = root.childrenList[0].childrenList[0]
                if (panel() && panel().tnode === streak)
                    return then()
                log("the streak's panel went; its row clicked")
                clickOn(rowPart(streak, "nodeName"))
                panelOf(streak, then)
            }
            var click = function (button, what, then) {
                clickOn(findShown(editor, button))
                afterClick(what, function () {
                    again(function () {
                        logShown(what, streak, key, key)
                        then()
                    })
                })
            }
            // By the wheel, as a person turns a box.
            choose("streak sharp", streak, key, key, "Streak Sharp", function () {
                click("undoButton", "streak undone", function () {
                    click("redoButton", "streak redone", function () {
                        clickThenShown("resetButton", "streak reset", streak, key, key, nextStep)
                    })
                })
            }, true)
        },
        function () {
            pressKeysInMain("ctrl+o", function () {
                answerQuestion("imageChanged", StandardButton.No, "no", function () {
                    grabWhen("second photo", function () { return root.canvasSize.width === 512 }, function () {
                        var view = part("imagePreview")
                        log("second photo " + root.canvasSize.width + " " + root.canvasSize.height + " zoom "
                            + view.zoom.toFixed(4) + " fit " + view.fitZoom.toFixed(4))
                        log("title " + main.title)
                        nextStep()
                    })
                })
            })
        },
        function () {
            log("exit")
            pressKeysInMain("ctrl+q", awaitQuit)
        }
    ]
}
