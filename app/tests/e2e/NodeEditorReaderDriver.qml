import QtQuick 2.5
import QtQuick.Dialogs 1.2
import TBase 1.0
import ZvTestHooks 1.0

// The node editor's opens through the reader process, on a profile whose
// preferences hold a start-up image: the chooser's "Node Editor" card opens
// the editor on it and a group is added by the editing pane's add menu;
// then "held.jpg" opened with Ctrl+O (the question about the changed tree
// answered No) while the reader is held 10 s: the window draws frames
// meanwhile and shows "Opening" with the file's name, Cancel ends the open
// and the photo, the tree, its Undo and the recent list stay; then the same
// file with a reader that aborts: the error box names it and all of them
// stay; then twice "held.jpg" opened held and "second.jpg" asked for while
// it reads, which ends the held one (never the editor's photo, no box about
// it): Cancel then ends the second and all of them stay; the next time the
// notice names second.jpg on every frame until it is the editor's photo;
// Ctrl+Q ends the run (its question answered No). Input, grabs and log lines
// as in E2eDriver.
E2eDriver {
    id: editorReader

    property int framesWhileOpening: 0
    property var actions: null

    steps: editorSteps
    findStart: function () { return findTopLevel() }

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

    function source() {
        var root = actions.procServer.tnodeModel.rootNode
        return TUtils.urlToFileName(root.imageUrl) + " " + root.canvasSize.width + "x" + root.canvasSize.height
    }

    // What an open that did not happen leaves: photo, tree, Undo, recent list.
    function kept() {
        var root = actions.procServer.tnodeModel.rootNode
        var names = []
        for (var i = 0; i < root.childrenList.length; ++i)
            names.push(root.childrenList[i].className)
        var recent = []
        for (var r = 0; r < actions.recentFilesModel.count; ++r)
            recent.push(actions.recentFilesModel.get(r).name)
        return source() + ", tree [" + names.join(" ") + "], undo " + actions.procServer.canUndo + ", recent ["
                + recent.join(" ") + "]"
    }

    // Ctrl+O over the changed tree: its question answered No, then the open dialog.
    function pressOpen(then) {
        pressKeysInMain("ctrl+o", function () {
            answerQuestion("imageChanged", StandardButton.No, "no", then)
        })
    }

    function openingName() {
        return main.globalActions ? main.globalActions.openingFileName : ""
    }

    Connections {
        target: editorReader.main
        ignoreUnknownSignals: true

        function onFrameSwapped() {
            if (editorReader.openingName() !== "")
                ++editorReader.framesWhileOpening
        }
    }

    function openHeld(next) {
        var before = kept()
        ReaderSeam.set("hold")
        log("open held")
        pressOpen(function () {
            waitFor("opening held.jpg", function () {
                var name = findShown(main.contentItem, "openingFileName")
                return findShown(main.contentItem, "openingNotice") && name && name.text === "held.jpg"
            }, function () {
                log("opening held.jpg")
                framesWhileOpening = 0
                // The notice's strip moves on every frame; these ticks run on
                // the GUI thread, so it takes events meanwhile too.
                waitFor("frames while opening", function () {
                    return framesWhileOpening >= 10
                }, function () {
                    if (openingName() === "")
                        return fail("the held open ended by itself")
                    log("frames while opening")
                    grab("opening", function () {
                        clickOn(findShown(main.contentItem, "openingCancel"))
                        waitFor("open cancelled", function () { return openingName() === "" }, function () {
                            if (kept() !== before)
                                return fail("the cancelled open changed " + before + " to " + kept())
                            if (errorBox())
                                return fail("a cancelled open is told as an error")
                            log("cancelled, kept " + kept())
                            grab("cancelled", next)
                        })
                    })
                })
            })
        })
    }

    function openAborting(next) {
        var before = kept()
        ReaderSeam.set("abort")
        log("open aborting")
        pressOpen(function () {
            closeErrorBox("held.jpg", function () {
                ReaderSeam.set("")
                if (kept() !== before)
                    return fail("the failed open changed " + before + " to " + kept())
                log("kept after abort " + kept())
                grab("kept after abort", next)
            })
        })
    }

    // A JPEG whose data ends before its image: the error box names it and
    // all of them stay.
    function openDamaged(next) {
        var before = kept()
        log("open damaged")
        pressOpen(function () {
            closeErrorBox("cut-progressive.jpg", function () {
                if (kept() !== before)
                    return fail("the failed open changed " + before + " to " + kept())
                log("kept after damaged " + kept())
                grab("kept after damaged", next)
            })
        })
    }

    // "held.jpg" opened held, then "second.jpg" (240 pixels wide) asked for
    // while it reads; then `then` with a function that ends the watch of
    // every frame meanwhile: held.jpg's photo is never the editor's, nor is
    // a box shown.
    function openHeldThenSecond(then) {
        var before = kept()
        var root = actions.procServer.tnodeModel.rootNode
        var heldLeft = watchOpensLeft(function () { return kept() !== before && root.canvasSize.width !== 240 })
        ReaderSeam.set("hold")
        log("open held, then a second")
        pressOpen(function () {
            waitFor("opening held.jpg", function () { return openingNoticeName() === "held.jpg" }, function () {
                log("opening held.jpg again")
                pressOpen(function () {
                    waitFor("opening second.jpg", function () { return openingNoticeName() === "second.jpg" },
                            function () {
                        log("opening second.jpg")
                        grab("opening second", function () { then(heldLeft) })
                    })
                })
            })
        })
    }

    // Cancel under "Opening second.jpg": photo, tree, Undo and recent list stay, no box.
    function cancelSecondWhileReading(next) {
        var before = kept()
        openHeldThenSecond(function (heldLeft) {
            clickOn(findShown(main.contentItem, "openingCancel"))
            waitFor("both opens ended", function () { return openingName() === "" }, function () {
                ReaderSeam.set("")
                var seen = heldLeft()
                if (seen !== "")
                    return fail(seen)
                if (kept() !== before)
                    return fail("the cancelled second open changed " + before + " to " + kept())
                log("second cancelled, kept " + kept())
                grab("second cancelled", next)
            })
        })
    }

    // On every frame until the second photo is the editor's the notice names it.
    function openSecondWhileReading(next) {
        var root = actions.procServer.tnodeModel.rootNode
        openHeldThenSecond(function (heldLeft) {
            noticeNamesUntilShown("second.jpg", function () { return root.canvasSize.width === 240 }, function () {
                ReaderSeam.set("")
                var seen = heldLeft()
                if (seen !== "")
                    return fail(seen)
                grab("second shown", next)
            })
        })
    }

    readonly property var editorSteps: [
        function () {
            var close = findShown(main.contentItem, "closeButton")
            if (!close)
                return nextStep()
            clickOn(close)
            waitFor("welcome closed", function () { return !close.visible }, nextStep)
        },
        function () {
            var list = findChild(entry, "rightPanel").moduleListView
            list.positionViewAtIndex(list.count - 1, 2) // ListView.End
            waitFor("node editor card", function () { return list.itemAtIndex(list.count - 1) !== null }, function () {
                clickOn(findChild(list.itemAtIndex(list.count - 1), "card"))
                waitFor("node editor", function () { return editorItem() !== null }, nextStep)
            })
        },
        function () {
            actions = findChild(editorItem(), "tMainActions")
            var root = actions.procServer.tnodeModel.rootNode
            waitFor("start-up image", function () { return root.canvasSize.width > 0 }, function () {
                log("node editor on " + source())
                nextStep()
            })
        },
        function () {
            var editing = findChild(editorItem(), "tPanEditing")
            clickOn(findShown(findChild(editorItem(), "tPanPresets"), "gotoPanButton"))
            waitFor("editing pane", function () { return editing.visible && findShown(editing, "addButton") }, nextStep)
        },
        function () {
            var root = actions.procServer.tnodeModel.rootNode
            clickOn(findShown(findChild(editorItem(), "tPanEditing"), "addButton"))
            chooseInMenu(findChild(editorItem(), "addTNodeMainMenu"), ["A2 Zorud Odori", "V200 Group"], function () {
                waitFor("group", function () { return root.childCount === 1 }, function () {
                    log("group added: " + kept())
                    nextStep()
                })
            })
        },
        function () { openHeld(nextStep) },
        function () { openAborting(nextStep) },
        function () { openDamaged(nextStep) },
        function () { cancelSecondWhileReading(nextStep) },
        function () { openSecondWhileReading(nextStep) },
        function () {
            // The editor's own Exit owns Ctrl+Q while it is loaded; the group is unsaved.
            log("exit")
            pressKeysInMain("ctrl+q", function () { answerExitQuestion(StandardButton.No, "no", awaitQuit) })
        }
    ]
}
