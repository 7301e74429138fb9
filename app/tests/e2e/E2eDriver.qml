import QtQuick 2.5
import QtQuick.Window 2.2
import ZnAppDelegate 1.0

// Test root that plays a person's path through the real main window: it
// opens "qrc:/main.qml" as its own window, waits for the painterly module and
// its painting, changes the brush size, undoes, compares before and after,
// exports a JPEG and a 16-bit TIFF beside the photo, then applies. Each step
// leaves a window grab "<step>.png" beside the photo and a line "e2e: <step>"
// in the log; the test program checks the files.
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
    property string folder: tAppDelegate.fileName.substring(0, tAppDelegate.fileName.lastIndexOf("/"))
    property int stepIndex: 0
    property int quietTicks: 0
    property int waitedTicks: 0
    property bool waiting: false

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

    function settled() {
        return entry && !entry.teffect.isBusy
    }

    // Runs the next step once the effect has been idle for a while.
    function waitSettledThen(name, action) {
        pending = {"name": name, "action": action}
        quietTicks = 0
        waitedTicks = 0
        waiting = true
    }
    property var pending: null

    function exportAs(fileName, map, next) {
        var exporter = findChild(entry, "imageExport")
        if (!exporter)
            return fail("no imageExport")
        var url = "file://" + folder + "/" + fileName
        map["FILE_URL"] = url
        var handler = function (reqTag, isSuccess, msg) {
            exporter.procDone.disconnect(handler)
            if (!isSuccess)
                return fail("export " + fileName + " " + msg)
            log("exported " + fileName)
            next()
        }
        exporter.procDone.connect(handler)
        exporter.destUrl = url
        exporter.metaData = map
        exporter.procOutput()
    }

    readonly property var steps: [
        function () { waitSettledThen("painted", function () { grab("painted", nextStep) }) },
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
        function () {
            // The full-size result the exports write.
            entry.teffect.procOutput()
            waitSettledThen("output", nextStep)
        },
        function () { exportAs("e2e.jpg", {"IMAGE_FORMAT": "JPEG", "JPEG_QUALITY": "Maximum"}, nextStep) },
        function () {
            exportAs("e2e.tif", {"IMAGE_FORMAT": "TIFF", "TIFF_BITDEPTH": 16, "TIFF_COMPRESSION": "NONE",
                                 "SAVE_ALPHA": "false"}, nextStep)
        },
        function () {
            grab("apply", function () {
                log("apply")
                entry.actions.actApply.trigger()
                quitFallback.start()
            })
        }
    ]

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
            if (!waiting)
                return
            if (++waitedTicks > driver.stepTimeoutTicks)
                return fail("timeout in " + pending.name)
            quietTicks = settled() ? quietTicks + 1 : 0
            if (quietTicks >= driver.quietNeeded) {
                waiting = false
                pending.action()
            }
        }
    }

    // The applied result is saved back over the photo and the program quits
    // by itself; this only ends a run that would hang.
    Timer {
        id: quitFallback
        interval: 120000
        onTriggered: fail("the program did not quit after Apply")
    }
}
