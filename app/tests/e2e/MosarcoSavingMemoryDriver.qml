import QtQuick 2.5
import TBase 1.0

// Test root of the saving runs on a large photo on the node-editor edition,
// built on SavingMemoryDriver.qml. The file "path.txt" in the picture folder
// names the save path walked: "top" (the top-level Save Image button),
// "module" (Ctrl+Shift+S on the Image/Raw Adjust screen), "flare" (Ctrl+S
// in the light-flare editor) or "nodes" (Ctrl+S in the node editor, whose
// open dialog the test program answers with the photo). The photo (`side` pixels wide) is opened through
// the open dialog, then saved `saves` times in a row, nothing changed between
// (the test program types a new name each time, confirms the options box and
// closes each refusal's box); log lines as in SavingMemoryDriver.qml. Then
// Ctrl+Q.
SavingMemoryDriver {
    id: mosarco

    property var topLevel: null
    property int side: 6000
    property var server: null
    readonly property string path: TUtils.readString(folder + "/path.txt").trim()

    steps: mosarcoSteps
    findStart: function () { return findTopLevel() }

    function photoWidth() { return TUtils.tsmatSize(topLevel.output).width }
    function idle() { return server.numOfReqsInQeueue === 0 }

    // The item loaded beside the top-level module that passes the test.
    function loadedModule(test) {
        var list = main.contentItem.children
        for (var i = 0; i < list.length; ++i) {
            if (list[i].item && list[i].item !== topLevel && test(list[i].item))
                return list[i].item
        }
        return null
    }

    // The chooser's card of that text, clicked.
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

    function openAdjust(next) {
        clickCard("Image/Raw Adjust", function () {
            waitFor("Adjust screen", function () { return main.currentEffect() !== null }, function () {
                entry = findEntry(main.contentItem)
                var painted = function () {
                    waitSettledThen("Adjust painted", function () { logResident("module", next) },
                                    function () { return inputWidth() === side })
                }
                if (findShown(entry, "closeButton"))
                    closeWelcome(painted)
                else
                    painted()
            })
        })
    }

    // The light-flare editor ("Zorud Odori") or the node editor ("Node
    // Editor", whose own open dialog the test program answers) with the photo.
    function openEditor(card, next) {
        var isEditor = card === "Zorud Odori"
                ? function (item) { return item.objectName === "lightFlareEntry" }
                : function (item) { return item.prefSettings !== undefined && item.mainActions === undefined
                                           && item.objectName !== "lightFlareEntry" }
        clickCard(card, function () {
            waitFor("editor", function () { return loadedModule(isEditor) !== null }, function () {
                entry = loadedModule(isEditor)
                var actions = findChild(entry, "tMainActions")
                server = actions.procServer
                waitSettledThen("editor photo", function () {
                    actions.saveEnded.connect(function (isSuccess) {
                        if (isSuccess)
                            ++written
                    })
                    logResident("editor", next)
                }, function () { return actions.root.canvasSize.width === side && idle() })
            })
        })
    }

    readonly property var mosarcoSteps: [
        function () {
            topLevel = entry
            log("path " + path)
            closeWelcome(nextStep)
        },
        function () {
            main.globalActions.actOpenNew.trigger()
            waitSettledThen("opened", function () {
                log("opened " + photoWidth())
                logResident("opened", nextStep)
            }, function () { return photoWidth() === side && !topLevel.mainActions.imHistory.isBusy })
        },
        function () {
            if (path === "top") {
                countExports(findChild(topLevel, "imageExport"))
                return nextStep()
            }
            if (path === "module") {
                return openAdjust(function () {
                    countExports(findChild(entry, "imageExport"))
                    nextStep()
                })
            }
            openEditor(path === "nodes" ? "Node Editor" : "Zorud Odori", nextStep)
        },
        function () {
            var saveButton = findByAction(findChild(topLevel, "rightPanel"), topLevel.mainActions.actSaveImage)
            var keys = path === "top" ? saveButton : path === "module" ? "ctrl+shift+s" : "ctrl+s"
            if (!keys)
                return fail("no Save Image button")
            savesFrom(keys, 1, nextStep)
        },
        function () {
            log("exit")
            pressKeysInMain("ctrl+q", function () {})
            awaitQuit()
        }
    ]
}
