import QtQuick 2.5
import TBase 1.0

// Test root that presses, as real keys, every shortcut that the menu bar of
// each screen shows, and sees each one's action triggered. "Zanther Velarte
// 2": the painterly screen. "Filter Mosarco": the Image/Raw Adjust screen
// (then applied), the chooser, the light-flare editor (left by its Cancel)
// and the node editor, where Ctrl+O over a tree the driver changes must ask
// first. Both open big.jpg of the picture folder first, larger than the
// view, so that the zoom entries have somewhere to go. Each screen carries
// unsaved work before its keys, so Exit asks instead of ending the program.
// An action whose menu entry is disabled is pressed once others have enabled
// it (100% enables Fit, Undo enables Redo). The test program closes every
// dialog and box that a key opens with Escape. Logs "<screen> shortcuts
// <n>", "<screen> <keys> ran <entry>" for each, then "done". Input, grabs and
// log lines as in E2eDriver.
E2eDriver {
    id: shortcuts

    property var topLevel: null
    readonly property bool painterly: tAppDelegate.getAppName() === "Zanther Velarte 2"

    steps: painterly ? painterlySteps : mosarcoSteps
    findStart: function () { return painterly ? findEntry(main.contentItem) : findTopLevel() }

    // X key names of a shortcut's text ("Ctrl+Shift+S", "Ctrl++").
    function keyNames(text) {
        var parts = text.split("+")
        var key = parts.pop()
        if (key === "") {
            parts.pop()
            key = "+"
        }
        var names = {"+": "plus", "-": "minus", "=": "equal", ",": "comma", "Esc": "Escape", "Del": "Delete"}
        var mods = {"Ctrl": "ctrl", "Shift": "shift", "Alt": "alt", "Meta": "super"}
        var out = parts.map(function (m) { return mods[m] || m })
        out.push(names[key] || (key.length === 1 ? key.toLowerCase() : key))
        return out.join("+")
    }

    // Every shown entry of the window's menu bar that shows a shortcut (its
    // action's, or its own), sub-menus too.
    function menuEntries() {
        var found = []
        var walk = function (menu) {
            for (var i = 0; i < menu.items.length; ++i) {
                var item = menu.items[i]
                if (item.visible === false)
                    continue
                if (item.items !== undefined)
                    walk(item)
                else if (item.shortcut !== undefined && String(item.shortcut) !== "")
                    found.push({"text": item.text.replace("&", ""), "keys": String(item.shortcut),
                                "target": item.action || item})
            }
        }
        var menus = main.menuBar.menus
        for (var m = 0; m < menus.length; ++m) {
            if (menus[m].visible !== false)
                walk(menus[m])
        }
        return found
    }

    // Nothing the last key opened is still shown: no box, no open dialog.
    function quiet() {
        var box = messageBox()
        var editor = main.globalActions.editorActions()
        return !(box && box.visible) && !main.globalActions.fileDialog.visible
                && !(editor && editor.fileDialog.visible)
    }

    // Presses the screen's shortcuts, each into the main window once the
    // last one's dialogs are gone and its entry is enabled.
    function pressShortcuts(screen, then) {
        var entries = menuEntries()
        log(screen + " shortcuts " + entries.length + ": "
            + entries.map(function (e) { return e.keys }).join(" "))
        grab(screen, function () { pressNext(screen, entries, then) })
    }

    function pressNext(screen, entries, then) {
        if (entries.length === 0)
            return then()
        var at = -1
        for (var i = 0; i < entries.length && at < 0; ++i)
            at = entries[i].target.enabled ? i : -1
        if (at < 0)
            return fail(screen + ": disabled " + entries.map(function (e) { return e.text }).join(", "))
        var entry = entries.splice(at, 1)[0]
        var ran = 0
        var count = function () { ++ran }
        entry.target.triggered.connect(count)
        waitFor(screen + " quiet before " + entry.keys, quiet, function () {
            pressKeysInMain(keyNames(entry.keys), function () {
                waitFor(screen + " " + entry.keys + " " + entry.text, function () { return ran > 0 && quiet() },
                        function () {
                    entry.target.triggered.disconnect(count)
                    log(screen + " " + entry.keys + " ran " + entry.text)
                    pressNext(screen, entries, then)
                })
            })
        })
    }

    // A slider of the screen dragged by the real pointer to a quarter of
    // its groove: a change with an undo step of its own.
    function changeModule(then) {
        if (!painterly)
            findChild(entry, "essentialPanel").state = "expanded"
        var name = painterly ? "opacity" : "brightness"
        waitSettledThen(name + " shown", function () {
            var s = findChild(findShown(entry, name), "slider")
            var step = entry.teffect.undoStepId()
            var span = s.maximumValue - s.minimumValue
            var y = s.height / 2
            input("drag " + screenPoint(s, s.width * (s.value - s.minimumValue) / span, y) + " "
                  + screenPoint(s, s.width / 4, y) + " 10")
            waitSettledThen("changed", then, function () {
                return !s.pressed && entry.teffect.undoStepId() !== step && entry.actions.shouldShowExitWarning()
            })
        }, function () {
            var row = findShown(entry, name)
            return row && row.width > 0
        })
    }

    function openBigPhoto(then) {
        main.globalActions.newProject(TUtils.stringToUrl(folder + "/big.jpg"))
        waitFor("opened", function () {
            return TUtils.tsmatSize(findTopLevel().output).width === 1600
        }, then)
    }

    readonly property var painterlySteps: [
        function () { closeWelcome(nextStep) },
        function () { openBigPhoto(nextStep) },
        function () { waitSettledThen("painted", nextStep, function () { return inputWidth() === 1600 }) },
        function () { changeModule(nextStep) },
        function () { pressShortcuts("painterly", nextStep) },
        function () {
            log("done")
            Qt.quit()
        }
    ]

    readonly property var mosarcoSteps: [
        function () {
            topLevel = entry
            closeWelcome(nextStep)
        },
        function () { openBigPhoto(nextStep) },
        function () { openCard(topLevel, "Image/Raw Adjust", nextStep) },
        function () { changeModule(nextStep) },
        function () { pressShortcuts("adjust", nextStep) },
        function () {
            var apply = button("applyButton")
            entry = topLevel
            clickOn(apply)
            waitFor("chooser again", function () {
                return main.currentEffect() === null && main.globalActions.historyUnsaved
            }, nextStep)
        },
        function () { pressShortcuts("chooser", nextStep) },
        function () { openEditor("Zorud Odori", nextStep) },
        function () { pressShortcuts("light flare", nextStep) },
        function () {
            main.globalActions.editorActions().actCancel.trigger()
            waitFor("chooser after the editor", function () { return main.globalActions.currentModule === null },
                    nextStep)
        },
        function () { openEditor("Node Editor", nextStep) },
        function () { pressShortcuts("node editor", nextStep) },
        function () {
            var editor = main.globalActions.editorActions()
            var server = editor.procServer
            server.tnodeModel.createChild("V2GroupRelativeToOnePxl", null)
            if (!editor.hasUnsavedChange())
                return fail("the added node leaves the tree unchanged")
            pressKeysInMain("ctrl+o", function () {
                answerQuestion("imageChanged", null, "cancel", function () {
                    if (server.tnodeModel.rootNode.childrenList.length !== 1)
                        return fail("the tree went")
                    log("node editor asks before it opens")
                    nextStep()
                })
            })
        },
        function () {
            log("done")
            Qt.quit()
        }
    ]

    // An editor's card: it loads no effect; its main actions become the editor's.
    function openEditor(text, then) {
        clickCard(topLevel, text, function () {
            waitFor(text + " screen", function () {
                return main.globalActions.editorActions() !== null && quiet()
            }, function () {
                log("editor " + text)
                waitSettledThen(text + " settled", then)
            })
        })
    }
}
