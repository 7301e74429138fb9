import QtQuick 2.5
import TBase 1.0
import ZvTestHooks 1.0

// Test root of a way out taken while a large photo saves, on the node-editor
// edition. The welcome box closed, "big.jpg" (6000 x 6000) opened through the
// open dialog; the file "path.txt" in the picture folder names the save:
// "top" (the top-level Save Image button), "module" (Ctrl+Shift+S on the
// Image/Raw Adjust screen), "flare" (Ctrl+S in the light-flare editor, from
// the chooser's "Zorud Odori" card) or "nodes" (Ctrl+S in the node editor,
// from its card; the test program answers its open dialog) into a folder
// that fills up, "change" (the top-level Save Image, written) or
// "nodes-recent" (the node editor's Ctrl+S, written). The test program
// answers the save dialog and the options box.
// "top", "module", "flare", "nodes": the test program presses Ctrl+Q into the main window 150 ms
// after the options box has gone. The way out is taken during the save ("e2e:
// ctrl+q during the save": the screen must then say it is saving, "e2e:
// saving notice <text>") or, by a window that took no input meanwhile, after
// it ("e2e: ctrl+q after the save"). The failure's box ("e2e: save failed
// <file>: <text> | <details>", line breaks as " | ") is closed by the test
// program, the program must stay ("e2e: kept on"), then Ctrl+Q leaves.
// "nodes-recent": "small.jpg" of the picture folder is the editor's recent
// file; while the save runs the pointer opens the File menu ("e2e: file menu
// open during the save", else "... after the save") and clicks that entry,
// which waits for the save ("e2e: recent file held for the save", the notice
// shown) and opens once it is written ("e2e: saved <file>", then "e2e: opened
// small.jpg after the save"); then Ctrl+Q leaves.
// "flare-draws": the light-flare editor's Ctrl+S as a PNG, written; while it
// writes, the pointer rests on a preset cell ("e2e: hovered during the save",
// its preview asked) and opens the File menu ("e2e: file menu open during the
// save", else "... after the save", then "e2e: longest stall <ms>": the
// longest the window went without a turn of its event loop from the pointer
// coming onto the cell until the menu opened); Escape closes it, the pointer leaves the
// cell, the save ends ("e2e: saved <file>"), then Ctrl+Q leaves.
// "change": while the save runs, the Image/Raw Adjust card and its Brightness
// turned by the wheel ("e2e: changed during the save", else "... after the
// save"); once the save has ended ("e2e: saved <file>"), Ctrl+Q must ask about the
// change ("e2e: asked <text>"), answered by the test program.
// "top-refused", "module-refused", "flare-refused", "nodes-refused": the same
// saves into a folder that does not exist, no Ctrl+Q: the failure's box must
// show with no save begun ("e2e: save started <file>" when the window names
// one), and the test program closes it with Return.
// As each options box goes, the notice must be on the screen with the file's
// name ("e2e: notice at the start <text> <name>", else "e2e: no notice at
// the start"). Each save that is not refused waits on the image server,
// held, until the path's steps meant for its time are done ("e2e: save let
// run"): the way out taken, the recent file clicked, the File menu closed,
// the change made.
// Grabs and log lines as in E2eDriver.
E2eDriver {
    id: wayOut

    property var topLevel: null
    readonly property int side: 6000
    readonly property string path: TUtils.readString(folder + "/path.txt").trim()
    readonly property bool refused: path.indexOf("-refused") > 0
    readonly property string screen: path.replace("-refused", "")
    readonly property string savedName: refused ? "absent/big.tif" : "full/big.tif"
    // The save under way: started once its options box is confirmed, ended
    // when it has told its end.
    property bool saving: false

    steps: wayOutSteps
    findStart: function () { return findTopLevel() }

    function photoWidth() { return TUtils.tsmatSize(topLevel.output).width }

    // The item loaded beside the top-level module that passes the test.
    function loadedModule(test) {
        var list = main.contentItem.children
        for (var i = 0; i < list.length; ++i) {
            if (list[i].item && list[i].item !== topLevel && test(list[i].item))
                return list[i].item
        }
        return null
    }

    function clickCard(text, then) {
        var list = findChild(topLevel, "rightPanel").moduleListView
        var at = -1
        for (var i = 0; i < list.count; ++i) {
            if (list.model.get(i).displayText === text)
                at = i
        }
        if (at < 0)
            return fail("no card " + text)
        list.positionViewAtIndex(at, 2) // ListView.End
        waitFor("card " + at, function () { return list.itemAtIndex(at) !== null }, function () {
            clickOn(findChild(list.itemAtIndex(at), "card"))
            then()
        })
    }

    // The node editor, its open dialog answered with the photo by the test
    // program; its actions.
    function openNodeEditor(then) {
        var isEditor = function (item) { return item.prefSettings !== undefined && item.mainActions === undefined
                                                && item.objectName !== "lightFlareEntry" }
        clickCard("Node Editor", function () {
            waitFor("node editor", function () { return loadedModule(isEditor) !== null }, function () {
                entry = loadedModule(isEditor)
                var actions = findChild(entry, "tMainActions")
                waitSettledThen("node editor photo", function () { grab("node-editor", function () { then(actions) }) },
                                function () {
                    return actions.root.canvasSize.width === side && actions.procServer.numOfReqsInQeueue === 0
                })
            })
        })
    }

    // Ctrl+S in an editor, the options box confirmed by the test program;
    // `saving` ends with the editor's save.
    function editorSave(actions, dialog, intoTheSave, then) {
        actions.saveEnded.connect(function (isSuccess) {
            if (watchingStalls)
                tick() // a stall that lasted to the save's end
            saving = false
            if (isSuccess)
                log("saved " + TUtils.urlToFileName(actions.fileDialog.fileUrl))
        })
        pressKeysInMain("ctrl+s", function () { savingFrom(dialog, intoTheSave ? actions.actExit : null, then) })
    }

    // The node editor's File menu opened by the pointer while the save runs
    // and its recent entry clicked: the open waits for the save, then opens.
    function recentDuringTheSave(actions) {
        var menu = entry.mainMenu.menus[0]
        var recent = function () { return menu.items[menu.recentAt] }
        clickOn(menu.__visualItem)
        waitFor("File menu", popupHeldStill(menu, function () { return !!recent() && !!recent().__visualItem }),
                function () {
            log((saving ? "file menu open during the save " : "file menu open after the save ") + recent().text.trim())
            clickOn(recent().__visualItem)
            waitFor("recent entry taken", function () { return !menu.__popupVisible }, function () {
                log(main.globalActions.wayOutHeld ? "recent file held for the save" : "recent file not held")
                lookForNotice()
                letTheSaveRun()
                waitSettledThen("recent opened", function () {
                    log("opened " + TUtils.urlToFileName(actions.procServer.imageList.imageUrl)
                        + (saving ? " during the save" : " after the save"))
                    grab("recent-opened", function () {
                        log("exit")
                        pressKeysInMain("ctrl+q", awaitQuit)
                    })
                }, function () {
                    return TUtils.urlToFileName(actions.procServer.imageList.imageUrl) === "small.jpg"
                            && actions.procServer.numOfReqsInQeueue === 0
                })
            })
        })
    }

    // The longest gap between two ticks of the window's event loop while
    // `watchingStalls`.
    property bool watchingStalls: false
    property real lastTick: 0
    property real longestStall: 0
    function tick() {
        var now = Date.now()
        longestStall = Math.max(longestStall, now - lastTick)
        lastTick = now
    }
    Timer {
        interval: 20
        repeat: true
        running: wayOut.watchingStalls
        onRunningChanged: wayOut.lastTick = Date.now()
        onTriggered: wayOut.tick()
    }

    // A preset cell's preview and the File menu asked for while the editor's
    // save writes: the window goes on drawing and takes the click.
    function drawsDuringTheSave(actions) {
        var cell = entry.effects.presetView.gridView.itemAtIndex(0)
        var menu = entry.mainMenu.menus[0]
        if (!cell)
            return fail("no preset cell")
        if (!saving)
            return fail("the save ended before the pointer came")
        watchingStalls = true
        hoverOn(cell)
        waitFor("preview asked", function () { return entry.root.childCount === 1 }, function () {
            log((saving ? "hovered during the save " : "hovered after the save ") + findChild(cell, "cellName").text)
            clickOn(menu.__visualItem)
            waitFor("File menu", popupHeldStill(menu), function () {
                tick()
                watchingStalls = false
                log(saving ? "file menu open during the save" : "file menu open after the save")
                log("longest stall " + Math.round(longestStall))
                grab("file-menu-open", function () {
                    pressKeys("Escape")
                    waitFor("File menu closed", function () { return !menu.__popupVisible }, function () {
                        letTheSaveRun()
                        hoverOn(entry.preview)
                        waitSettledThen("saved", function () {
                            log("exit")
                            pressKeysInMain("ctrl+q", awaitQuit)
                        }, function () {
                            return !saving && entry.root.childCount === 0 && actions.procServer.numOfReqsInQeueue === 0
                        })
                    })
                })
            })
        })
    }

    // The light-flare editor with the photo; its actions.
    function openFlareEditor(then) {
        var isEditor = function (item) { return item.objectName === "lightFlareEntry" }
        clickCard("Zorud Odori", function () {
            waitFor("editor", function () { return loadedModule(isEditor) !== null }, function () {
                entry = loadedModule(isEditor)
                var actions = findChild(entry, "tMainActions")
                waitSettledThen("editor photo", function () { grab("editor", function () { then(actions) }) },
                                function () {
                    return actions.root.canvasSize.width === side && actions.procServer.numOfReqsInQeueue === 0
                })
            })
        })
    }

    // The options box of `dialog` shown, then confirmed by the test program:
    // the save runs from there. Unless the save is refused, the image server
    // is held from before the box goes until the path lets it go
    // (`letTheSaveRun`), so the save is under way when the next input comes,
    // however fast it would end. With an exit action the test program presses
    // Ctrl+Q into the main window 150 ms after the box has gone, and that
    // action is watched from before the box goes; taking it lets the save run.
    function savingFrom(dialog, exit, then) {
        var started = function () {
            if (dialog.visible)
                return
            dialog.visibilityChanged.disconnect(started)
            saving = true
            log("saving")
            // Once the box's own OK handler has asked for the save.
            Qt.callLater(lookForNoticeAtTheStart)
        }
        waitFor("options shown", function () { return dialog.visible }, function () {
            dialog.visibilityChanged.connect(started)
            if (!refused)
                ServerHold.hold()
            if (exit) {
                watchTheWayOut(exit)
                input("ctrl+q 150 after " + dialog.title)
            }
            waitFor("options confirmed", function () { return !dialog.visible }, then)
        })
    }

    // The steps meant to come during the save are done: it renders and writes.
    function letTheSaveRun() {
        log("save let run")
        ServerHold.release()
    }

    // The way out taken ("e2e: ctrl+q during the save" while the save has not
    // told its end: the notice must show from there).
    function watchTheWayOut(exit) {
        var taken = function () {
            exit.triggered.disconnect(taken)
            log(saving ? "ctrl+q during the save" : "ctrl+q after the save")
            letTheSaveRun()
            if (saving)
                lookForNotice()
        }
        exit.triggered.connect(taken)
    }

    // A shown item of that name anywhere in the main window.
    function shownInWindow(name) {
        var top = main.contentItem
        while (top.parent)
            top = top.parent
        return findShown(top, name)
    }

    // The notice that the program is saving, as the screen shows it.
    function lookForNotice() {
        var notice = shownInWindow("savingNotice")
        if (!notice || notice.text !== "Saving the image...")
            return
        log("saving notice " + notice.text)
        grab("saving-notice", function () {})
    }

    function lookForNoticeAtTheStart() {
        var notice = shownInWindow("savingNotice")
        if (!notice) {
            log("no notice at the start")
            return
        }
        var name = shownInWindow("savingFileName")
        log("notice at the start " + notice.text + " " + (name ? name.text : "(no name)"))
        grab("notice-at-the-start", function () {})
    }

    function failureShown() {
        var box = messageBox()
        return box.visible && box._which === "cannotSaveFile"
    }

    // After Ctrl+Q pressed into the save by the test program: the failure's
    // box, closed by the test program; the program stays, and Ctrl+Q again
    // leaves.
    function leaveDuringTheSave(savedName) {
        waitFor("failure box", failureShown, function () {
            var box = messageBox()
            log("save failed " + savedName + ": " + boxTexts(box))
            waitSettledThen("kept on", function () {
                log("kept on")
                grab("kept-on", function () {
                    log("exit")
                    pressKeysInMain("ctrl+q", awaitQuit)
                })
            }, function () { return !messageBox().visible })
        })
    }

    // The Adjust screen from the chooser, painted.
    function openAdjust(then) {
        clickCard("Image/Raw Adjust", function () {
            waitFor("Adjust screen", function () { return main.currentEffect() !== null }, function () {
                entry = findEntry(main.contentItem)
                waitSettledThen("Adjust painted", function () { grab("adjust", then) },
                                function () { return inputWidth() === side })
            })
        })
    }

    // The Adjust screen opened and its Brightness turned while the save runs.
    function changeDuringTheSave(then) {
        clickCard("Image/Raw Adjust", function () {
            waitFor("Adjust screen", function () { return main.currentEffect() !== null }, function () {
                entry = findEntry(main.contentItem)
                entry.actions.actShowEditing.checked = true
                findChild(entry, "essentialPanel").state = "expanded"
                var slider = function () { return findChild(findShown(entry, "brightness"), "slider") }
                waitFor("brightness", function () { return slider() && slider().width > 0 }, function () {
                    var s = slider()
                    var before = s.value
                    var last = NaN
                    turnSlider(findShown(entry, "brightness"), 3, function () {
                        waitFor("brightness turned", function () {
                            var still = s.value === last
                            last = s.value
                            return still && s.value !== before
                        }, function () {
                            log((saving ? "changed during the save " : "changed after the save ")
                                + before.toFixed(2) + " -> " + s.value.toFixed(2))
                            grab("changed", function () {
                                letTheSaveRun()
                                then()
                            })
                        })
                    })
                })
            })
        })
    }

    // After the save, Ctrl+Q: the exit question, answered by the test program.
    function askedOnExit() {
        waitSettledThen("saved and painted", function () {
            grab("saved", function () {
                log("exit")
                pressKeysInMain("ctrl+q", function () {
                    answerQuestion("exitWarning", null, "no", function () {})
                    awaitQuit()
                })
            })
        }, function () { return !saving })
    }

    function topLevelSave(savedName, intoTheSave, then) {
        var exporter = findChild(topLevel, "imageExport")
        exporter.procDone.connect(function (reqTag, isSuccess, msg) {
            saving = false
            if (isSuccess)
                log("saved " + savedName)
        })
        clickOn(findByAction(findChild(topLevel, "rightPanel"), topLevel.mainActions.actSaveImage))
        var options = savedName.indexOf(".tif") > 0 ? topLevel.mainActions.tiffOptionsDialog
                                                     : topLevel.mainActions.pngOptionsDialog
        savingFrom(options, intoTheSave ? topLevel.mainActions.actExit : null, then)
    }

    readonly property var wayOutSteps: [
        function () {
            topLevel = entry
            log("path " + path + " window " + main.width + " " + main.height)
            main.globalActions.savingFileNameChanged.connect(function () {
                if (main.globalActions.savingFileName !== "")
                    log("save started " + main.globalActions.savingFileName)
            })
            closeWelcome(nextStep)
        },
        function () {
            main.globalActions.actOpenNew.trigger()
            waitSettledThen("opened", function () {
                log("opened " + photoWidth())
                grab("opened", nextStep)
            }, function () { return photoWidth() === side && !topLevel.mainActions.imHistory.isBusy })
        },
        function () {
            if (screen === "top") {
                return topLevelSave(savedName, !refused, function () {
                    leaveDuringTheSave(savedName)
                })
            }
            if (path === "change")
                return topLevelSave("big-Edit.png", false, function () { changeDuringTheSave(askedOnExit) })
            if (screen === "module") {
                return openAdjust(function () {
                    findChild(entry, "imageExport").procDone.connect(function () { saving = false })
                    pressKeysInMain("ctrl+shift+s", function () {
                        savingFrom(findChild(entry, "tSaveTiffDialog"), refused ? null : topLevel.mainActions.actExit,
                                   function () { leaveDuringTheSave(savedName) })
                    })
                })
            }
            if (screen === "nodes") {
                return openNodeEditor(function (actions) {
                    editorSave(actions, actions.saveTiffDialog, !refused, function () {
                        leaveDuringTheSave(savedName)
                    })
                })
            }
            if (path === "nodes-recent") {
                return openNodeEditor(function (actions) {
                    // The editor's own open puts its photo in the list once read.
                    waitFor("editor's photo read", function () { return actions.procServer.openingFileName === "" },
                            function () {
                        actions.settings.recentFiles = JSON.stringify([{"name": "small.jpg",
                                                                        "path": "file://" + folder + "/small.jpg"}])
                        actions.recentFilesModel.push()
                        editorSave(actions, actions.saveJpegDialog, false, function () { recentDuringTheSave(actions) })
                    })
                })
            }
            if (path === "flare-draws") {
                return openFlareEditor(function (actions) {
                    editorSave(actions, actions.savePngDialog, false, function () { drawsDuringTheSave(actions) })
                })
            }
            openFlareEditor(function (actions) {
                editorSave(actions, actions.saveTiffDialog, !refused, function () {
                    leaveDuringTheSave(savedName)
                })
            })
        }
    ]
}
