import QtQuick 2.5
import QtQuick.Window 2.2
import QtQuick.Dialogs 1.2
import TBase 1.0
import ZnAppDelegate 1.0

// Test root that plays a person at the real main window: it opens
// "qrc:/main.qml" as its own window and walks the path of the editor mode.
// Standalone: close the welcome box, open a photo through the open dialog,
// watch it being painted, change the brush size, undo, compare before and
// after, Apply (which saves) as a JPEG, Save As a TIFF, exit. External
// editor: close the welcome box, watch the painting, Apply. The test program
// types the file names into the file dialogs.
//
// Each step leaves a window grab "<step>.png" in the user's picture folder
// and a line "e2e: <step>" in the log; the test program checks both.
Window {
    id: driver
    width: 64
    height: 64
    visible: true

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
    // Grabs of the frames drawn while the painting of the photo is under way.
    property int progressGrabs: 0
    property bool watchingProgress: false
    property bool progressGrabPending: false
    readonly property int progressGrabsMax: 60

    readonly property int tickMs: 100
    readonly property int quietNeeded: 15 // the effect idle this many ticks in a row counts as finished
    readonly property int stepTimeoutTicks: 1800

    function log(text) { console.log("e2e: " + text) }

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

    // A grab of every frame while the painting is under way; each grab draws
    // a frame of its own, so the next one follows at once.
    function grabProgress() {
        if (!watchingProgress || progressGrabPending || progressGrabs >= progressGrabsMax || !entry.teffect.isBusy)
            return
        progressGrabPending = true
        grab("painting-" + ++progressGrabs, function () { progressGrabPending = false })
    }

    function watchProgress(on) {
        watchingProgress = on
        if (on)
            main.frameSwapped.connect(grabProgress)
        else
            main.frameSwapped.disconnect(grabProgress)
    }

    // Runs the action once `ready` holds (when given) and the effect has
    // been idle for a while.
    function waitSettledThen(name, action, ready) {
        pending = {"name": name, "action": action, "ready": ready}
        quietTicks = 0
        waitedTicks = 0
    }

    function settled() {
        return !entry.teffect.isBusy && (!pending.ready || pending.ready())
    }

    function inputWidth() {
        return TUtils.tsmatSize(entry.teffect.input).width
    }

    // The after view's shown part in window coordinates: the view clipped by its frame.
    function logViewRect() {
        var view = findShown(entry, "procView")
        if (!view)
            return fail("no procView")
        var a = view.mapToItem(main.contentItem, 0, 0)
        var b = view.mapToItem(main.contentItem, view.width, view.height)
        var c = view.parent.mapToItem(main.contentItem, 0, 0)
        var d = view.parent.mapToItem(main.contentItem, view.parent.width, view.parent.height)
        var x0 = Math.max(Math.min(a.x, b.x), c.x), y0 = Math.max(Math.min(a.y, b.y), c.y)
        var x1 = Math.min(Math.max(a.x, b.x), d.x), y1 = Math.min(Math.max(a.y, b.y), d.y)
        log("view " + Math.round(x0) + " " + Math.round(y0) + " " + Math.round(x1 - x0) + " "
            + Math.round(y1 - y0) + " scale " + view.imageScale)
    }

    // A save action: the save dialog (the test types the name into it), then
    // the format's options dialog, confirmed as it stands, then the export.
    function save(action, fileName, optionsDialog, next) {
        var exporter = findChild(entry, "imageExport")
        if (!exporter)
            return fail("no imageExport")
        var handler = function (reqTag, isSuccess, msg) {
            exporter.procDone.disconnect(handler)
            if (!isSuccess)
                return fail("export " + fileName + " " + msg)
            log("exported " + fileName)
            next()
        }
        exporter.procDone.connect(handler)
        log("save dialog for " + fileName)
        action.trigger()
        var options = findChild(entry, optionsDialog)
        if (!options || !options.visible)
            return fail("no " + optionsDialog + " after the save dialog")
        log("options " + optionsDialog)
        options.click(StandardButton.Save)
        if (exporter.destUrl.toString() !== folder + "/" + fileName)
            fail("the save dialog gave " + exporter.destUrl)
    }

    function closeWelcome() {
        // The welcome box over the first image; a person closes it.
        grab("welcome", function () {
            var close = findShown(main.contentItem, "closeButton")
            if (!close)
                return fail("no welcome box")
            close.clicked()
            log("welcome closed")
            nextStep()
        })
    }

    function painted() {
        watchProgress(false)
        logViewRect()
        grab("painted", nextStep)
    }

    readonly property var standaloneSteps: [
        closeWelcome,
        function () { waitSettledThen("example", function () { grab("example", nextStep) }) },
        function () {
            var exampleWidth = inputWidth()
            log("open dialog")
            watchProgress(true)
            main.globalActions.actOpenNew.trigger()
            waitSettledThen("painted", painted, function () { return inputWidth() !== exampleWidth })
        },
        function () {
            var slider = findChild(entry, "stroke_brush_size")
            if (!slider)
                return fail("no stroke_brush_size")
            var v = entry.teffect["stroke_brush_size"]
            log("brush size was " + v)
            slider.updateValue(v > 0.5 ? 0.1 : 0.9)
            slider.undoPoint()
            waitSettledThen("brushsize", function () { grab("brushsize", nextStep) })
        },
        function () {
            entry.actions.actUndo.trigger()
            waitSettledThen("undone", function () { grab("undone", nextStep) })
        },
        function () {
            var preview = findChild(entry, "imagePreview")
            if (!preview)
                return fail("no imagePreview")
            preview.setShowAfter(false)
            waitSettledThen("before", function () { grab("before", function () {
                preview.setShowAfter(true)
                waitSettledThen("after", function () { grab("after", nextStep) })
            }) })
        },
        // Apply saves in the standalone program.
        function () { save(entry.actions.actApply, "e2e.jpg", "tSaveJPegDialog", nextStep) },
        function () { save(entry.actions.actSaveAs, "e2e.tif", "tSaveTiffDialog", nextStep) },
        function () {
            log("exit")
            main.globalActions.actExit.trigger()
            quitFallback.start()
        }
    ]

    readonly property var externalEditorSteps: [
        closeWelcome,
        function () {
            watchProgress(true)
            waitSettledThen("painted", painted)
        },
        function () {
            // The result is saved over the photo and the program quits by itself.
            grab("apply", function () {
                log("apply")
                entry.actions.actApply.trigger()
                quitFallback.start()
            })
        }
    ]

    function nextStep() {
        var steps = standalone ? standaloneSteps : externalEditorSteps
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
                main = component.createObject(null)
                if (!main)
                    return fail("main.qml cannot be created")
                log("window")
                return
            }
            if (!entry) {
                entry = findEntry(main.contentItem)
                if (entry) {
                    log("module")
                    nextStep()
                }
                return
            }
            if (!pending)
                return
            if (++waitedTicks > driver.stepTimeoutTicks)
                return fail("timeout in " + pending.name)
            quietTicks = settled() ? quietTicks + 1 : 0
            if (quietTicks >= driver.quietNeeded) {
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
