import QtQuick 2.5
import QtQuick.Window 2.2
import QtQuick.Dialogs 1.2
import TBase 1.0
import ZvTestHooks 1.0

// Test root that plays a person in the smallest window of either edition,
// opening every box a person reaches there. On the painterly screen of
// "Zanther Velarte 2": the welcome box, the tour's call-outs (from its "Take
// the Tour"), About, Preferences, the Save dialog (the test program closes
// it), the JPEG, PNG and TIFF options, Save Effect, the login box, a message
// box (the test program answers it) and an error box. In "Filter Mosarco":
// the chooser's welcome box and Preferences, then with a photo open the
// Lumora screen's tour, About, Preferences, Save Effect and login box, Apply,
// and the light-flare editor's Preferences. Each box is logged where it is
// drawn, in screen coordinates, as "box <name> x y w h", each of its buttons
// (the welcome box: also its title) as "button <name> <n> x y w h", the main
// window as "main x y w h"; then its last button is clicked with the
// pointer. The tour's call-outs are checked as walkTour does. Ctrl+Q, No to
// the question. Input, grabs and log lines as in E2eDriver.
E2eDriver {
    id: small

    readonly property bool nodeEditor: tAppDelegate.getAppName() === "Filter Mosarco"

    steps: nodeEditor ? mosarcoSteps : painterlySteps
    findStart: function () { return nodeEditor ? findTopLevel() : findEntry(main.contentItem) }

    function logScreenRect(tag, item) {
        var a = item.mapToGlobal(0, 0), b = item.mapToGlobal(item.width, item.height)
        log(tag + " " + Math.round(Math.min(a.x, b.x)) + " " + Math.round(Math.min(a.y, b.y)) + " "
            + Math.round(Math.abs(b.x - a.x)) + " " + Math.round(Math.abs(b.y - a.y)))
    }

    // A box and its buttons, with the window they must lie in, and a grab.
    function logBox(name, box, buttons, then) {
        log("main " + main.x + " " + main.y + " " + main.width + " " + main.height)
        logScreenRect("box " + name, box)
        for (var i = 0; i < buttons.length; ++i) {
            if (!buttons[i])
                return fail(name + ": no button " + i)
            logScreenRect("button " + name + " " + i, buttons[i])
        }
        grab(name, then)
    }

    // A click on the button, again now and then as a person would while the
    // box has not yet taken it, until gone() holds.
    function closeBy(name, button, gone, then) {
        clickOn(button)
        var ticks = 0
        waitFor(name + " closed", function () {
            if (gone())
                return true
            if (++ticks % 30 === 0)
                clickOn(button)
            return false
        }, function () {
            log(name + " closed")
            then()
        })
    }

    // A dialog of QtQuick.Dialogs: its window, buttons by their texts; the
    // last is clicked.
    function checkDialog(name, dialog, texts, then) {
        waitFor(name, function () { return dialog.visible && dialog.contentItem.Window.window }, function () {
            var win = dialog.contentItem.Window.window
            waitFor(name + " in place", windowHeldStill(win), function () {
                var buttons = texts.map(function (t) { return findButton(win.contentItem, t) })
                logBox(name, win.contentItem, buttons, function () {
                    closeBy(name, buttons[buttons.length - 1], function () { return !dialog.visible }, then)
                })
            })
        })
    }

    function menuNamed(title) {
        var menus = entry.mainMenu.menus
        for (var i = 0; i < menus.length; ++i) {
            if (menus[i].title === title)
                return menus[i]
        }
        return null
    }

    // The menu bar's menu opened by a click, its entry chosen by keys.
    function fromMenu(title, text, then) {
        var menu = menuNamed(title)
        if (!menu)
            return fail("no menu " + title)
        activateMain(function () {
            clickOn(menu.__visualItem)
            chooseInMenu(menu, [text], then)
        })
    }

    function createDialog(url) {
        for (var i = 0; i < main.data.length; ++i) {
            if (main.data[i] && main.data[i].objectName === "dynamicDialogCreator_main_mainapp")
                return main.data[i].create(url)
        }
        return null
    }

    function quitWithoutSaving() {
        log("exit")
        pressKeysInMain("ctrl+q", function () {
            awaitQuit()
            waitFor("exit question", function () {
                var box = messageBox()
                return box && box.visible && box._which === "exitWarning"
            }, function () {
                log("no")
                messageBox().click(StandardButton.No)
            })
        })
    }

    // The welcome box and its buttons.
    function checkWelcome(then) {
        var box = findShown(main.contentItem, "welcomeBox")
        if (!box)
            return fail("no welcome box")
        waitSettledThen("welcome", function () {
            logBox("welcome", box, [findShown(box, "welcomeTitle"), findShown(box, "startupCheckBox"),
                                    findShown(box, "closeButton")], then)
        })
    }

    // A window of that title, shown and placed: its buttons by their texts,
    // the last one clicked.
    function checkWindow(name, title, texts, then) {
        var win = null
        waitFor(name, function () { return (win = ShownWindows.titled(title)) !== null }, function () {
            waitFor(name + " in place", windowHeldStill(win), function () {
                var buttons = texts.map(function (t) { return findButton(win.contentItem, t) })
                logBox(name, win.contentItem, buttons, function () {
                    closeBy(name, buttons[buttons.length - 1], function () { return ShownWindows.titled(title) === null },
                            then)
                })
            })
        })
    }

    // The module screen's guided tour from its start-up pane, then the
    // welcome box closed if it is still shown.
    function takeTour(startupName, then) {
        walkTour(startupName, function () { return "" }, function () {
            if (findShown(main.contentItem, "welcomeBox") && findShown(main.contentItem, "closeButton"))
                return closeWelcome(then)
            then()
        })
    }

    function checkAbout(then) {
        fromMenu("&Help", "About", function () {
            checkWindow("about", "About " + tAppDelegate.getAppName(), ["OK"], then)
        })
    }

    function checkPreferences(name, then) {
        fromMenu("&File", "Preference...", function () { checkWindow(name, "Preferences", ["OK", "Cancel"], then) })
    }

    function checkSaveEffect(then) {
        var saveButton = findShown(entry, "savePresetBtn")
        if (!saveButton)
            return fail("no Save Effect button")
        clickOn(saveButton)
        checkWindow("saveeffect", "Save Effect", ["OK", "Cancel"], then)
    }

    function checkLogin(then) {
        fromMenu("&Community", "Login", function () {
            var login = main.tLogin
            waitFor("login", function () { return login.visible && login.window.opacity === 1 }, function () {
                var buttons = [findShown(login, "loginButton"), findShown(login, "cancelButton"),
                               findShown(login, "closeButton")]
                logBox("login", login.window, buttons, function () {
                    closeBy("login", buttons[1], function () { return !login.visible }, then)
                })
            })
        })
    }

    function checkOptions(name, objectName, then) {
        var d = findChild(entry, objectName)
        d.open()
        checkDialog(name, d, ["Save", "Cancel"], then)
    }

    readonly property var painterlySteps: [
        function () { checkWelcome(nextStep) },
        function () { takeTour("TStartup_TVelarte", nextStep) },
        function () { checkAbout(nextStep) },
        function () { checkPreferences("preferences", nextStep) },
        function () {
            // The Save dialog is asked for and answered (the test program
            // closes it with Escape) within the trigger.
            entry.actions.actSaveAs.trigger()
            log("save dialog closed")
            nextStep()
        },
        function () { checkOptions("jpeg", "tSaveJPegDialog", nextStep) },
        function () { checkOptions("png", "tSavePngDialog", nextStep) },
        function () { checkOptions("tiff", "tSaveTiffDialog", nextStep) },
        function () { checkSaveEffect(nextStep) },
        function () { checkLogin(nextStep) },
        function () {
            // The test program answers the box.
            var box = messageBox()
            box.cannotOpenFile()
            waitFor("message box closed", function () { return !box.visible }, function () {
                log("message box closed")
                nextStep()
            })
        },
        function () {
            var holder = createDialog("qrc:///TControls/TErrorDialog.qml")
            holder.open("An error that the box tells in a few lines of text, as long as errors are.")
            checkDialog("error", findChild(holder, "genericTextureBrowserErrorDialog"), ["OK"], nextStep)
        },
        quitWithoutSaving
    ]

    // The light-flare entry in the module loader, or null.
    function flareEntry() {
        var list = main.contentItem.children
        for (var i = 0; i < list.length; ++i) {
            if (list[i].item && list[i].item.objectName === "lightFlareEntry")
                return list[i].item
        }
        return null
    }

    property var topLevel: null

    readonly property var mosarcoSteps: [
        function () {
            topLevel = entry
            checkWelcome(function () { closeWelcome(nextStep) })
        },
        function () {
            main.globalActions.newProject(TUtils.stringToUrl(folder + "/photo.jpg"))
            waitSettledThen("opened", nextStep, function () { return TUtils.tsmatSize(topLevel.output).width > 0 })
        },
        function () { checkPreferences("chooser-preferences", nextStep) },
        function () { openCard(topLevel, "Lumora", nextStep) },
        function () { takeTour("TStartup_TLumora", nextStep) },
        function () { checkAbout(nextStep) },
        function () { checkPreferences("module-preferences", nextStep) },
        function () { checkSaveEffect(nextStep) },
        function () { checkLogin(nextStep) },
        function () {
            // Apply leaves the module for the chooser.
            log("back to the chooser")
            var apply = entry.actions.actApply
            // The module goes under the driver's feet: the chooser is the entry.
            entry = topLevel
            apply.trigger()
            waitFor("chooser", function () { return main.currentEffect() === null }, function () {
                clickCard(topLevel, "Zorud Odori", function () {
                    waitFor("light-flare screen", function () { return flareEntry() !== null }, function () {
                        entry = flareEntry()
                        waitSettledThen("light-flare shown", nextStep)
                    })
                })
            })
        },
        function () {
            entry.editorActions.actPreference.trigger()
            var dialog = null
            waitFor("flare preferences", function () {
                dialog = entry.editorActions.preference.item
                return dialog && dialog.visible
            }, function () { checkDialog("flare-preferences", dialog, ["OK"], nextStep) })
        },
        quitWithoutSaving
    ]
}
