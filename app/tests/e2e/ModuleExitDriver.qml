import QtQuick 2.5
import QtQuick.Dialogs 1.2
import Qt.labs.settings 1.0
import TBase 1.0

// Test root that leaves an effect module of the node-editor edition without
// saving: the welcome box closed, the photo chelsea.png of the picture folder
// opened, the chooser card named in the settings group "e2eModuleExit"
// clicked, a number typed into the named slider's field (in the named panel,
// opened first); with `applied` set, that many rounds of the card changed
// and applied first, unsaved. Then the way out (`way`: "ctrl+q", or
// "cancel", the module's Cancel button) and No to "save the change before
// exit?"; with applied steps (`second` set) the test program types that No,
// the question comes once more, about them, and is answered from here
// (`second`: "no", or "yes", which saves them through the test program's
// keys). With `way` "flare-recent" the way is a recent file of the
// light-flare editor instead: the "Zorud Odori" card opened after the
// applied rounds, its File menu opened and its entry "coffee.png" (of the
// picture folder) clicked by the pointer; the test program answers the
// question (`second`: "cancel", "no" or "yes", which saves the steps through
// the test program's keys; "e2e: asked <text>" when it showed). Then "e2e:
// photo <file name> steps <count>" once the top level shows what the answer
// left, and Ctrl+Q, whose exit question (unsaved steps) the test program
// answers with No. The program must then end by itself. Input, grabs and log
// lines as in E2eDriver.
E2eDriver {
    id: moduleExit

    property var topLevel: null
    property int roundsApplied: 0

    steps: exitSteps
    findStart: function () { return findTopLevel() }

    Settings {
        id: path
        category: "e2eModuleExit"
        property string card: ""
        property string panel: ""
        property string slider: ""
        property string typed: ""
        property int applied: 0
        property string way: "ctrl+q"
        property string second: ""
    }

    function changeCard(then) {
        openCard(topLevel, path.card, function () {
            entry.actions.actShowEditing.checked = true
            if (path.panel !== "")
                findChild(entry, path.panel).state = "expanded"
            var field = findChild(findChild(entry, path.slider), "textField")
            if (!field)
                return fail("no field in " + path.slider)
            waitSettledThen("field shown", function () {
                typeInto(field, path.typed, function () {
                    pressKeys("Return")
                    waitSettledThen("changed", then, function () { return entry.actions.shouldShowExitWarning() })
                })
            }, function () { return field.visible && field.width > 0 })
        })
    }

    function applyRounds() {
        if (roundsApplied === path.applied)
            return nextStep()
        changeCard(function () {
            var apply = button("applyButton")
            entry = topLevel
            clickOn(apply)
            waitFor("chooser again", function () { return main.currentEffect() === null }, function () {
                log("applied " + ++roundsApplied)
                applyRounds()
            })
        })
    }

    readonly property var exitSteps: [
        function () {
            topLevel = entry
            closeWelcome(nextStep)
        },
        function () {
            main.globalActions.newProject(TUtils.stringToUrl(folder + "/chelsea.png"))
            waitFor("opened", function () { return TUtils.tsmatSize(topLevel.output).width > 0 }, nextStep)
        },
        applyRounds,
        function () {
            if (path.way === "flare-recent")
                return recentInTheFlareEditor()
            changeCard(nextStep)
        },
        function () {
            log("changed")
            if (path.way === "cancel")
                clickOn(button("cancelButton"))
            else
                pressKeys("ctrl+q")
            if (path.second === "")
                return answerExitQuestion(StandardButton.No, "no", awaitQuit)
            answerTwice()
        }
    ]

    // The light-flare editor opened over the applied steps, and its recent
    // file clicked; the question, if asked, answered by the test program.
    function recentInTheFlareEditor() {
        clickCard(topLevel, "Zorud Odori", function () {
            var flare = function () {
                var list = main.contentItem.children
                for (var i = 0; i < list.length; ++i) {
                    if (list[i].item && list[i].item.objectName === "lightFlareEntry")
                        return list[i].item
                }
                return null
            }
            waitSettledThen("light-flare screen", function () {
                var editor = flare()
                var actions = editor.editorActions
                actions.settings.recentFiles = JSON.stringify([{"name": "coffee.png",
                                                                "path": "file://" + folder + "/coffee.png"}])
                actions.recentFilesModel.push()
                var menu = editor.mainMenu.menus[0]
                var recent = function () { return menu.items[menu.recentAt] }
                log("light-flare screen")
                clickOn(menu.__visualItem)
                waitFor("File menu", popupHeldStill(menu, function () { return !!recent() && !!recent().__visualItem }),
                        function () {
                    watchQuestion()
                    log("recent " + recent().text.trim())
                    clickOn(recent().__visualItem)
                    waitFor("recent entry taken", function () { return !menu.__popupVisible }, afterTheAnswer)
                })
            }, function () {
                var editor = flare()
                return editor && editor.root.canvasSize.width > 0 && editor.root.childCount === 0
                        && editor.editorActions.procServer.numOfReqsInQeueue === 0
            })
        })
    }

    // Logs the question the moment it shows: the test program may answer it
    // between two ticks.
    function watchQuestion() {
        var box = messageBox()
        var shown = box.visibilityChanged || box.visibleChanged
        var watch = function () {
            if (!box.visible)
                return
            shown.disconnect(watch)
            log("asked " + box.text)
        }
        shown.connect(watch)
    }

    // Once the question is answered (or none came) and the top level shows
    // what is left, Ctrl+Q; the exit question that unsaved steps ask is
    // answered No by the test program.
    function afterTheAnswer() {
        var box = messageBox()
        var photo = function () { return TUtils.urlToFileName(main.globalActions.imImport.srcUrl) }
        var expected = path.second === "cancel" ? "chelsea.png" : "coffee.png"
        waitSettledThen("answered", function () {
            log("photo " + photo() + " steps " + (main.globalActions.historyUnsaved ? "unsaved" : "saved"))
            grab("answered", function () {
                watchQuestion()
                log("exit")
                pressKeysInMain("ctrl+q", awaitQuit)
            })
        }, function () {
            return !box.visible && photo() === expected && !main.globalActions.wayOutHeld
                    && TUtils.tsmatSize(topLevel.output).width === (expected === "coffee.png" ? 600 : 451)
        })
    }

    // The test program types No to the first question; the box closes and
    // shows again, perhaps between two ticks, and is answered from here.
    function answerTwice() {
        waitFor("exit question", function () {
            var box = messageBox()
            return box && box.visible && box._which === "exitWarning"
        }, function () {
            var box = messageBox()
            var shows = 0
            var watch = function () { shows += box.visible ? 1 : 0 }
            // The dialogs' property tells its changes by this name.
            var shown = box.visibilityChanged || box.visibleChanged
            shown.connect(watch)
            log("asked " + box.text)
            log("no")
            waitFor("asked again", function () { return shows > 0 && box.visible }, function () {
                shown.disconnect(watch)
                grab("asked again", function () {
                    log("asked again " + box.text)
                    log(path.second)
                    box.click(path.second === "yes" ? StandardButton.Yes : StandardButton.No)
                    awaitQuit()
                })
            })
        })
    }
}
