import QtQuick 2.5

// Test root that plays a person pressing Escape on the painterly screen of
// "Zanther Velarte 2" to close what is open: the welcome box, the File menu,
// the gallery's category list and its filter menu, each opened by a click,
// the gallery's search field and the opacity's number field, each clicked
// and typed into, the open dialog (Ctrl+O) and a message box; the test
// program presses Escape into the dialog and the box. Each Escape closes its
// own thing and the program stays ("e2e: escape closed <what>"); every
// trigger of the screen's Exit logs "e2e: exit asked". A last Escape with
// nothing open is the screen's Exit, which ends the program. Input, grabs and
// log lines as in E2eDriver.
E2eDriver {
    id: escaping

    steps: escapeSteps

    // Escape into the main window, then `closed` awaited.
    function escapeClosing(what, closed) {
        pressKeysInMain("Escape", function () {
            waitFor(what + " closed", closed, function () {
                log("escape closed " + what)
                nextStep()
            })
        })
    }

    // Escape into the popup that holds the keyboard (no window activated).
    function escapeClosingPopup(what, menu) {
        waitFor(what + " open", popupHeldStill(menu), function () {
            log(what + " open")
            pressKeys("Escape")
            waitFor(what + " closed", function () { return !menu.__popupVisible }, function () {
                log("escape closed " + what)
                nextStep()
            })
        })
    }

    // A click on the shown item of that name opens popupOf(item), which
    // Escape closes.
    function clickThenEscape(what, name, popupOf) {
        var item = null
        waitFor(what, function () { return (item = findShown(entry, name)) !== null }, function () {
            waitFor(what + " still", placeHeldStill(item), function () {
                clickOn(item)
                escapeClosingPopup(what, popupOf(item))
            })
        })
    }

    // A click into the shown field of that name (in `within`, else in the
    // screen), a text typed, then Escape; left(field) holds once the field is
    // left.
    function typeThenEscape(what, name, text, left, within) {
        var field = null
        waitFor(what, function () { return (field = findShown(within || entry, name)) !== null }, function () {
            waitFor(what + " still", placeHeldStill(field), function () {
                clickOn(field)
                waitFor(what + " focused", function () { return field.activeFocus }, function () {
                    input("type " + text)
                    waitFor("typed", function () { return field.text === text }, function () {
                        escapeClosing(what, function () { return left(field) })
                    })
                })
            })
        })
    }

    function messageBox() {
        for (var i = 0; i < main.data.length; ++i) {
            if (main.data[i] && main.data[i].cannotSaveFile !== undefined)
                return main.data[i]
        }
        return null
    }

    readonly property var escapeSteps: [
        function () {
            entry.actions.actCancel.triggered.connect(function () { log("exit asked") })
            var close = findShown(main.contentItem, "closeButton")
            if (!close)
                return fail("no welcome box")
            waitSettledThen("welcome", function () {
                grab("welcome", function () { escapeClosing("the welcome box", function () { return !close.visible }) })
            })
        },
        function () {
            var menu = entry.mainMenu.menus[0]
            clickOn(menu.__visualItem)
            escapeClosingPopup("the File menu", menu)
        },
        function () {
            entry.actions.actShowPreset.checked = true
            clickThenEscape("the category list", "cbCategory", function (list) { return list.__popup })
        },
        function () {
            clickThenEscape("the filter menu", "cbSelector", function () { return findChild(entry, "presetEdit") })
        },
        function () {
            var items = findChild(entry, "presetEdit").items
            for (var i = 0; i < items.length; ++i) {
                if (items[i].objectName === "presetEditMenuItemSearch")
                    items[i].trigger()
            }
            nextStep()
        },
        function () { typeThenEscape("the search field", "searchTextField", "a", function (field) { return !field.activeFocus }) },
        function () {
            typeThenEscape("the number field", "textField", "0.5",
                           function (field) { return !field.activeFocus && field.text === field.value },
                           findShown(entry, "opacity"))
        },
        function () {
            // The test program closes the open dialog with Escape.
            var dialog = main.globalActions.fileDialog
            pressKeysInMain("ctrl+o", function () {
                waitFor("open dialog", function () { return dialog.visible }, function () {
                    waitFor("open dialog closed", function () { return !dialog.visible }, function () {
                        log("escape closed the open dialog")
                        nextStep()
                    })
                })
            })
        },
        function () {
            var box = messageBox()
            box.cannotOpenFile()
            waitFor("box closed", function () { return !box.visible }, function () {
                log("escape closed the box")
                nextStep()
            })
        },
        function () {
            log("exit")
            awaitQuit()
            pressKeysInMain("Escape", function () {})
        }
    ]
}
