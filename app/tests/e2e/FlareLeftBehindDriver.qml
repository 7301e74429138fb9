import QtQuick 2.5
import QtQuick.Dialogs 1.2
import TBase 1.0
import ZvTestHooks 1.0

// Test root of what the light-flare editor leaves behind, built on
// LightFlareDriver.qml. Path "cancelled": a new effect with a glow disc kept
// by a double-click, Cancel, then the chooser's "Node Editor" card, whose
// open dialog the test escapes, and "Edit>": the node editor's tree, Undo
// and preview are logged and grabbed, Undo is clicked, Ctrl+Q. Path
// "fresh": the "Node Editor" card at once, the open dialog escaped, its
// preview grabbed. Path "hover": Ctrl+S as a PNG, then a preset cell hovered
// and clicked once, and Ctrl+Q with the pointer resting on it; a question,
// should one come, is logged and answered No. Path "saving": with the image
// server held, Ctrl+S as a PNG and three preset cells hovered in turn while
// the save waits, the renders then queued logged, Cancel with the pointer on
// the last cell (it waits for the save), the server let go; then another
// photo opened and the "Zorud Odori" card again, its view grabbed. Path
// "hoversave": the first preset cell kept by a double-click, Ctrl+S as
// "chosen.png" with the pointer away, then the second cell hovered and
// Ctrl+S as "hovered.png" with the pointer resting on it. Grabs and log
// lines as in E2eDriver.
LightFlareDriver {
    id: leftBehind

    // "cancelled", "fresh", "hover", "hoversave" or "saving", from the file "flare-path.txt" of the Pictures folder.
    readonly property string path: TUtils.readString(folder + "/flare-path.txt").trim()
    property var editor: null

    steps: path === "cancelled" ? cancelledSteps : path === "fresh" ? freshSteps
                                                : path === "hover" ? hoverSteps
                                                : path === "hoversave" ? hoverSaveSteps : savingSteps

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

    // The chooser's last card, "Node Editor"; its open dialog is the test's
    // to escape. Then the photo it shows is grabbed as "node editor".
    function openNodeEditor(then) {
        var list = findChild(topLevel, "rightPanel").moduleListView
        list.positionViewAtIndex(list.count - 1, 2) // ListView.End
        waitFor("node editor card", function () { return list.itemAtIndex(list.count - 1) !== null }, function () {
            clickOn(findChild(list.itemAtIndex(list.count - 1), "card"))
            waitFor("node editor", function () { return editorItem() !== null }, function () {
                editor = editorItem()
                entry = editor
                var actions = findChild(editor, "tMainActions")
                var nodeServer = actions.procServer
                var nodeRoot = nodeServer.tnodeModel.rootNode
                waitSettledThen("open dialog escaped", function () {
                    log("node editor source " + nodeRoot.canvasSize.width + " " + nodeRoot.canvasSize.height
                        + " children " + nodeRoot.childCount + " undo " + nodeServer.canUndo)
                    logViewRect("node view", "imageview")
                    grab("node editor", then)
                }, function () {
                    return !actions.fileDialog.visible && nodeServer.numOfReqsInQeueue === 0
                })
            })
        })
    }

    function editorIdle() { return editor.editorActions.procServer.numOfReqsInQeueue === 0 }

    // Ctrl+Q into the main window (a dialog escaped before may have left the
    // keyboard to no window).
    function exitUnasked() {
        log("exit")
        pressKeysInMain("ctrl+q", function () {
            answerExitQuestion(StandardButton.No, "no", function () {})
        })
        awaitQuit()
    }

    readonly property var cancelledSteps: [
        function () {
            topLevel = entry
            openPhotoAndEditor(nextStep)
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
                    grab("kept", nextStep)
                }, function () { return elementRows().count === 1 && !entry.elements.elementHovered && idle() })
            })
        },
        function () {
            clickOn(findShown(entry, "cancelButton"))
            entry = topLevel
            waitSettledThen("cancelled", function () {
                log("cancelled")
                nextStep()
            }, function () { return flareEntry() === null })
        },
        function () { openNodeEditor(nextStep) },
        function () {
            clickOn(findShown(findChild(editor, "tPanPresets"), "gotoPanButton"))
            var tree = findChild(editor, "tPanEditing")
            waitSettledThen("editing", function () {
                var model = editor.editorActions.procServer.tnodeModel
                var undo = findShown(editor, "undoButton")
                log("editing rows " + model.rowCount() + " undo enabled " + undo.enabled)
                clickOn(undo)
                waitSettledThen("after undo", function () {
                    log("after undo rows " + model.rowCount() + " children " + model.rootNode.childCount)
                    grab("after undo", nextStep)
                }, editorIdle)
            }, function () { return tree.visible && editorIdle() })
        },
        exitUnasked
    ]

    readonly property var freshSteps: [
        function () {
            topLevel = entry
            closeWelcome(function () {
                main.globalActions.actOpenNew.trigger()
                waitSettledThen("opened", function () {
                    log("opened " + TUtils.tsmatSize(topLevel.output).width)
                    nextStep()
                }, function () { return TUtils.tsmatSize(topLevel.output).width > 0 })
            })
        },
        function () { openNodeEditor(nextStep) },
        exitUnasked
    ]

    // The cells from `at` on hovered in turn, each until its preview is asked.
    function hoverCells(at, count, then) {
        var cell = entry.effects.presetView.gridView.itemAtIndex(at)
        if (!cell)
            return fail("no preset cell " + at)
        var area = findChild(cell, "cellArea")
        hoverOn(cell)
        waitFor("cell " + at + " hovered", function () { return area.containsMouse && root().childCount === 1 },
                function () { return count > 1 ? hoverCells(at + 1, count - 1, then) : then() })
    }

    readonly property var savingSteps: [
        function () {
            topLevel = entry
            openPhotoAndEditor(nextStep)
        },
        function () {
            var actions = findChild(entry, "tMainActions")
            var png = actions.savePngDialog
            pressKeys("ctrl+s")
            waitFor("options tSavePngDialog", function () { return png.visible }, function () {
                ServerHold.hold()
                png.click(StandardButton.Save)
                waitFor("save asked", function () { return actions.saveRunning }, nextStep)
            })
        },
        function () {
            hoverCells(0, 3, function () {
                var nodeServer = server()
                log("renders queued during the save " + nodeServer.numOfReqsInQeueue)
                clickOn(findShown(entry, "cancelButton"))
                waitFor("cancel asked", function () { return main.globalActions.wayOutHeld }, function () {
                    ServerHold.release()
                    entry = topLevel
                    waitSettledThen("cancelled after the save", function () {
                        log("cancelled after the save")
                        nextStep()
                    }, function () { return flareEntry() === null && nodeServer.numOfReqsInQeueue === 0 })
                })
            })
        },
        function () {
            main.globalActions.actOpenNew.trigger()
            waitSettledThen("second photo", function () {
                clickCard(topLevel, "Zorud Odori", function () {
                    waitFor("light-flare screen again", function () { return flareEntry() !== null }, function () {
                        entry = flareEntry()
                        hoverOn(findChild(entry.editing, "effectNameText"))
                        waitSettledThen("second photo shown", function () {
                            log("second photo " + entry.root.canvasSize.width + " " + entry.root.canvasSize.height
                                + " children " + entry.root.childCount)
                            logViewRect("second view", "imageview")
                            grab("second photo", nextStep)
                        }, function () { return entry.root.canvasSize.width === 900 && idle() })
                    })
                })
            }, function () { return TUtils.tsmatSize(topLevel.output).width === 900 })
        },
        exitUnasked
    ]

    readonly property var hoverSteps: [
        function () {
            topLevel = entry
            openPhotoAndEditor(nextStep)
        },
        function () {
            var actions = findChild(entry, "tMainActions")
            var png = actions.savePngDialog
            pressKeys("ctrl+s")
            waitFor("options tSavePngDialog", function () { return png.visible }, function () {
                png.click(StandardButton.Save)
                waitSettledThen("saved", function () {
                    log("saved unsaved " + actions.hasUnsavedChange())
                    nextStep()
                }, function () { return !png.visible && !actions.saveRunning && idle() })
            })
        },
        function () {
            var grid = entry.effects.presetView.gridView
            var cell = grid.itemAtIndex(0)
            if (!cell)
                return fail("no preset cell")
            var area = findChild(cell, "cellArea")
            var clicked = false
            area.clicked.connect(function () { clicked = true })
            hoverOn(cell)
            waitSettledThen("cell hovered", function () {
                clickOn(cell)
                waitSettledThen("cell clicked", function () {
                    var actions = findChild(entry, "tMainActions")
                    log("resting on the cell children " + root().childCount + " unsaved "
                        + actions.hasUnsavedChange())
                    grab("resting", nextStep)
                }, function () { return clicked && root().childCount === 1 && idle() })
            }, function () { return root().childCount === 1 && idle() })
        },
        exitUnasked
    ]

    // Ctrl+S as a PNG into the main window, the pointer left where it is;
    // the file dialog is the test's.
    function saveByKeys(name, then) {
        var actions = findChild(entry, "tMainActions")
        var png = actions.savePngDialog
        pressKeysInMain("ctrl+s", function () {
            waitFor("options " + name, function () { return png.visible }, function () {
                log("options " + name + " children " + root().childCount)
                png.click(StandardButton.Save)
                waitSettledThen("saved " + name, function () {
                    log("saved " + name + " children " + root().childCount + " unsaved " + actions.hasUnsavedChange())
                    nextStep()
                }, function () { return !png.visible && !actions.saveRunning && idle() })
            })
        })
    }

    readonly property var hoverSaveSteps: [
        function () {
            topLevel = entry
            openPhotoAndEditor(nextStep)
        },
        function () {
            var cell = entry.effects.presetView.gridView.itemAtIndex(0)
            if (!cell)
                return fail("no preset cell")
            hoverOn(cell)
            waitFor("first cell hovered", function () { return root().childCount === 1 }, function () {
                doubleClickOn(cell)
                waitSettledThen("chosen", function () {
                    hoverOn(findChild(entry.editing, "effectNameText"))
                    waitSettledThen("pointer away", function () { grab("chosen shown", nextStep) }, idle)
                }, function () { return effectRows().count === 1 && idle() })
            })
        },
        function () { saveByKeys("chosen.png", nextStep) },
        function () {
            var cell = entry.effects.presetView.gridView.itemAtIndex(1)
            if (!cell)
                return fail("no second preset cell")
            hoverOn(cell)
            waitSettledThen("second cell hovered", function () {
                log("hovered children " + root().childCount)
                grab("hovered shown", nextStep)
            }, function () { return root().childCount === 2 && idle() })
        },
        function () { saveByKeys("hovered.png", nextStep) },
        exitUnasked
    ]
}
