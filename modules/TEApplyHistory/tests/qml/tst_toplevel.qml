import QtQuick 2.5
import QtTest 1.2
import QtQuick.Dialogs 1.2
import TBase 1.0
import HistoryTest 1.0

// The top-level module in a window with a real image server: opening,
// applying, stepping through the history and saving, the actions per editor
// mode, the save options maps, the warnings' bookkeeping and the chooser.
Item {
    id: root
    width: 1200
    height: 800

    HistoryShell {
        id: shell
        anchors.fill: parent
    }

    TestCase {
        id: tc
        name: "TopLevelModule"
        when: windowShown && shell.server.isReady

        property var entry
        property var actions

        SignalSpy { id: openedSpy; signalName: "openImageSuccessful" }
        SignalSpy { id: openNewSpy; signalName: "triggered" }
        SignalSpy { id: exportSpy; signalName: "procDone" }
        SignalSpy { id: loadSpy; signalName: "loadModule" }
        SignalSpy { id: importSpy; signalName: "outputChanged" }

        function sizeOf(image) {
            return image ? TUtils.tsmatSize(image) : Qt.size(0, 0)
        }

        function waitForOutput(width, height) {
            tryVerify(function () {
                var s = sizeOf(entry.output)
                return s.width === width && s.height === height
            }, 20000, "output " + width + "x" + height)
        }

        function open(name) {
            actions.newProject(HistoryTestTools.freshPhotoUrl(name))
        }

        // Also when the current image has that size already.
        function openAndWait(name, width, height) {
            importSpy.clear()
            open(name)
            importSpy.wait(20000)
            waitForOutput(width, height)
        }

        // Confirms the options dialog that the save file name asked for.
        function save(name) {
            shell.appDelegate.nextSaveFileName = TUtils.urlToLocalFilePath(HistoryTestTools.tempUrl(name))
            actions.actSaveImage.trigger()
        }

        // The options box that the save of `name` shows, confirmed. A ".bmp"
        // goes through the JPEG box, and its export fails: the writer takes
        // no file of that kind.
        function confirmOptions(name) {
            (name.slice(-4) === ".png" ? actions.pngOptionsDialog : actions.jpegOptionsDialog).accepted()
        }

        function initTestCase() {
            entry = shell.loadTopLevel()
            verify(entry)
            actions = entry.mainActions
            openedSpy.target = actions
            openNewSpy.target = actions.actOpenNew
            exportSpy.target = actions.imExport
            loadSpy.target = entry
            importSpy.target = actions.imImport
        }

        function init() {
            shell.appDelegate.editorMode = 0
            shell.unloadModule()
            shell.messageDialog._which = ""
            shell.database.module_uid = "TEApplyHistory"
            openedSpy.clear()
            openNewSpy.clear()
            exportSpy.clear()
            loadSpy.clear()
        }

        function cleanup() {
            actions.fileDialog.close()
            shell.messageDialog.visible = false
            actions.jpegOptionsDialog.visible = false
            actions.tiffOptionsDialog.visible = false
            actions.pngOptionsDialog.visible = false
        }

        function test_a_openApplyStepSave() {
            var title = findChild(entry, "mainToolBar")
            verify(!actions.actPrevImage.enabled)
            verify(!actions.actNextImage.enabled)

            actions.actOpenNew.trigger()
            compare(actions.fileDialog.title, "Open an Image")
            verify(actions.fileDialog.selectExisting)
            compare(actions.fileDialog.nameFilters, ["Image files (*.jpg *.jpeg *.tif *.tiff *.png)"])
            actions.fileDialog.close()
            actions.openFileChosen(HistoryTestTools.freshPhotoUrl("coffee.png"), HistoryTestTools.tempFolderUrl())
            waitForOutput(600, 400)
            compare(openedSpy.count, 1)
            compare(shell.settings.openPath, HistoryTestTools.tempFolderUrl())
            compare(shell.fileName, "coffee.png")
            compare(title.imageText, "coffee.png")
            verify(!actions.actPrevImage.enabled)

            entry.pushImage(HistoryTestTools.photo("astronaut.png"), "applied")
            waitForOutput(512, 512)
            compare(title.imageText, "applied")
            verify(actions.actPrevImage.enabled)
            verify(!actions.actNextImage.enabled)

            actions.actPrevImage.trigger()
            waitForOutput(600, 400)
            compare(title.imageText, "coffee.png")
            verify(!actions.actPrevImage.enabled)
            verify(actions.actNextImage.enabled)

            actions.actNextImage.trigger()
            waitForOutput(512, 512)
            compare(title.imageText, "applied")

            // The save dialog proposes the opened file's name in the save folder.
            shell.settings.savePath = HistoryTestTools.tempUrl("last save folder")
            var url = HistoryTestTools.tempUrl("applied.png")
            save("applied.png")
            compare(shell.appDelegate.lastSaveDialog,
                    ["coffee.png", TUtils.urlToLocalFilePath(HistoryTestTools.tempUrl("last save folder")),
                     "JPEG Images (*.jpg *.jpeg);;TIFF Images (*.tif *.tiff);;PNG Images (*.png)", "Save Image"])
            verify(actions.pngOptionsDialog.visible)
            compare(shell.settings.savePath, HistoryTestTools.tempFolderUrl())
            compare(openedSpy.count, 1, "a save is no opened image")
            actions.pngOptionsDialog.accepted()
            exportSpy.wait(20000)
            verify(exportSpy.signalArguments[0][1], exportSpy.signalArguments[0][2])
            compare(HistoryTestTools.imageSize(url), Qt.size(512, 512))
        }

        // After an Apply, another file or the same one again: a new history
        // that starts over from the file, with nothing unsaved.
        function test_openingAgainStartsANewHistory_data() {
            return [
                {tag: "another file", again: "chelsea.png", width: 451, height: 300},
                {tag: "the same file", again: "", width: 600, height: 400},
            ]
        }

        function test_openingAgainStartsANewHistory(data) {
            var first = HistoryTestTools.freshPhotoUrl("coffee.png")
            actions.newProject(first)
            waitForOutput(600, 400)
            entry.pushImage(HistoryTestTools.photo("astronaut.png"), "applied")
            waitForOutput(512, 512)
            verify(actions.historyUnsaved)
            actions.newProject(data.again === "" ? first : HistoryTestTools.freshPhotoUrl(data.again))
            waitForOutput(data.width, data.height)
            compare(actions.imHistory.count, 1)
            verify(!actions.actPrevImage.enabled)
            compare(actions.imHistory.outputText, data.again === "" ? "coffee.png" : data.again)
            verify(!actions.historyUnsaved)
        }

        function test_hostImageEntersOnlyInFilterMode() {
            open("coffee.png")
            waitForOutput(600, 400)
            var before = actions.imHistory.count
            // In filter mode the image enters within the signal's handling.
            shell.psImageData.psImageLoaded(HistoryTestTools.photo("chelsea.png"))
            compare(actions.imHistory.count, before)

            shell.appDelegate.editorMode = 1
            shell.psImageData.psImageLoaded(HistoryTestTools.photo("chelsea.png"))
            waitForOutput(451, 300)
            compare(actions.imHistory.outputText, "Photoshop Image")
        }

        function test_editorModes_data() {
            return [
                {tag: "standalone", mode: 0},
                {tag: "host filter", mode: 1},
                {tag: "external editor", mode: 2},
            ]
        }

        function test_editorModes(data) {
            shell.appDelegate.editorMode = data.mode
            var standalone = data.mode === 0
            compare(actions.actNewProject.enabled, standalone)
            compare(actions.actOpenNew.enabled, standalone)
            compare(actions.actSaveImage.enabled, standalone)
            compare(actions.actExit.enabled, standalone)
            var always = [actions.actZoomIn, actions.actZoomOut, actions.actZoom100, actions.actZoomFit,
                          actions.actPanning, actions.actPreference]
            for (var i = 0; i < always.length; ++i)
                verify(always[i].enabled, always[i].text)

            var fileMenu = entry.mainMenu.menus[0]
            compare(fileMenu.items[0].enabled, standalone, "Open in the menu")
            compare(fileMenu.items[1].enabled, standalone, "Save in the menu")
            verify(entry.mainMenu.menus[2].items[0].enabled, "Fit in the menu")

            // With unsaved work the exit warns only in the standalone mode;
            // the disabled action does nothing at all.
            var module = shell.loadFakeModule()
            module.actions.unsaved = true
            var quits = shell.quitCalls
            actions.actExit.trigger()
            if (standalone) {
                compare(shell.messageDialog._which, "exitWarning")
                compare(shell.quitCalls, quits)
            } else {
                compare(shell.quitCalls, quits)
                actions.quitApp()
                compare(shell.quitCalls, quits + 1)
                compare(shell.messageDialog._which, "")
            }
        }

        function test_exitWithoutUnsavedWorkQuits() {
            openAndWait("coffee.png", 600, 400)
            var quits = shell.quitCalls
            actions.actExit.trigger()
            compare(shell.quitCalls, quits + 1)
            var module = shell.loadFakeModule()
            actions.actExit.trigger()
            compare(shell.quitCalls, quits + 2)
            compare(shell.messageDialog._which, "")
        }

        function test_zoom_data() {
            return [
                {tag: "in from 1.8", zoom: 1.8, act: "actZoomIn", expected: function (v) { return v.maxZoom }},
                {tag: "in from 1.0", zoom: 1.0, act: "actZoomIn", expected: function (v) { return 1.25 }},
                {tag: "out below the minimum", zoom: 0.3, act: "actZoomOut", expected: function (v) { return v.minZoom }},
                {tag: "out from 1.0", zoom: 1.0, act: "actZoomOut", expected: function (v) { return 0.8 }},
                {tag: "100% outside the limits", zoom: 3.0, act: "actZoom100", expected: function (v) { return 1 }},
                {tag: "fit", zoom: 1.7, act: "actZoomFit", expected: function (v) { return v.fitZoom }},
            ]
        }

        function test_zoom(data) {
            var view = actions.imPreview
            compare(view.minZoom, view.fitZoom * 0.25)
            view.zoom = data.zoom
            actions[data.act].trigger()
            fuzzyCompare(view.zoom, data.expected(view), 1e-9)
        }

        function test_panningFollowsTheAction() {
            var view = actions.imPreview
            actions.actPanning.trigger()
            verify(view.panningEnabled)
            actions.actPanning.trigger()
            verify(!view.panningEnabled)
        }

        function test_saveOptionsMaps_data() {
            var jpeg = {"IMAGE_FORMAT": "JPEG", "COLOR_SPACE": "Default", "JPEG_FORMAT": "Optimized",
                        "JPEG_QUALITY": "Maximum"}
            return [
                {tag: "jpg", name: "a.jpg", dialog: "jpegOptionsDialog", map: jpeg},
                {tag: "upper-case JPEG", name: "b.JPEG", dialog: "jpegOptionsDialog", map: jpeg},
                {tag: "Tif", name: "c.Tif", dialog: "tiffOptionsDialog",
                 map: {"IMAGE_FORMAT": "TIFF", "COLOR_SPACE": "DEFAULT", "SAVE_ALPHA": "true",
                       "TIFF_BITDEPTH": "16 bits", "TIFF_COMPRESSION": "NONE"}},
                {tag: "png untouched", name: "d.png", dialog: "pngOptionsDialog",
                 map: {"IMAGE_FORMAT": "PNG", "COLOR_SPACE": "sRGB IEC61966-2.1", "PNG_BITDEPTH": "16 bits",
                       "PNG_COMPRESSION": "DEFAULT", "PNG_INTERLACE": "NONE"}},
                {tag: "jpe", name: "e.jpe", dialog: "jpegOptionsDialog", map: null},
                {tag: "no extension", name: "noext", dialog: "jpegOptionsDialog", map: null},
            ]
        }

        function test_saveOptionsMaps(data) {
            open("coffee.png")
            waitForOutput(600, 400)
            save(data.name)
            verify(actions[data.dialog].visible)
            actions[data.dialog].accepted()
            var expected = {}
            if (data.map) {
                for (var key in data.map)
                    expected[key] = data.map[key]
                expected["FILE_URL"] = HistoryTestTools.tempUrl(data.name).toString()
            }
            compare(actions.imExport.metaData, expected)
            compare(actions.imExport.destUrl, HistoryTestTools.tempUrl(data.name).toString())
            exportSpy.wait(20000)
        }

        // What the history cannot keep on the disk is told on screen.
        function test_historyTroubleIsTold_data() {
            return [
                {tag: "a step lost", lost: ["applied"], text: "The image of the Undo step \"applied\" was removed or damaged on the disk while the program ran: that step is lost.",
                 informative: "The other steps are kept."},
                {tag: "steps lost", lost: ["coffee.png", "applied"], text: "The images of 2 Undo steps (coffee.png, applied) were removed or damaged on the disk while the program ran: those steps are lost.",
                 informative: "The other steps are kept."},
                {tag: "a step lost among alike", lost: ["applied"], places: [3], text: "The image of one Undo step (the 3rd step) was removed or damaged on the disk while the program ran: that step is lost.",
                 informative: "The other steps are kept."},
                {tag: "steps lost among alike", lost: ["applied", "applied", "applied", "applied", "applied", "applied", "applied", "applied"],
                 places: [1, 2, 11, 12, 13, 21, 22, 103],
                 text: "The images of 8 Undo steps (the 1st step, the 2nd step, the 11th step, the 12th step, the 13th step, the 21st step, the 22nd step, the 103rd step) were removed or damaged on the disk while the program ran: those steps are lost.",
                 informative: "The other steps are kept."},
                {tag: "disk full", diskFull: true, text: "The disk is full: further Undo steps are kept in memory.",
                 informative: "Each further step takes the memory of a whole image until the program is closed."},
                {tag: "not writable", diskFull: false, text: "The disk cannot be written: further Undo steps are kept in memory.",
                 informative: "Each further step takes the memory of a whole image until the program is closed."},
            ]
        }

        function test_historyTroubleIsTold(data) {
            if (data.lost)
                actions.imHistory.entriesLost(data.lost, data.places || [])
            else
                actions.imHistory.cacheUnwritable(data.diskFull)
            verify(shell.messageDialog.visible)
            compare(shell.messageDialog.text, data.text)
            compare(shell.messageDialog.informativeText, data.informative)
        }

        // The loaded module counts as saved only after the export succeeded,
        // in the state it had when the export started.
        function test_moduleStateMarkedOnlyAfterASuccessfulExport() {
            var module = shell.loadFakeModule()
            open("coffee.png")
            waitForOutput(600, 400)
            // A folder that does not exist is refused before any export.
            save("missing-folder/refused.png")
            actions.pngOptionsDialog.accepted()
            compare(actions.savingFileName, "", "no save runs")
            compare(shell.messageDialog._which, "cannotSaveFile")
            verify(shell.messageDialog.visible)
            verify(shell.messageDialog.text.endsWith(": The folder does not exist."), shell.messageDialog.text)
            shell.messageDialog.visible = false
            shell.messageDialog._which = ""
            nextTurn()
            compare(exportSpy.count, 0, "refused before the export")

            save("failed.bmp")
            confirmOptions("failed.bmp")
            exportSpy.wait(20000)
            verify(!exportSpy.signalArguments[0][1])
            compare(module.actions.marked, [])
            // The person is told why.
            compare(shell.messageDialog._which, "cannotSaveFile")
            verify(shell.messageDialog.visible)
            verify(shell.messageDialog.text.endsWith(": The file name does not end in .jpg, .tif or .png."),
                   shell.messageDialog.text)
            shell.messageDialog.visible = false
            shell.messageDialog._which = ""

            save("saved.png")
            actions.pngOptionsDialog.accepted()
            compare(actions.savingFileName, "saved.png", "the save is named from its start")
            // A change made while the export runs is not what it writes.
            module.actions.step = 2
            compare(module.actions.marked, [], "not before the export ends")
            exportSpy.wait(20000)
            verify(exportSpy.signalArguments[1][1])
            compare(module.actions.marked, [1])

            // Two saves on their way at once both count, each with its own state.
            save("again1.png")
            actions.pngOptionsDialog.accepted()
            module.actions.step = 3
            save("again2.png")
            actions.pngOptionsDialog.accepted()
            module.actions.step = 4
            tryCompare(module.actions, "marked", [1, 2, 3], 20000)
        }

        // Once the calls Qt.callLater queued before have run.
        function nextTurn() {
            var turned = false
            Qt.callLater(function () { turned = true })
            tryVerify(function () { return turned })
        }

        // A way out taken while the loaded screen's own save runs asks
        // nothing and waits: after a success it is taken again (and asks
        // about a change made meanwhile), after a failure it is dropped.
        function test_wayOutDuringTheScreensSaveWaitsForIt_data() {
            return [
                { tag: "exit, saved", way: "exit", ok: true, quits: 1 },
                { tag: "exit, failed", way: "exit", ok: false },
                { tag: "exit, saved, changed meanwhile", way: "exit", ok: true, changed: true, asks: "exitWarning" },
                { tag: "quit, saved", way: "quit", ok: true, quits: 1 },
                { tag: "open, saved", way: "open", ok: true, opens: 1 },
                { tag: "open, failed", way: "open", ok: false },
                { tag: "open, saved, changed meanwhile", way: "open", ok: true, changed: true, asks: "imageChanged" },
                { tag: "dropped photo, saved", way: "project", ok: true, imports: true },
                { tag: "dropped photo, saved, changed meanwhile", way: "project", ok: true, changed: true,
                  asks: "dragDropImageChanged" },
                { tag: "dropped photo, failed", way: "project", ok: false }
            ]
        }

        function test_wayOutDuringTheScreensSaveWaitsForIt(data) {
            var ways = {
                "exit": function () { actions.actExit.trigger() },
                "quit": function () { actions.quitApp() },
                "open": function () { actions.actNewProject.trigger() },
                "project": function () { actions.newProject(HistoryTestTools.freshPhotoUrl("chelsea.png")) }
            }
            var module = shell.loadFakeModule()
            var quits = shell.quitCalls
            var source = actions.imImport.srcUrl
            // The change being saved counts as saved only once the save succeeded.
            module.actions.unsaved = true
            module.actions.saveRunning = true
            ways[data.way]()
            module.actions.unsaved = !data.ok || !!data.changed
            module.actions.saveRunning = false
            compare(shell.quitCalls, quits, "nothing before the save's end")
            compare(openNewSpy.count, 0)
            compare(shell.messageDialog._which, "")
            compare(actions.imImport.srcUrl, source)

            module.actions.saveEnded(data.ok)
            nextTurn()
            compare(shell.quitCalls, quits + (data.quits || 0))
            compare(openNewSpy.count, data.opens || 0)
            compare(shell.messageDialog._which, data.asks || "")
            compare(actions.imImport.srcUrl === source, !data.imports)
            if (data.imports)
                waitForOutput(451, 300)
        }

        // Leaving while Save Image writes waits for the export in the same way.
        function test_exitDuringSaveImageWaitsForIt_data() {
            return [
                { tag: "saved", file: "waited.png", ok: true, quits: 1 },
                { tag: "failed", file: "waited.bmp", ok: false, quits: 0 }
            ]
        }

        function test_exitDuringSaveImageWaitsForIt(data) {
            openAndWait("coffee.png", 600, 400)
            var quits = shell.quitCalls
            save(data.file)
            confirmOptions(data.file)
            actions.actExit.trigger()
            compare(shell.quitCalls, quits, "not while the export writes")
            exportSpy.wait(20000)
            compare(exportSpy.signalArguments[0][1], data.ok)
            nextTurn()
            compare(shell.quitCalls, quits + data.quits)
            compare(shell.messageDialog._which, data.ok ? "" : "cannotSaveFile")
        }

        // An editor's save is synchronous and holds the person's input back:
        // a way out taken meanwhile (a window close) waits for it; the input
        // that arrives after a failure, with its box up, is dropped too.
        function test_editorSaveHoldsTheWayOut_data() {
            return [
                { tag: "saved", ok: true, quits: 1 },
                { tag: "failed", ok: false, quits: 0 }
            ]
        }

        function test_editorSaveHoldsTheWayOut(data) {
            var editor = shell.loadFakeModule("FakeEditor.qml").editorActions
            var quits = shell.quitCalls
            editor.saveRunning = true
            actions.actExit.trigger()
            verify(actions.wayOutHeld, "the window says the program is saving")
            compare(shell.quitCalls, quits)
            editor.saveRunning = false
            if (!data.ok)
                shell.messageDialog.cannotSaveFile("The disk is full.")
            editor.saveEnded(data.ok)
            nextTurn()
            verify(!actions.wayOutHeld)
            compare(shell.quitCalls, quits + data.quits)
            if (data.ok)
                return
            actions.quitApp()
            compare(shell.quitCalls, quits, "held-back input meets the failure's box")
            compare(shell.messageDialog._which, "cannotSaveFile")
            shell.messageDialog.visible = false
            actions.quitApp()
            compare(shell.quitCalls, quits + 1, "once the box is closed the way out is taken")
        }

        // While a failed save's box is up every way out is dropped, and
        // nothing is asked over the box.
        function test_failureBoxDropsEveryWayOut_data() {
            return [
                { tag: "exit", way: function () { actions.actExit.trigger() } },
                { tag: "quit", way: function () { actions.quitApp() } },
                { tag: "open", way: function () { actions.actNewProject.trigger() } },
                { tag: "dropped photo", way: function () { actions.newProject(HistoryTestTools.freshPhotoUrl("chelsea.png")) } }
            ]
        }

        function test_failureBoxDropsEveryWayOut(data) {
            openAndWait("coffee.png", 600, 400)
            var source = actions.imImport.srcUrl
            var quits = shell.quitCalls
            save("dropped.bmp")
            confirmOptions("dropped.bmp")
            exportSpy.wait(20000)
            verify(shell.messageDialog.visible)
            data.way()
            nextTurn()
            compare(shell.quitCalls, quits)
            compare(openNewSpy.count, 0)
            compare(actions.imImport.srcUrl, source)
            compare(shell.messageDialog._which, "cannotSaveFile")
            verify(shell.messageDialog.visible)
        }

        // A save that outlasts the bound is not called failed: the way out is
        // let go with a box that says the save goes on, a late success still
        // counts, and a way out taken meanwhile waits for it again.
        function test_saveOutlastingTheBoundGoesOn() {
            openAndWait("coffee.png", 600, 400)
            entry.pushImage(HistoryTestTools.photo("astronaut.png"), "applied")
            waitForOutput(512, 512)
            var module = shell.loadFakeModule()
            var quits = shell.quitCalls
            var watch = findChild(actions, "saveReportWatch")
            watch.interval = 300
            module.actions.saveRunning = true
            actions.actExit.trigger()
            verify(actions.wayOutHeld)
            tryVerify(function () { return !actions.wayOutHeld }, 5000)
            watch.interval = 120000
            verify(actions.saveRunning(), "the save still runs")
            compare(shell.quitCalls, quits, "the way out was let go, not taken")
            compare(shell.messageDialog._which, "saveStillRunning")
            compare(shell.messageDialog.text, "The save is still running.")
            verify(shell.messageDialog.informativeText.indexOf("The save did not end within 1 s.") === 0,
                   shell.messageDialog.informativeText)
            shell.messageDialog.visible = false
            actions.actExit.trigger()
            verify(actions.wayOutHeld, "the next way out waits for the save again")
            compare(shell.quitCalls, quits)
            module.actions.saveRunning = false
            module.actions.saveEnded(true)
            verify(!actions.historyUnsaved, "the late success counts as saved")
            tryCompare(shell, "quitCalls", quits + 1)
            verify(!actions.wayOutHeld)
        }

        // Two Save Image in a row write both files; each report ends its own
        // save, and the last one marks the result saved.
        function test_twoSavesInARowWriteBothFiles() {
            openAndWait("coffee.png", 600, 400)
            entry.pushImage(HistoryTestTools.photo("astronaut.png"), "applied")
            waitForOutput(512, 512)
            verify(actions.historyUnsaved)
            var names = ["row-first.png", "row-second.jpg"]
            exportSpy.clear()
            save(names[0])
            actions.pngOptionsDialog.accepted()
            save(names[1])
            actions.jpegOptionsDialog.accepted()
            verify(actions.saveRunning())
            tryCompare(exportSpy, "count", 2, 40000)
            var tokens = [exportSpy.signalArguments[0][0], exportSpy.signalArguments[1][0]]
            verify(tokens[0] !== "" && tokens[0] !== tokens[1], "each save reports with its own token")
            for (var i = 0; i < 2; ++i) {
                verify(exportSpy.signalArguments[i][1], exportSpy.signalArguments[i][2])
                compare(HistoryTestTools.imageSize(HistoryTestTools.tempUrl(names[i])), Qt.size(512, 512), names[i])
            }
            verify(!actions.saveRunning())
            verify(!actions.historyUnsaved)
        }

        // After an Apply, the loaded module's own successful save writes the
        // applied result under the module's work: leaving asks nothing more.
        function test_moduleSaveCountsForTheAppliedResult_data() {
            return [
                { tag: "saved", ok: true, unsaved: false },
                { tag: "failed", ok: false, unsaved: true }
            ]
        }

        function test_moduleSaveCountsForTheAppliedResult(data) {
            openAndWait("coffee.png", 600, 400)
            entry.pushImage(HistoryTestTools.photo("astronaut.png"), "applied")
            waitForOutput(512, 512)
            var module = shell.loadFakeModule()
            verify(actions.historyUnsaved)
            module.actions.saveRunning = true
            module.actions.saveRunning = false
            module.actions.saveEnded(data.ok)
            compare(actions.historyUnsaved, data.unsaved)
            var quits = shell.quitCalls
            actions.quitApp()
            compare(shell.messageDialog._which, data.unsaved ? "exitWarning" : "")
            compare(shell.quitCalls, quits + (data.unsaved ? 0 : 1))
        }

        function test_openRequestAsksFirstWithUnsavedWork() {
            actions.actNewProject.trigger()
            compare(openNewSpy.count, 1)
            actions.fileDialog.close()

            var module = shell.loadFakeModule()
            module.actions.unsaved = true
            actions.actNewProject.trigger()
            compare(shell.messageDialog._which, "imageChanged")
            compare(openNewSpy.count, 1)
        }

        // A drop or an editor's recent file over applied steps asks as the
        // open does, the loaded editor's own change included; with nothing
        // unsaved it opens at once.
        function test_openAskingAsksOverUnsavedWork_data() {
            return [
                {tag: "applied steps", steps: true, editorChange: false, asks: true},
                {tag: "the editor's change", steps: false, editorChange: true, asks: true},
                {tag: "nothing unsaved", steps: false, editorChange: false, asks: false},
            ]
        }

        function test_openAskingAsksOverUnsavedWork(data) {
            openAndWait("coffee.png", 600, 400)
            if (data.steps) {
                entry.pushImage(HistoryTestTools.photo("astronaut.png"), "applied")
                waitForOutput(512, 512)
            }
            var editor = shell.loadFakeModule("FakeEditor.qml").editorActions
            compare(actions.loadedEditorActions, editor)
            editor.unsaved = data.editorChange
            importSpy.clear()
            var source = actions.imImport.srcUrl
            var url = HistoryTestTools.freshPhotoUrl("chelsea.png")
            actions.openAsking(url)
            compare(shell.messageDialog._which, data.asks ? "dragDropImageChanged" : "")
            if (data.asks) {
                compare(String(shell.messageDialog.dragDropFileUrl), String(url))
                // An open sets the import's source at once.
                compare(actions.imImport.srcUrl, source, "the photo stays until answered")
                compare(importSpy.count, 0)
                shell.messageDialog.click(StandardButton.Cancel)
                compare(actions.historyUnsaved, data.steps, "Cancel keeps the steps")
                compare(actions.wantsSave(), true, "Exit still asks")
                editor.unsaved = false
                shell.unloadModule()
                actions.newProject(url) // the next test starts from a saved photo
            }
            waitForOutput(451, 300)
            verify(!actions.historyUnsaved)
        }

        function test_newProjectMarksTheModuleOpened() {
            var module = shell.loadFakeModule()
            open("chelsea.png")
            waitForOutput(451, 300)
            tryCompare(module.actions, "markedOpened", 1)
            compare(shell.fileName, "chelsea.png")
        }

        function test_unreadableFileIsShownAndChangesNothing_data() {
            return [
                {tag: "cut-off JPEG", url: HistoryTestTools.unreadableUrl("rocket.jpg"),
                 text: 'Cannot open "rocket.jpg": the file is damaged or incomplete.'},
                {tag: "text named .jpg", url: HistoryTestTools.unreadableUrl("notes.jpg"),
                 text: 'Cannot open "notes.jpg": it is not an image file the program can read.'},
                {tag: "vanished file", url: HistoryTestTools.tempUrl("gone away.png"),
                 text: 'Cannot open "gone away.png": the file does not exist.'},
                {tag: "wrong scheme", url: "http://localhost/photo.jpg",
                 text: 'Cannot open "photo.jpg": it is not a file on this computer.'},
            ]
        }

        function test_unreadableFileIsShownAndChangesNothing(data) {
            var module = shell.loadFakeModule()
            importSpy.clear()
            open("coffee.png")
            importSpy.wait(20000)
            waitForOutput(600, 400)
            entry.pushImage(HistoryTestTools.photo("chelsea.png"), "applied")
            waitForOutput(451, 300)
            var opened = module.actions.markedOpened
            var history = actions.imHistory
            var count = history.count
            var dialogs = shell.objectCreator.opened
            var told = openedSpy.count

            actions.openFileChosen(data.url, HistoryTestTools.tempFolderUrl())
            tryCompare(shell.objectCreator, "opened", dialogs + 1, 20000)
            compare(shell.objectCreator.lastUrl, "qrc:///TControls/TErrorDialog.qml")
            compare(shell.objectCreator.lastCreated.text, data.text)
            compare(history.count, count)
            verify(history.canBackward)
            compare(sizeOf(entry.output), Qt.size(451, 300))
            compare(module.actions.markedOpened, opened)
            compare(shell.fileName, "coffee.png")
            compare(openedSpy.count, told, "the mask stays")
        }

        // The photo opens as sRGB and the box says its profile was left out.
        function test_damagedProfileOpensWithANotice() {
            var module = shell.loadFakeModule()
            open("coffee.png")
            waitForOutput(600, 400)
            var dialogs = shell.objectCreator.opened
            actions.newProject(HistoryTestTools.damagedProfileUrl("rocket.jpg"))
            waitForOutput(640, 427)
            tryCompare(shell.messageDialog, "_which", "openedWithNotice", 20000)
            verify(shell.messageDialog.visible)
            compare(shell.messageDialog.text,
                    "The photo's colour profile is damaged and was left out; the photo opens as sRGB.")
            compare(shell.objectCreator.opened, dialogs, "no error box")
            compare(shell.fileName, "rocket.jpg")
            compare(actions.imHistory.count, 1)
            tryCompare(module.actions, "markedOpened", 2)
        }

        // A confirmed save continues the interrupted request once, then the
        // reason is gone; Cancel forgets it at once.
        function test_warningReasonIsAnsweredOnce() {
            shell.loadFakeModule()
            open("coffee.png")
            waitForOutput(600, 400)
            shell.messageDialog._which = "imageChanged"
            save("first.png")
            actions.pngOptionsDialog.accepted()
            compare(openNewSpy.count, 0, "not before the save has succeeded")
            exportSpy.wait(20000)
            compare(openNewSpy.count, 1)
            compare(shell.messageDialog._which, "")
            actions.fileDialog.close()
            save("second.png")
            actions.pngOptionsDialog.accepted()
            exportSpy.wait(20000)
            compare(openNewSpy.count, 1)

            shell.messageDialog._which = "dragDropImageChanged"
            shell.messageDialog.dragDropFileUrl = HistoryTestTools.freshPhotoUrl("chelsea.png")
            save("third.png")
            actions.pngOptionsDialog.accepted()
            waitForOutput(451, 300)
            compare(shell.messageDialog._which, "")

            shell.messageDialog._which = "imageChanged"
            shell.messageDialog.rejected()
            compare(shell.messageDialog._which, "")
            tryVerify(function () { return exportSpy.count === 3 }, 20000)
        }

        // Whether the work counts as unsaved after each step, in this order:
        // the entry the last successful Save Image wrote, or else the opened
        // image, is the saved one.
        function test_unsavedRule() {
            var history = actions.imHistory
            var applyAstronaut = function () {
                entry.pushImage(HistoryTestTools.photo("astronaut.png"), "applied")
                waitForOutput(512, 512)
            }
            var steps = [
                {step: "open", unsaved: false, act: function () { openAndWait("coffee.png", 600, 400) }},
                {step: "apply", unsaved: true, act: applyAstronaut},
                {step: "undo back to the opened image, never saved", unsaved: false,
                 act: function () { actions.actPrevImage.trigger() }},
                {step: "redo of the applied entry", unsaved: true, act: function () { actions.actNextImage.trigger() }},
                {step: "undo again", unsaved: false, act: function () { actions.actPrevImage.trigger() }},
                {step: "save after the undo", unsaved: false, act: function () {
                    save("rule-opened.png")
                    actions.pngOptionsDialog.accepted()
                    exportSpy.wait(20000)
                    verify(exportSpy.signalArguments[0][1])
                }},
                {step: "apply after the undo: its entry takes the undone one's place", unsaved: true,
                 act: applyAstronaut},
                {step: "save", unsaved: false, act: function () {
                    save("rule-applied.png")
                    actions.pngOptionsDialog.accepted()
                    verify(actions.historyUnsaved, "not before the export ends")
                    exportSpy.wait(20000)
                    verify(exportSpy.signalArguments[1][1])
                }},
                {step: "undo past the saved entry", unsaved: true, act: function () { actions.actPrevImage.trigger() }},
                {step: "redo", unsaved: false, act: function () { actions.actNextImage.trigger() }},
                {step: "apply again", unsaved: true, act: function () {
                    entry.pushImage(HistoryTestTools.photo("chelsea.png"), "applied")
                    waitForOutput(451, 300)
                }},
                {step: "failed save", unsaved: true, act: function () {
                    save("rule.bmp")
                    confirmOptions("rule.bmp")
                    exportSpy.wait(20000)
                    verify(!exportSpy.signalArguments[2][1])
                    shell.messageDialog.visible = false
                }},
                {step: "save, then undo before it ends", unsaved: true, act: function () {
                    save("rule-chelsea.png")
                    actions.pngOptionsDialog.accepted()
                    actions.actPrevImage.trigger()
                    exportSpy.wait(20000)
                    verify(exportSpy.signalArguments[3][1])
                }},
                {step: "redo to the entry that export wrote", unsaved: false,
                 act: function () { actions.actNextImage.trigger() }},
                {step: "open another", unsaved: false, act: function () {
                    openAndWait("coffee.png", 600, 400)
                    compare(history.count, 1)
                }},
            ]
            for (var i = 0; i < steps.length; ++i) {
                steps[i].act()
                compare(actions.historyUnsaved, steps[i].unsaved, steps[i].step)
            }
        }

        // Unsaved applied work, nothing unsaved in the loaded screen: every
        // way out asks, and Yes leaves only after Save Image succeeded.
        function test_exitQuestionOverTheAppliedResult_data() {
            return [
                {tag: "Yes, saved", answer: "yes", file: "exit-saved.png", quits: 1, unsaved: false},
                {tag: "Yes, the destination refused", answer: "yes", file: "missing-folder/exit.png", refused: true,
                 quits: 0, unsaved: true},
                {tag: "Yes, the save dialog cancelled", answer: "yes", file: "", quits: 0, unsaved: true},
                {tag: "Yes, the options cancelled", answer: "yes", file: "exit-cancelled.png", cancelOptions: true,
                 quits: 0, unsaved: true},
                {tag: "Cancel", answer: "cancel", quits: 0, unsaved: true},
            ]
        }

        function test_exitQuestionOverTheAppliedResult(data) {
            openAndWait("coffee.png", 600, 400)
            entry.pushImage(HistoryTestTools.photo("astronaut.png"), "applied")
            waitForOutput(512, 512)
            var dialog = shell.messageDialog
            var quits = shell.quitCalls
            actions.actExit.trigger()
            compare(dialog._which, "exitWarning")
            verify(dialog.visible)
            compare(shell.quitCalls, quits)
            if (data.answer === "cancel") {
                dialog.click(StandardButton.Cancel)
            } else {
                shell.appDelegate.nextSaveFileName = data.file === ""
                        ? "" : TUtils.urlToLocalFilePath(HistoryTestTools.tempUrl(data.file))
                dialog.click(StandardButton.Yes)
                if (data.file !== "") {
                    verify(actions.pngOptionsDialog.visible)
                    if (data.cancelOptions) {
                        actions.pngOptionsDialog.rejected()
                    } else {
                        actions.pngOptionsDialog.accepted()
                        compare(shell.quitCalls, quits, "not before the export ends")
                        if (!data.refused)
                            exportSpy.wait(20000)
                    }
                }
            }
            compare(shell.quitCalls, quits + data.quits)
            compare(actions.historyUnsaved, data.unsaved)
            dialog.visible = false
            // Still open: a later save does not leave, and the question is
            // asked once more.
            if (data.quits === 0) {
                compare(dialog._exitAfterSave, false)
                actions.quitApp()
                compare(dialog._which, "exitWarning")
                dialog.click(StandardButton.Cancel)
                compare(shell.quitCalls, quits)
            }
        }

        // Who saves on Yes: the loaded screen for its own change, else Save
        // Image; an open asks the same way and follows the successful save.
        function test_yesSavesWhereTheChangeIs_data() {
            return [
                {tag: "chooser", screen: "", own: false},
                {tag: "frame module without a change", screen: "FakeModule.qml", own: false},
                {tag: "frame module with its change", screen: "FakeModule.qml", own: true},
                {tag: "editor without a change", screen: "FakeEditor.qml", own: false},
                {tag: "editor with its change", screen: "FakeEditor.qml", own: true},
            ]
        }

        function test_yesSavesWhereTheChangeIs(data) {
            openAndWait("coffee.png", 600, 400)
            entry.pushImage(HistoryTestTools.photo("astronaut.png"), "applied")
            waitForOutput(512, 512)
            var screen = data.screen === "" ? null : shell.loadFakeModule(data.screen)
            var ownActions = screen ? (screen.actions || screen.editorActions) : null
            var ownSave = ownActions ? (ownActions.actSaveAs || ownActions.actSaveImage) : null
            if (ownActions)
                ownActions.unsaved = data.own
            var ownSpy = Qt.createQmlObject("import QtTest 1.1; SignalSpy { signalName: 'triggered' }", tc)
            ownSpy.target = ownSave
            shell.appDelegate.nextSaveFileName = TUtils.urlToLocalFilePath(HistoryTestTools.tempUrl("asked.png"))
            actions.actNewProject.trigger()
            compare(shell.messageDialog._which, "imageChanged")
            compare(openNewSpy.count, 0)
            shell.messageDialog.click(StandardButton.Yes)
            if (data.own) {
                compare(ownSpy.count, 1)
                verify(!actions.pngOptionsDialog.visible, "the top-level save stays closed")
            } else {
                if (ownSave)
                    compare(ownSpy.count, 0)
                verify(actions.pngOptionsDialog.visible)
                actions.pngOptionsDialog.accepted()
                exportSpy.wait(20000)
                compare(openNewSpy.count, 1, "the open follows the save")
                verify(!actions.historyUnsaved)
            }
            ownSpy.destroy()
        }

        // No to the exit question drops the loaded screen's own change; applied
        // steps still unsaved are asked about once more before the program
        // ends, and Yes then writes them through Save Image.
        function test_noToTheScreensChangeAsksAboutTheAppliedSteps_data() {
            return [
                {tag: "module, steps saved", screen: "FakeModule.qml", own: true, applied: false, second: ""},
                {tag: "module, steps unsaved, No", screen: "FakeModule.qml", own: true, applied: true, second: "no"},
                {tag: "module, steps unsaved, Cancel", screen: "FakeModule.qml", own: true, applied: true,
                 second: "cancel"},
                {tag: "module, steps unsaved, Yes", screen: "FakeModule.qml", own: true, applied: true, second: "yes"},
                {tag: "editor, steps unsaved, No", screen: "FakeEditor.qml", own: true, applied: true, second: "no"},
                {tag: "chooser, steps unsaved", screen: "", own: false, applied: true, second: ""},
                {tag: "module unchanged, steps unsaved", screen: "FakeModule.qml", own: false, applied: true,
                 second: ""},
            ]
        }

        function test_noToTheScreensChangeAsksAboutTheAppliedSteps(data) {
            openAndWait("coffee.png", 600, 400)
            if (data.applied) {
                entry.pushImage(HistoryTestTools.photo("astronaut.png"), "applied")
                waitForOutput(512, 512)
            }
            var screen = data.screen === "" ? null : shell.loadFakeModule(data.screen)
            var ownActions = screen ? (screen.actions || screen.editorActions) : null
            if (ownActions)
                ownActions.unsaved = data.own
            var ownSpy = Qt.createQmlObject("import QtTest 1.1; SignalSpy { signalName: 'triggered' }", tc)
            ownSpy.target = ownActions ? (ownActions.actSaveAs || ownActions.actSaveImage) : null
            var dialog = shell.messageDialog
            var quits = shell.quitCalls
            actions.actExit.trigger()
            compare(dialog._which, "exitWarning")
            dialog.click(StandardButton.No)
            if (data.second === "") {
                compare(shell.quitCalls, quits + 1, "nothing more to ask")
            } else {
                compare(shell.quitCalls, quits, "the applied steps are asked about")
                compare(dialog._which, "exitWarning")
                tryVerify(function () { return dialog.visible }, 5000, "asked anew")
            }
            if (data.second === "no") {
                dialog.click(StandardButton.No)
                compare(shell.quitCalls, quits + 1)
            } else if (data.second === "cancel") {
                dialog.click(StandardButton.Cancel)
                compare(shell.quitCalls, quits)
                // The screen's change counts again: the next way out asks about it first.
                shell.appDelegate.nextSaveFileName = ""
                actions.quitApp()
                compare(dialog._which, "exitWarning")
                dialog.click(StandardButton.Yes)
                compare(ownSpy.count, 1, "the screen's own save")
                compare(shell.quitCalls, quits)
            } else if (data.second === "yes") {
                shell.appDelegate.nextSaveFileName = TUtils.urlToLocalFilePath(HistoryTestTools.tempUrl("steps.png"))
                dialog.click(StandardButton.Yes)
                verify(actions.pngOptionsDialog.visible, "Save Image writes the applied steps")
                actions.pngOptionsDialog.accepted()
                exportSpy.wait(20000)
                compare(shell.quitCalls, quits + 1, "and the program ends")
            }
            compare(ownSpy.count, data.second === "cancel" ? 1 : 0, "the screen's own save only when asked anew")
            dialog.visible = false
            dialog._exitAfterSave = false
            ownSpy.destroy()
            // Unsaved steps would make the next test's open ask.
            openAndWait("coffee.png", 600, 400)
        }

        // An editor that opens images into its own tree holds the shortcuts
        // of the actions it shares, and opening goes there, not into the history.
        function test_anEditorWithItsOwnOpenTakesTheOpen() {
            compare(actions.actNewProject.shortcut, "Ctrl+O")
            compare(actions.actExit.shortcut, "Ctrl+Q")
            var editor = shell.loadFakeModule("FakeNodeEditor.qml").editorActions
            compare(actions.loadedEditorActions, editor, "the shared shortcuts pass to it in one change")
            compare(actions.actNewProject.shortcut, "")
            compare(actions.actExit.shortcut, "")
            compare(actions.actPreference.shortcut, "")
            actions.actOpenNew.trigger()
            compare(editor.dialogsShown, 1)
            verify(!actions.fileDialog.visible, "the history's dialog stays closed")
            importSpy.clear()
            var source = actions.imImport.srcUrl
            var url = HistoryTestTools.freshPhotoUrl("chelsea.png")
            actions.newProject(url)
            compare(editor.taken, [String(url)])
            // An open sets the import's source at once.
            compare(actions.imImport.srcUrl, source, "nothing imported into the history")
            compare(importSpy.count, 0)
            shell.unloadModule()
            compare(actions.actNewProject.shortcut, "Ctrl+O")
        }

        function test_preferencesOfTheTopLevelModule() {
            shell.settings.showStartupWindow = false
            shell.settings.startWithPresetPanel = true
            actions.actPreference.trigger()
            compare(shell.objectCreator.lastUrl, "qrc:///TEApplyHistory/TMainPreferenceDialog.qml")
            var dialog = shell.objectCreator.lastCreated
            verify(dialog)
            verify(dialog.moduleSettings === shell.settings)
            var showBox = findChild(dialog, "showStartupWindowCheckBox")
            var presetBox = findChild(dialog, "startPresetBox")
            verify(!showBox.checked)
            verify(presetBox.checked)
            showBox.checked = true
            presetBox.checked = false
            dialog.rejected()
            verify(!shell.settings.showStartupWindow, "Cancel writes nothing")
            verify(shell.settings.startWithPresetPanel)
            tryVerify(function () { return shell.objectCreator.lastCreated === null }, 5000, "destroyed")

            actions.actPreference.trigger()
            dialog = shell.objectCreator.lastCreated
            showBox = findChild(dialog, "showStartupWindowCheckBox")
            verify(!showBox.checked, "a new dialog starts from the stored values")
            showBox.checked = true
            dialog.accepted()
            verify(shell.settings.showStartupWindow)
            verify(shell.settings.startWithPresetPanel)
        }

        function test_preferencesOfTheLoadedModule() {
            var module = shell.loadFakeModule()
            shell.database.module_uid = "TVelarte"
            var opened = shell.objectCreator.opened
            actions.actPreference.trigger()
            compare(shell.objectCreator.lastUrl, "qrc:///TEVelarte/TMainPreferenceDialog.qml")
            verify(shell.objectCreator.lastProperties.moduleSettings === module.settings)
            compare(shell.objectCreator.opened, opened + 1)
        }

        function test_chooserRowsReachTheMainWindow() {
            var panel = findChild(entry, "rightPanel")
            panel.loadModuleUrl("qrc:/TEClarity/TModuleEntry.qml")
            compare(loadSpy.count, 1)
            compare(loadSpy.signalArguments[0][0].toString(), "qrc:/TEClarity/TModuleEntry.qml")
        }
    }
}
