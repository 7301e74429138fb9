import QtQuick 2.5
import TBase 1.0

// Test root of a way out taken while a large photo saves, on the node-editor
// edition. The welcome box closed, "big.jpg" (6000 x 6000) opened through the
// open dialog; the file "path.txt" in the picture folder names the save:
// "top" (the top-level Save Image button), "module" (Ctrl+Shift+S on the
// Image/Raw Adjust screen) or "flare" (Ctrl+S in the light-flare editor,
// from the chooser's "Zorud Odori" card) into a folder that fills up, or
// "change" (the top-level Save Image, written). The test program answers the
// save dialog and the options box.
// "top", "module", "flare": the test program presses Ctrl+Q into the main window 150 ms
// after the options box has gone. The way out is taken during the save ("e2e:
// ctrl+q during the save": the screen must then say it is saving, "e2e:
// saving notice <text>") or, by a window that took no input meanwhile, after
// it ("e2e: ctrl+q after the save"). The failure's box ("e2e: save failed
// <file>: <text> | <details>", line breaks as " | ") is closed by the test
// program, the program must stay ("e2e: kept on"), then Ctrl+Q leaves.
// "change": while the save runs, the Image/Raw Adjust card and its Brightness
// turned by the wheel ("e2e: changed during the save", or "e2e: the save
// ended before the change" when the window took too little input meanwhile);
// once the save has ended ("e2e: saved <file>"), Ctrl+Q must ask about the
// change ("e2e: asked <text>"), answered by the test program.
// Grabs and log lines as in E2eDriver.
E2eDriver {
    id: wayOut

    property var topLevel: null
    readonly property int side: 6000
    readonly property string path: TUtils.readString(folder + "/path.txt").trim()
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
    // the save runs from there. With intoTheSave the test program presses
    // Ctrl+Q into the main window 150 ms after the box has gone.
    function savingFrom(dialog, intoTheSave, then) {
        var started = function () {
            if (dialog.visible)
                return
            dialog.visibilityChanged.disconnect(started)
            saving = true
            log("saving")
        }
        waitFor("options shown", function () { return dialog.visible }, function () {
            dialog.visibilityChanged.connect(started)
            if (intoTheSave)
                input("ctrl+q 150 after " + dialog.title)
            waitFor("options confirmed", function () { return !dialog.visible }, then)
        })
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

    function failureShown() {
        var box = messageBox()
        return box.visible && box._which === "cannotSaveFile"
    }

    // Ctrl+Q pressed into the save by the test program; the way out taken
    // ("e2e: ctrl+q during the save" while the save has not told its end:
    // the notice must show from there); then the failure's box, closed by the
    // test program; the program stays, and Ctrl+Q again leaves.
    function leaveDuringTheSave(exit, savedName) {
        var taken = function () {
            exit.triggered.disconnect(taken)
            log(saving ? "ctrl+q during the save" : "ctrl+q after the save")
            if (saving)
                lookForNotice()
        }
        exit.triggered.connect(taken)
        waitFor("failure box", failureShown, function () {
            var box = messageBox()
            log("save failed " + savedName + ": " + (box.text + "\n" + box.detailedText).replace(/\n/g, " | "))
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
    // A window that handles too little input while the save runs cannot take
    // the person's change within it ("e2e: the save ended before the change"):
    // then Ctrl+Q at once.
    function changeDuringTheSave(then) {
        if (!saving) {
            log("the save ended before the change")
            log("exit")
            return pressKeysInMain("ctrl+q", awaitQuit)
        }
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
                    input("wheel " + screenPoint(s, s.width / 2, s.height / 2) + " 3")
                    waitFor("brightness turned", function () {
                        var still = s.value === last
                        last = s.value
                        return still && s.value !== before
                    }, function () {
                        log((saving ? "changed during the save " : "the save ended before the change ")
                            + before.toFixed(2) + " -> " + s.value.toFixed(2))
                        grab("changed", then)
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
        savingFrom(options, intoTheSave, then)
    }

    readonly property var wayOutSteps: [
        function () {
            topLevel = entry
            log("path " + path + " window " + main.width + " " + main.height)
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
            if (path === "top") {
                return topLevelSave("full/big.tif", true, function () {
                    leaveDuringTheSave(topLevel.mainActions.actExit, "full/big.tif")
                })
            }
            if (path === "change")
                return topLevelSave("big-Edit.png", false, function () { changeDuringTheSave(askedOnExit) })
            if (path === "module") {
                return openAdjust(function () {
                    findChild(entry, "imageExport").procDone.connect(function () { saving = false })
                    pressKeysInMain("ctrl+shift+s", function () {
                        savingFrom(findChild(entry, "tSaveTiffDialog"), true, function () {
                            leaveDuringTheSave(topLevel.mainActions.actExit, "full/big.tif")
                        })
                    })
                })
            }
            openFlareEditor(function (actions) {
                // The editor writes the file in its own handler of OK, which runs first.
                actions.saveTiffDialog.okClicked.connect(function () { saving = false })
                pressKeysInMain("ctrl+s", function () {
                    savingFrom(actions.saveTiffDialog, true, function () {
                        leaveDuringTheSave(actions.actExit, "full/big.tif")
                    })
                })
            })
        }
    ]
}
