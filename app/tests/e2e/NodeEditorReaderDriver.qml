import QtQuick 2.5
import TBase 1.0
import ZvTestHooks 1.0

// The node editor's opens through the reader process, on a profile whose
// preferences hold a start-up image: the chooser's "Node Editor" card opens
// the editor on it; then "held.jpg" opened with Ctrl+O while the reader is
// held 10 s: the window draws frames meanwhile and shows "Opening" with the
// file's name, Cancel ends the open and the photo stays; then the same file
// with a reader that aborts: the error box names it and the photo stays;
// Ctrl+Q ends the run. Input, grabs and log lines as in E2eDriver.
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
        var before = source()
        ReaderSeam.set("hold")
        log("open held")
        pressKeysInMain("ctrl+o", function () {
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
                            if (source() !== before)
                                return fail("the photo changed: " + source())
                            if (errorBox())
                                return fail("a cancelled open is told as an error")
                            log("cancelled, photo kept " + source())
                            grab("cancelled", next)
                        })
                    })
                })
            })
        })
    }

    function openAborting(next) {
        var before = source()
        ReaderSeam.set("abort")
        log("open aborting")
        pressKeysInMain("ctrl+o", function () {
            closeErrorBox("held.jpg", function () {
                ReaderSeam.set("")
                if (source() !== before)
                    return fail("the photo changed: " + source())
                log("kept after abort " + source())
                grab("kept after abort", next)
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
        function () { openHeld(nextStep) },
        function () { openAborting(nextStep) },
        function () {
            // The editor's own Exit owns Ctrl+Q while it is loaded.
            log("exit")
            pressKeysInMain("ctrl+q", awaitQuit)
        }
    ]
}
