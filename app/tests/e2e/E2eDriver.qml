import QtQuick 2.5
import QtQuick.Window 2.2
import QtQuick.Dialogs 1.2
import TBase 1.0
import ZnAppDelegate 1.0
import ZvTestHooks 1.0

// Test root that plays a person at the real main window: it opens
// "qrc:/main.qml" as its own window and walks the path of the editor mode.
// Standalone: close the welcome box, open a photo through the open dialog,
// watch it being painted, drag the brush-size slider, try to open a cut-off
// JPEG and a text file named .jpg (each error box closed with OK), undo,
// compare before and after, Apply (which saves) as a JPEG, Save As a TIFF,
// exit. External editor: close the welcome box, watch the painting, Apply; a
// handed-over file that cannot be read: close the error box with OK.
//
// Clicks, drags and wheel turns are real pointer input: this window's title
// asks the test program for them (see input()). The test program also types
// the file names into the file dialogs. However fast the program is, what
// the test must see waits for it: the start stays at the splash until the
// test program has seen it (when it asks for that), and the painting waits
// after each progressive preview until the grab that shows it is saved
// ("painting-<n>.png"). Each step leaves a window grab
// "<step>.png" in the user's picture folder and a line "e2e: <step>" in the
// log; the test program checks both.
Window {
    id: driver
    // Out of the main window's way: clicks must reach that one.
    x: Screen.width - width
    y: Screen.height - height
    width: 64
    height: 64
    visible: true
    title: "e2e driver"

    property var main: null
    // Creating the main window processes events (main.qml does), so the timer
    // can fire again before `main` is set: create it once only.
    property bool creatingMain: false
    property var entry: null
    readonly property string folder: TUtils.urlToLocalFilePath(tAppDelegate.getUserPictureDirUrl())
    readonly property bool standalone: tAppDelegate.editorMode === ZnAppDelegate.Standalone
    property int stepIndex: 0
    property int quietTicks: 0
    property int waitedTicks: 0
    property var pending: null
    property int inputCount: 0
    property real brushSizeBefore: 0
    // Grabs of the painting's progressive previews, each as it shows on the
    // screen: the worker waits after each (PreviewGate) until its grab is saved.
    property int progressGrabs: 0
    property bool watchingProgress: false
    property bool progressGrabPending: false
    property int progressSeen: 0
    // The splash stays until the test program has seen it on the screen
    // ("splash.txt" in the picture folder: "hold", then "seen").
    readonly property string splashMark: folder + "/splash.txt"
    readonly property bool holdsSplash: TUtils.readString(splashMark).trim() === "hold"

    // The path walked, and where it starts: a derived driver sets both.
    // The test program answers the options boxes of save(), with real keys.
    property bool optionsTyped: false
    property var steps: standalone ? standaloneSteps : externalEditorSteps
    property var findStart: function () { return findEntry(main.contentItem) }

    readonly property int tickMs: 100
    readonly property int quietNeeded: 15 // the effect idle this many ticks in a row counts as finished
    readonly property int stepTimeoutTicks: 1800

    function log(text) { console.log("e2e: " + text) }

    // A message box's text and its details, as a log shows them: line
    // breaks as " | ".
    function boxTexts(box) {
        return (box.text + "\n" + box.detailedText).replace(/\n/g, " | ")
    }

    function fail(text) {
        console.log("e2e: FAIL " + text)
        Qt.exit(3)
    }

    // Visual children, non-visual resources and Loader items alike.
    function findChild(obj, name) {
        if (!obj)
            return null
        var lists = [obj.children, obj.resources, obj.data]
        for (var l = 0; l < lists.length; ++l) {
            var list = lists[l]
            if (!list)
                continue
            for (var i = 0; i < list.length; ++i) {
                if (list[i] && list[i].objectName === name)
                    return list[i]
            }
        }
        for (l = 0; l < lists.length; ++l) {
            list = lists[l]
            if (!list)
                continue
            for (i = 0; i < list.length; ++i) {
                var found = findChild(list[i], name)
                if (found)
                    return found
            }
        }
        return null
    }

    // The first item of that name that is shown.
    function findShown(obj, name) {
        if (!obj)
            return null
        if (obj.objectName === name && obj.visible)
            return obj
        var list = obj.children
        for (var i = 0; list && i < list.length; ++i) {
            var found = findShown(list[i], name)
            if (found)
                return found
        }
        return null
    }

    // The painterly entry: the item whose teffect is the main window's current effect.
    function findEntry(obj) {
        if (!obj)
            return null
        var effect = main.currentEffect()
        if (!effect)
            return null
        if (obj.teffect === effect && obj.actions !== undefined)
            return obj
        var list = obj.children
        for (var i = 0; list && i < list.length; ++i) {
            var found = findEntry(list[i])
            if (found)
                return found
        }
        return null
    }

    // The "Opening" notice as the screen shows it: the file's name, "" while hidden.
    function openingNoticeName() {
        var notice = findShown(main.contentItem, "openingNotice")
        var name = findShown(main.contentItem, "openingFileName")
        return notice && name ? name.text : ""
    }

    // Until `shown` holds with no open left running, every frame must show
    // the notice naming `fileName` ("e2e: <fileName> shown, the notice on until
    // then"; a frame without it fails the run).
    function noticeNamesUntilShown(fileName, shown, then) {
        var lost = ""
        var watch = function () {
            if (!shown() && openingNoticeName() !== fileName && lost === "")
                lost = "a frame before " + fileName + " was shown had the notice \"" + openingNoticeName() + "\""
        }
        main.frameSwapped.connect(watch)
        waitFor(fileName + " shown", function () { return shown() && main.globalActions.openingFileName === "" },
                function () {
            main.frameSwapped.disconnect(watch)
            if (lost !== "")
                return fail(lost)
            log(fileName + " shown, the notice on until then")
            then()
        })
    }

    // Watches every frame until the function it returns is called, which
    // tells what was seen ("" for nothing): an error box, or a photo that
    // `left()` says is one of an open left behind.
    function watchOpensLeft(left) {
        var seen = ""
        var watch = function () {
            var box = errorBox()
            if (seen === "" && box && box.visible)
                seen = "a box about an open left behind: " + findChild(box, "genericTextureBrowserErrorDialogText").text
            else if (seen === "" && left())
                seen = "the photo of an open left behind was taken"
        }
        main.frameSwapped.connect(watch)
        return function () {
            main.frameSwapped.disconnect(watch)
            watch()
            return seen
        }
    }

    function grab(name, next) {
        var ok = main.contentItem.grabToImage(function (result) {
            if (!result.saveToFile(folder + "/" + name + ".png"))
                fail("cannot save grab " + name)
            log(name)
            next()
        })
        if (!ok)
            fail("grab refused " + name)
    }

    // A grab of the preview that waits, drawn, on the screen; then the worker
    // goes on.
    function grabProgress() {
        var shown = PreviewGate.shown
        if (!watchingProgress || progressGrabPending || shown === progressSeen)
            return
        progressGrabPending = true
        grab("painting-" + ++progressGrabs, function () {
            progressGrabPending = false
            progressSeen = shown
            PreviewGate.acknowledge(shown)
            grabProgress()
        })
    }

    // The previews wait from here on (until watchProgress(false)), so that
    // none goes by unseen before the path watches them.
    function holdPreviews() {
        progressSeen = PreviewGate.shown
        PreviewGate.holding = true
    }

    function watchProgress(on) {
        if (on && !PreviewGate.holding)
            holdPreviews()
        watchingProgress = on
        PreviewGate.holding = on
        grabProgress()
    }

    Connections {
        target: PreviewGate
        function onShownChanged() { driver.grabProgress() }
    }

    // Runs the action once `ready` holds (when given) and the effect has
    // been idle for a while.
    function waitSettledThen(name, action, ready) {
        pending = {"name": name, "action": action, "ready": ready, "idle": true}
        quietTicks = 0
        waitedTicks = 0
    }

    // Runs the action once item shows in the scroll view and the view has
    // stood still: wheel turns arrive one by one and each moves the view.
    function waitShownIn(scroll, item, name, action) {
        var lastContentY = NaN
        waitSettledThen(name, action, function () {
            var contentY = scroll.flickableItem.contentY
            var still = contentY === lastContentY
            lastContentY = contentY
            return still && inside(item, scroll.viewport)
        })
    }

    // Runs the action as soon as `ready` holds.
    function waitFor(name, ready, action) {
        pending = {"name": name, "action": action, "ready": ready, "idle": false}
        quietTicks = 0
        waitedTicks = 0
    }

    function settled() {
        var effect = entry.teffect
        return (!pending.idle || !effect || !effect.isBusy) && (!pending.ready || pending.ready())
    }

    // Real pointer input, played by the test program, which reads this title.
    function input(command) {
        title = "e2e-input " + ++inputCount + " " + command
        // The window's X name, which the player reads, goes out with the
        // window's next frame: draw one.
        color = inputCount % 2 ? "#fefefe" : "#ffffff"
    }

    function screenPoint(item, x, y) {
        var p = item.mapToGlobal(x, y)
        return Math.round(p.x) + " " + Math.round(p.y)
    }

    function clickOn(item) {
        input("click " + screenPoint(item, item.width / 2, item.height / 2))
    }

    // `notches` wheel turns down over a labelled slider row's slider, once a
    // click into its number field has given it the wheel; `then` runs once
    // the turns have gone out.
    function turnSlider(row, notches, then) {
        var field = findChild(row, "textField")
        var s = findChild(row, "slider")
        clickOn(field)
        waitFor("field focused", function () { return field.activeFocus }, function () {
            input("wheel " + screenPoint(s, s.width / 2, s.height / 2) + " " + notches)
            then()
        })
    }

    function doubleClickOn(item) {
        input("doubleclick " + screenPoint(item, item.width / 2, item.height / 2))
    }

    // For waitFor: the menu's popup shows and its place and size are those of
    // the last tick (it opens as a strip, grows to its entries and may then
    // be moved inside the window), with `more` also true when given.
    function popupHeldStill(menu, more) {
        var seen = ""
        var heldStill = function () {
            var now = JSON.stringify(menu.__popupGeometry)
            var still = now === seen
            seen = now
            return still && menu.__popupVisible && (!more || more())
        }
        // What a timeout reports.
        heldStill.state = function () { return "popup visible " + menu.__popupVisible + " at " + seen }
        return heldStill
    }

    // For waitFor: the window's place and size are those of the last tick.
    function windowHeldStill(win) {
        var seen = ""
        return function () {
            var now = [win.x, win.y, win.width, win.height].join(" ")
            var still = now === seen
            seen = now
            return still && win.visible
        }
    }

    // For waitFor: the item stands where it stood the last few ticks (a
    // panel that folds moves what lies below it).
    function placeHeldStill(item) {
        var seen = ""
        var ticks = 0
        return function () {
            var now = screenPoint(item, 0, 0)
            ticks = now === seen ? ticks + 1 : 0
            seen = now
            return ticks >= 3
        }
    }

    // A module's Apply with one of its popups open, however fast the output
    // renders: a click on `opener` opens the menu, and once its popup stands
    // still Apply is triggered from here (a click on the Apply button would
    // only close the popup). The popup must stay open until the module goes,
    // the output rendering meanwhile; logs "<name> open while rendering" and
    // goes on with the top-level screen as the entry.
    function applyWithPopupOpen(name, menu, opener, then) {
        waitFor(name + " opener", placeHeldStill(opener), function () {
            clickOn(opener)
            waitFor(name, popupHeldStill(menu), function () { applyUnderPopup(name, menu, then) })
        })
    }

    function applyUnderPopup(name, menu, then) {
        var effect = entry.teffect
        var busySeen = false
        var closedEarly = false
        effect.isBusyChanged.connect(function () { busySeen = busySeen || effect.isBusy })
        var apply = entry.actions.actApply
        // The module goes under the driver's feet: from here it works on the top-level screen.
        entry = findTopLevel()
        apply.trigger()
        waitFor(name + " gone with its module", function () {
            if (main.currentEffect() === null)
                return true
            closedEarly = !menu.__popupVisible
            return closedEarly
        }, function () {
            if (closedEarly)
                return fail("the " + name + " closed while its module stayed")
            if (!busySeen)
                return fail("the module went with no output rendered")
            log(name + " open while rendering")
            then()
        })
    }

    // The pointer moved onto the item's centre, no button.
    function hoverOn(item) {
        input("hover " + screenPoint(item, item.width / 2, item.height / 2))
    }

    // X key names pressed in turn into the focused window ("ctrl+s", "Down Return").
    function pressKeys(names) {
        input("key " + names)
    }

    // Keys reach the window that holds the X input focus. Without a window
    // manager a closed dialog hands it back to no window: the main window
    // takes it, as a window manager would give it.
    function activateMain(then) {
        main.requestActivate()
        waitFor("main window active", function () { return main.active }, then)
    }

    // Keys for the main window's shortcuts.
    function pressKeysInMain(names, then) {
        activateMain(function () {
            pressKeys(names)
            then()
        })
    }

    // Types into a text field after a click on it, replacing what it held.
    function typeInto(field, text, then) {
        clickOn(field)
        waitFor("focus " + field.objectName, function () { return field.activeFocus }, function () {
            if (field.text !== "")
                pressKeys("ctrl+a BackSpace")
            waitFor("cleared " + field.objectName, function () { return field.text === "" }, function () {
                input("type " + text)
                waitFor("typed " + field.objectName, function () { return field.text === text }, then)
            })
        })
    }

    // Plays a person at the "Save Effect" window that windowOf() returns
    // (null until it shows): the name typed, a grab "<grabName>" of the main
    // window, then OK; goes on once the window is gone.
    function typeEffectName(windowOf, name, grabName, then) {
        var shown = function () {
            var win = windowOf()
            return win && win.visible && win.title === "Save Effect" ? win : null
        }
        waitFor("save effect window", function () { return shown() !== null }, function () {
            var win = shown()
            typeInto(win.presetNameField, name, function () {
                grab(grabName, function () {
                    clickOn(findChild(win.contentItem, "okButton"))
                    waitFor("save effect closed", function () { return shown() === null }, then)
                })
            })
        })
    }

    // A part of the main window as "<tag> x y w h".
    function logRect(tag, item) {
        var a = item.mapToItem(main.contentItem, 0, 0)
        log(tag + " " + Math.round(a.x) + " " + Math.round(a.y) + " " + Math.round(item.width) + " "
            + Math.round(item.height))
    }

    // The index in a menu's items of the shown entry of that text.
    function entryIndex(menu, text) {
        var items = menu.items
        for (var i = 0; i < items.length; ++i) {
            if (items[i].visible && (items[i].title !== undefined ? items[i].title : items[i].text) === text)
                return i
        }
        return -1
    }
    // Chooses the entry of that path in a menu being opened, with the
    // keyboard, one key at a time, each once the menu shows the last one's
    // move: Down or Up to the entry, Right into a sub-menu, Return. A key
    // sent before the menu took the keyboard is sent again.
    function chooseInMenu(menu, path, then) {
        var menus = [menu]
        var shown = function () { return menus[menus.length - 1] }
        var press = function (key, moved) {
            var sent = Date.now()
            pressKeys(key)
            waitFor("menu " + key, function () { return moved() || Date.now() - sent > 5000 }, step)
        }
        var step = function () {
            var open = shown()
            if (!open.__popupVisible && menus.length > 1 && menus[menus.length - 2].__popupVisible) {
                menus.pop() // the sub-menu did not open: Right again
                return step()
            }
            if (!open.__popupVisible)
                return fail("menu closed on the way to " + path.join(" > "))
            var target = entryIndex(open, path[menus.length - 1])
            if (target < 0)
                return fail("no menu entry " + path[menus.length - 1])
            var at = open.__currentIndex
            if (at !== target) {
                press(at < target ? "Down" : "Up", function () { return open.__currentIndex !== at })
            } else if (menus.length < path.length) {
                var sub = open.items[target]
                press("Right", function () { return sub.__popupVisible })
                menus.push(sub)
            } else {
                pressKeys("Return")
                waitFor("menu closed", function () { return !menu.__popupVisible }, then)
            }
        }
        waitFor("menu shown", function () { return menu.__popupVisible }, step)
    }
    // The first item under obj that shows the action.
    function findByAction(obj, action) {
        if (!obj)
            return null
        if (obj.action === action && obj.visible)
            return obj
        var list = obj.children
        for (var i = 0; list && i < list.length; ++i) {
            var found = findByAction(list[i], action)
            if (found)
                return found
        }
        return null
    }

    function inside(item, frame) {
        var top = item.mapToItem(frame, 0, 0).y
        return top >= 0 && top + item.height <= frame.height
    }

    // The scroll view around an item.
    function scrollViewOf(item) {
        for (var p = item.parent; p; p = p.parent) {
            if (p.flickableItem !== undefined && p.viewport !== undefined)
                return p
        }
        return null
    }

    function inputWidth() {
        return TUtils.tsmatSize(entry.teffect.input).width
    }

    // The after view's shown part in window coordinates: the view (objectName
    // viewName, "procView" unless given) clipped by its frame, logged as
    // "<tag> x y w h" ("view" unless given).
    function logViewRect(tag, viewName) {
        var name = viewName || "procView"
        var view = findShown(entry, name)
        if (!view)
            return fail("no " + name)
        var a = view.mapToItem(main.contentItem, 0, 0)
        var b = view.mapToItem(main.contentItem, view.width, view.height)
        var c = view.parent.mapToItem(main.contentItem, 0, 0)
        var d = view.parent.mapToItem(main.contentItem, view.parent.width, view.parent.height)
        var x0 = Math.max(Math.min(a.x, b.x), c.x), y0 = Math.max(Math.min(a.y, b.y), c.y)
        var x1 = Math.min(Math.max(a.x, b.x), d.x), y1 = Math.min(Math.max(a.y, b.y), d.y)
        log((tag || "view") + " " + Math.round(x0) + " " + Math.round(y0) + " " + Math.round(x1 - x0) + " "
            + Math.round(y1 - y0) + " scale " + view.imageScale)
    }

    // A save: the button or action that opens the save dialog (the test
    // types the name into it), then the format's options dialog, confirmed
    // as it stands, then the export.
    function save(opener, fileName, optionsDialog, next) {
        var exporter = findChild(entry, "imageExport")
        var options = findChild(entry, optionsDialog)
        if (!exporter || !options)
            return fail("no imageExport or " + optionsDialog)
        var handler = function (reqTag, isSuccess, msg) {
            exporter.procDone.disconnect(handler)
            if (!isSuccess)
                return fail("export " + fileName + " " + msg)
            // A path, or a file URL of it: the file this export was given.
            if (exporter.destUrl.toString().replace(/^file:\/\//, "") !== folder + "/" + fileName)
                return fail("the save dialog gave " + exporter.destUrl)
            log("exported " + fileName)
            next()
        }
        exporter.procDone.connect(handler)
        log("save dialog for " + fileName)
        if (opener.trigger !== undefined)
            opener.trigger()
        else
            clickOn(opener)
        waitFor("options " + optionsDialog, function () { return options.visible }, function () {
            log("options " + optionsDialog)
            if (!optionsTyped)
                options.click(StandardButton.Save)
        })
    }

    function closeWelcome(then) {
        // The welcome box over the first image; a person closes it.
        grab("welcome", function () {
            var close = findShown(main.contentItem, "closeButton")
            if (!close)
                return fail("no welcome box")
            clickOn(close)
            waitFor("welcome closed", function () { return !close.visible }, function () {
                log("welcome closed")
                then()
            })
        })
    }

    // The top-level module of the node-editor edition: the loaded item that
    // carries the main actions.
    function findTopLevel() {
        var list = main.contentItem.children
        for (var i = 0; i < list.length; ++i) {
            if (list[i].item && list[i].item.mainActions !== undefined)
                return list[i].item
        }
        return null
    }

    // Scrolls the view around item until it shows, then goes on. Whether it
    // needs the wheel is told once the item stands still: a panel that folds
    // or unfolds moves it, and turns sent meanwhile would land on a view that
    // is still changing. overBar: the wheel turns over the scroll bar, for a
    // panel of sliders, which would take the turns over its middle.
    function scrollTo(item, name, then, overBar) {
        var scroll = scrollViewOf(item)
        if (!scroll)
            return fail("no scroll view around " + name)
        waitFor(name + " still", placeHeldStill(item), function () {
            if (!inside(item, scroll.viewport))
                input("wheel " + (overBar ? screenPoint(scroll, scroll.width - 4, scroll.height / 2)
                                          : screenPoint(scroll.viewport, scroll.viewport.width / 2,
                                                        scroll.viewport.height / 2))
                      + " 5")
            waitShownIn(scroll, item, name + " shown", then)
        })
    }

    // Five notches at a time over the scroll bar of the view around item,
    // towards it, each once the last have moved it, until it shows whole.
    function bringIntoView(item, name, then) {
        var scroll = scrollViewOf(item)
        waitFor(name + " still", placeHeldStill(item), function () {
            var top = item.mapToItem(scroll.viewport, 0, 0).y
            if (top >= 0 && top + item.height <= scroll.viewport.height)
                return then()
            var at = screenPoint(item, 0, 0), sent = Date.now()
            input((top < 0 ? "wheelup " : "wheel ") + screenPoint(scroll, scroll.width - 4, scroll.height / 2) + " 5")
            waitFor(name + " moved", function () { return screenPoint(item, 0, 0) !== at || Date.now() - sent > 5000 },
                    function () { bringIntoView(item, name, then) })
        })
    }

    // The chooser's card of that text clicked on the top-level screen topLevel.
    function clickCard(topLevel, text, then) {
        var list = findChild(topLevel, "rightPanel").moduleListView
        var index = -1
        for (var i = 0; i < list.model.count; ++i) {
            if (list.model.get(i).displayText === text)
                index = i
        }
        if (index < 0)
            return fail("no card " + text)
        list.positionViewAtIndex(index, 0) // ListView.Beginning
        waitFor("card shown", function () { return list.itemAtIndex(index) !== null }, function () {
            clickOn(findChild(list.itemAtIndex(index), "card"))
            then()
        })
    }

    // The chooser's card of that text clicked on the top-level screen
    // topLevel; then the module screen it opens is the entry.
    function openCard(topLevel, text, then) {
        clickCard(topLevel, text, function () {
            waitFor("module screen", function () { return main.currentEffect() !== null }, function () {
                entry = findEntry(main.contentItem)
                if (!entry)
                    return fail("no module screen")
                log("module " + text)
                then()
            })
        })
    }

    // The chooser's Lumora card clicked on the top-level screen; then the
    // Lumora screen is the entry.
    function openLumora(then) {
        var list = findChild(entry, "rightPanel").moduleListView
        log("cards " + list.count)
        grab("chooser", function () {
            var card = findChild(list.itemAtIndex(5), "card")
            scrollTo(card, "Lumora card", function () {
                clickOn(card)
                waitFor("Lumora screen", function () { return main.currentEffect() !== null }, function () {
                    entry = findEntry(main.contentItem)
                    if (!entry || String(entry.teffect).indexOf("TLumora") < 0)
                        return fail("no Lumora screen")
                    log("lumora screen")
                    then()
                })
            })
        })
    }

    // The frame's tour loader: a direct child of the module screen.
    function findTourLoader() {
        var list = entry.children
        for (var i = 0; i < list.length; ++i) {
            if (list[i].loadWalkThrough !== undefined && String(list[i].source).indexOf("/TWalkThrough.qml") >= 0)
                return list[i]
        }
        return null
    }

    // An item as drawn (scaled), in the main window's content, as
    // "<tag> x y w h"; false when it is not drawn inside the content.
    function logDrawnInside(tag, item) {
        var a = item.mapToItem(main.contentItem, 0, 0)
        var b = item.mapToItem(main.contentItem, item.width, item.height)
        log(tag + " " + Math.round(a.x) + " " + Math.round(a.y) + " " + Math.round(b.x - a.x) + " "
            + Math.round(b.y - a.y))
        return a.x >= 0 && a.y >= 0 && b.x <= main.contentItem.width && b.y <= main.contentItem.height
    }

    // The module screen's guided tour, from the "Take the Tour" button of its
    // start-up pane (named startupName) to the last call-out's Close, each
    // call-out's Next a real click, until the tour is gone. For the call-out
    // of each step: stepNote(state) may add to its log line
    // "tour <n> <state>" or return false to fail the step; the call-out and
    // its two buttons must be drawn inside the window (logged as
    // "tour-card <n>", "tour-close <n>", "tour-next <n>"); a grab
    // "tour-<n>". On the second call-out Escape, Right and Left are pressed,
    // then P: the keys stay with the tour, P reaches the module (it shows the
    // gallery, P again the editing panel).
    function walkTour(startupName, stepNote, then) {
        var tourButton = null
        var effect = main.currentEffect()
        var loader = null
        var step = 0
        var showStep = function () {
            var tour = loader.item
            var state = tour.state
            var callout = findChild(tour, "step" + state.charAt(0).toUpperCase() + state.slice(1))
            if (!callout)
                return fail("no call-out for " + state)
            waitFor("tour " + state, function () { return callout.opacity === 1 }, function () {
                var note = stepNote(state)
                if (note === false)
                    return
                log("tour " + ++step + " " + state + (note || ""))
                // The places are read once the grab has drawn the call-out:
                // its buttons, shown as it fades in, are laid out on the way
                // to a frame, after a long stall only once it is opaque.
                grab("tour-" + step, function () {
                    var card = findChild(callout, "card")
                    var next = findShown(callout, "rightButton")
                    var close = findShown(callout, "leftButton")
                    if (!card || !next || !close)
                        return fail("tour " + step + ": no card or no buttons")
                    var inside = [logDrawnInside("tour-card " + step, card),
                                  logDrawnInside("tour-close " + step, close),
                                  logDrawnInside("tour-next " + step, next)]
                    if (inside.indexOf(false) >= 0)
                        return fail("tour " + step + " " + state + " not inside the window " + main.contentItem.width
                                    + " x " + main.contentItem.height)
                    if (step === 2)
                        return pressTourKeys(tour, state, function () { clickNext(tour, state, next) })
                    clickNext(tour, state, next)
                })
            })
        }
        var clickNext = function (tour, state, next) {
            clickOn(next)
            waitFor("tour after " + state, function () { return !loader.item || (tour.state !== state && tour.state !== "*") }, function () {
                if (loader.item)
                    return showStep()
                log("tour closed")
                then()
            })
        }
        var pressTourKeys = function (tour, state, then) {
            var actions = entry.actions
            pressKeys("Escape Right Left p")
            waitFor("keys on " + state, function () { return actions.actShowPreset.checked }, function () {
                if (main.currentEffect() !== effect || tour.state !== state)
                    return fail("the keys left the tour at " + tour.state)
                log("tour keys kept on " + state)
                pressKeys("p")
                waitFor("editing again", function () { return actions.actShowEditing.checked }, then)
            })
        }
        waitFor("start-up pane " + startupName, function () {
            tourButton = findShown(findShown(entry, startupName), "tourButton")
            return tourButton !== null
        }, function () {
            log("window " + main.width + " " + main.height)
            grab("startup", function () {
                clickOn(tourButton)
                waitFor("tour", function () {
                    loader = findTourLoader()
                    return loader && loader.item
                }, showStep)
            })
        })
    }

    // The message box of the main window (the exit question among others).
    // Waits for the question `which` ("exitWarning", "imageChanged" ...),
    // logs "asked <its text>" and the answer's name (before it is given: No
    // may end the program at once), answers with the button when one is
    // given, else leaves it to the test program's keys, and goes on once the
    // box is closed.
    function answerQuestion(which, button, answer, then) {
        waitFor(which + " question", function () {
            var box = messageBox()
            return box && box.visible && box._which === which
        }, function () {
            var box = messageBox()
            log("asked " + box.text)
            log(answer)
            if (button !== null)
                box.click(button)
            waitFor(which + " question answered", function () { return !box.visible }, then)
        })
    }

    function answerExitQuestion(button, answer, then) {
        answerQuestion("exitWarning", button, answer, then)
    }

    function messageBox() {
        for (var i = 0; i < main.data.length; ++i) {
            if (main.data[i] && main.data[i]._which !== undefined)
                return main.data[i]
        }
        return null
    }

    // The error box, or null. Its holder is a direct child of the main
    // window's root item (a search of the whole window would hold up every
    // tick).
    function errorBox() {
        var lists = [main.data]
        for (var item = main.contentItem; item; item = item.parent)
            lists.push(item.children)
        for (var l = 0; l < lists.length; ++l) {
            for (var i = 0; i < lists[l].length; ++i) {
                var holder = lists[l][i]
                if (holder && holder.objectName === "genericTextureBrowserErrorHandler")
                    return findChild(holder, "genericTextureBrowserErrorDialog")
            }
        }
        return null
    }

    // The button of that text inside an item, or null.
    function findButton(obj, text) {
        if (!obj)
            return null
        if (obj.text === text && obj.clicked !== undefined && obj.visible)
            return obj
        var list = obj.children
        for (var i = 0; list && i < list.length; ++i) {
            var found = findButton(list[i], text)
            if (found)
                return found
        }
        return null
    }

    // Reads the error box, grabs the screen part it covers and closes it with
    // a click on OK.
    function closeErrorBox(name, then) {
        waitFor("error box " + name, function () {
            var box = errorBox()
            return box && box.visible && findButton(box.contentItem, "OK")
        }, function () {
            var box = errorBox()
            log("error " + name + ": " + findChild(box, "genericTextureBrowserErrorDialogText").text)
            clickOn(findButton(box.contentItem, "OK"))
            // A click that reached the box before its window could take it
            // is repeated, as a person would.
            var ticks = 0
            waitFor("error closed " + name, function () {
                var shown = errorBox()
                if (shown && ++ticks % 20 === 0)
                    clickOn(findButton(shown.contentItem, "OK"))
                return shown === null
            }, function () {
                log("error closed " + name)
                then()
            })
        })
    }

    // An open that fails leaves the painting and its undo as they were.
    function openUnreadable(name, next) {
        log("open dialog " + name)
        main.globalActions.actOpenNew.trigger()
        closeErrorBox(name, function () {
            if (!entry.teffect.canUndo)
                return fail("undo lost after " + name)
            waitSettledThen("kept " + name, function () { grab("kept " + name, next) })
        })
    }

    function button(name) {
        var found = findShown(entry, name)
        if (!found)
            fail("no " + name)
        return found
    }

    function painted() {
        watchProgress(false)
        logViewRect()
        grab("painted", nextStep)
    }

    readonly property var standaloneSteps: [
        function () { closeWelcome(nextStep) },
        function () { waitSettledThen("example", function () { grab("example", nextStep) }) },
        function () {
            var exampleWidth = inputWidth()
            log("open dialog")
            watchProgress(true)
            main.globalActions.actOpenNew.trigger()
            waitSettledThen("painted", painted, function () { return inputWidth() !== exampleWidth })
        },
        function () {
            // Scrolls the panel until the brush-size slider shows. The wheel
            // turns over the panel's scroll bar: over the brush grid it would
            // scroll the grid.
            var slider = findChild(findChild(entry, "stroke_brush_size"), "slider")
            var scroll = slider ? scrollViewOf(slider) : null
            if (!scroll)
                return fail("no brush-size slider in a scroll view")
            if (!inside(slider, scroll.viewport))
                input("wheel " + screenPoint(scroll, scroll.width - 4, scroll.height / 2) + " 5")
            waitShownIn(scroll, slider, "slider shown", nextStep)
        },
        function () {
            var slider = findChild(findChild(entry, "stroke_brush_size"), "slider")
            var v = entry.teffect.stroke_brush_size
            var to = v > 0.5 ? 0.1 : 0.9
            log("brush size was " + v)
            var span = slider.maximumValue - slider.minimumValue
            var y = slider.height / 2
            input("drag " + screenPoint(slider, slider.width * (v - slider.minimumValue) / span, y) + " "
                  + screenPoint(slider, slider.width * (to - slider.minimumValue) / span, y))
            waitSettledThen("brushsize", function () {
                log("brush size now " + entry.teffect.stroke_brush_size)
                grab("brushsize", nextStep)
            }, function () {
                return !slider.pressed && Math.abs(entry.teffect.stroke_brush_size - v) > 0.2
                    && entry.teffect.canUndo
            })
            driver.brushSizeBefore = v
        },
        function () { openUnreadable("cut.jpg", nextStep) },
        function () { openUnreadable("cut-progressive.jpg", nextStep) },
        function () { openUnreadable("notes.jpg", nextStep) },
        function () {
            clickOn(button("undoButton"))
            waitSettledThen("undone", function () { grab("undone", nextStep) }, function () {
                return Math.abs(entry.teffect.stroke_brush_size - driver.brushSizeBefore) < 1e-4
            })
        },
        function () {
            var original = button("originalButton")
            clickOn(original)
            waitSettledThen("before", function () { grab("before", function () {
                clickOn(original)
                waitSettledThen("after", function () { grab("after", nextStep) },
                                function () { return !entry.actions.actPreviewBefore.checked })
            }) }, function () { return entry.actions.actPreviewBefore.checked })
        },
        // Apply saves in the standalone program.
        function () { save(button("applyButton"), "e2e.jpg", "tSaveJPegDialog", nextStep) },
        function () { save(entry.actions.actSaveAs, "e2e.tif", "tSaveTiffDialog", nextStep) },
        function () {
            log("exit")
            clickOn(button("cancelButton"))
            quitFallback.start()
        }
    ]

    readonly property var externalEditorSteps: [
        function () {
            if (TUtils.urlToFileName(TUtils.stringToUrl(tAppDelegate.fileName)) === "cut.jpg") {
                // The program ends by itself once the box is closed.
                closeErrorBox("cut.jpg", function () { quitFallback.start() })
                return
            }
            // The painting under the welcome box waits for it to close.
            closeWelcome(function () {
                watchProgress(true)
                nextStep()
            })
        },
        function () { waitSettledThen("painted", painted) },
        function () {
            // The result is saved over the photo and the program quits by itself.
            grab("apply", function () {
                log("apply")
                clickOn(button("applyButton"))
                quitFallback.start()
            })
        }
    ]

    // The path's last step: the program must end by itself from here.
    function awaitQuit() {
        quitFallback.start()
    }

    function nextStep() {
        var step = stepIndex++
        if (step < steps.length)
            steps[step]()
    }

    Timer {
        interval: driver.tickMs
        repeat: true
        running: true
        onTriggered: {
            if (!main) {
                if (creatingMain)
                    return
                creatingMain = true
                var component = Qt.createComponent("qrc:/main.qml")
                if (component.status !== Component.Ready)
                    return fail("main.qml: " + component.errorString())
                // The external editor paints the handed-over photo as it starts.
                if (steps === externalEditorSteps)
                    holdPreviews()
                main = component.createObject(null, {"holdSplash": holdsSplash})
                if (!main)
                    return fail("main.qml cannot be created")
                log("window")
                return
            }
            if (main.holdSplash) {
                if (TUtils.readString(splashMark).trim() === "seen") {
                    log("splash seen")
                    main.holdSplash = false
                } else if (++waitedTicks > driver.stepTimeoutTicks) {
                    fail("the splash was not seen")
                }
                return
            }
            if (!entry) {
                entry = findStart()
                if (entry) {
                    log("module")
                    nextStep()
                }
                return
            }
            if (!pending)
                return
            if (++waitedTicks > driver.stepTimeoutTicks)
                return fail("timeout in " + pending.name + (pending.ready && pending.ready.state ? " (" + pending.ready.state() + ")" : ""))
            quietTicks = settled() ? quietTicks + 1 : 0
            if (quietTicks >= (pending.idle ? driver.quietNeeded : 1)) {
                var action = pending.action
                pending = null
                action()
            }
        }
    }

    // Ends a run that would hang after its last step.
    Timer {
        id: quitFallback
        interval: 120000
        onTriggered: fail("the program did not quit")
    }
}
