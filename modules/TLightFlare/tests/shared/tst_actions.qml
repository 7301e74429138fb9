import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import LightFlareTest 1.0
import QtQuick.Controls 1.4
import TLightFlare 1.0
import NLightFlare 1.0
import "qrc:/TLightFlare"

// The action set on the real image server: the export options map by
// extension and the file it writes, a failed save reported, a destination
// that cannot be written refused before the render, saves ended by their
// tokens, the shortcuts shared with the top level held by one side at a
// time, and the shared recent-file list.
Item {
    id: root
    width: 400
    height: 300

    property real fontSizeStd: 11

    TImpServer { id: tNodeProcServer }
    QtObject {
        id: tMessageDialog
        property int cannotSave: 0
        property string reason: ""
        function cannotSaveFile(why) {
            cannotSave++
            reason = why || ""
        }
    }
    QtObject {
        id: globalActions
        property var opened: []
        function openAsking(url) { opened.push(String(url)) }
        function askedSaveSucceeded() {}
        function askedSaveDropped() {}
        // As the top-level actions pass the shared shortcuts to the loaded editor.
        property var loadedEditorActions: null
        property Action actSaveImage: Action {
            shortcut: globalActions.loadedEditorActions ? "" : "Ctrl+S"
        }
    }

    TMainActions { id: actions; procServer: tNodeProcServer }
    TMainActions { id: beside; procServer: tNodeProcServer }
    SignalSpy { id: endedSpy; target: actions; signalName: "saveEnded" }
    SignalSpy { id: besideSpy; target: beside; signalName: "saveEnded" }
    SignalSpy { id: topSaveSpy; target: globalActions.actSaveImage; signalName: "triggered" }
    SignalSpy { id: editorSaveSpy; target: actions.actSaveImage; signalName: "triggered" }

    TestCase {
        name: "MainActions"
        when: windowShown && tNodeProcServer.isReady

        function initTestCase() {
            tNodeProcServer.rootNode.setInput(LightFlareTest.photo(64, 48))
        }

        function init() {
            tMessageDialog.cannotSave = 0
            actions.settings.recentFiles = "[]"
            actions.recentFilesModel.push()
        }

        function fileUrl(name) { return "file://" + LightFlareTest.dataFolder + "/" + name }

        // Starts a save and waits for its end: the image server renders the
        // saves in turn, so every end asked for before it has come by then.
        function laterSaveEnds(saving, spy) {
            saving.saveImage(fileUrl("later.png"))
            tryVerify(function () { return !saving.saveRunning }, 20000, "the later save ends")
            compare(spy.signalArguments[spy.count - 1][0], true, "the later save is written")
        }

        function test_exportOptionsAndTheWrittenFile_data() {
            return [
                {tag: ".Jpeg", name: "out.Jpeg", format: "JPEG", keys: ["COLOR_SPACE", "FILE_URL", "IMAGE_FORMAT",
                                                                         "JPEG_FORMAT", "JPEG_QUALITY"]},
                {tag: ".tif", name: "out.tif", format: "TIFF", keys: ["COLOR_SPACE", "FILE_URL", "IMAGE_FORMAT",
                                                                      "SAVE_ALPHA", "TIFF_BITDEPTH",
                                                                      "TIFF_COMPRESSION"]},
                {tag: ".png", name: "out.png", format: "PNG", keys: ["COLOR_SPACE", "FILE_URL", "IMAGE_FORMAT",
                                                                     "PNG_BITDEPTH", "PNG_COMPRESSION",
                                                                     "PNG_INTERLACE"]},
                {tag: "no extension", name: "out", format: "", keys: []},
                {tag: ".bmp", name: "out.bmp", format: "", keys: []},
            ]
        }
        function test_exportOptionsAndTheWrittenFile(data) {
            var url = fileUrl(data.name)
            var options = actions.exportOptions(url)
            compare(Object.keys(options).sort(), data.keys)
            if (data.format !== "") {
                compare(options["IMAGE_FORMAT"], data.format)
                compare(options["FILE_URL"], url)
            }
            LightFlareTest.remove(url.substring(7))
            endedSpy.clear()
            actions.saveImage(url)
            verify(actions.saveRunning, "the save runs on after the call")
            compare(actions.savingFileName, data.name, "the save is named while it runs")
            endedSpy.wait(20000)
            verify(!actions.saveRunning)
            compare(endedSpy.signalArguments[0][0], data.format !== "")
            compare(tMessageDialog.cannotSave, data.format !== "" ? 0 : 1, "a failure shows the message")
            if (data.format !== "") {
                compare(LightFlareTest.imageFileFormat(url.substring(7)), data.format)
                compare(LightFlareTest.imageFileSize(url.substring(7)), Qt.size(64, 48))
            }
        }

        // A node only on trial (a hovered preview) is shown, never saved: the
        // file holds what a save without it wrote.
        function test_aSaveLeavesTheNodeOnTrialOut() {
            var effect = tNodeProcServer.createChild("V2GroupRelativeToOnePxl", tNodeProcServer.rootNode)
            tNodeProcServer.createChild("V2GlowDiscFading", effect)
            var names = ["chosen.png", "hovered.png", "whole.png"]
            var files = names.map(function (name) { return fileUrl(name).substring(7) })
            files.forEach(function (file) { LightFlareTest.remove(file) })
            actions.trialNode = function () { return effect }
            actions.saveImage(fileUrl(names[1]))
            actions.trialNode = function () { return null }
            actions.saveImage(fileUrl(names[2]))
            tNodeProcServer.deleteNode(effect)
            actions.saveImage(fileUrl(names[0]))
            tryVerify(function () { return !actions.saveRunning }, 20000)
            compare(tMessageDialog.cannotSave, 0)
            verify(LightFlareTest.imageFileDifference(files[2], files[0]) > 1, "the trial's glow shows in a whole save")
            compare(LightFlareTest.imageFileDifference(files[1], files[0]), 0, "and nothing of it with the trial left out")
        }

        // Another holder of the root ends its save first: each save's end
        // reaches the actions that asked for it, whatever the order.
        function test_savesEndByTheirTokens() {
            endedSpy.clear()
            besideSpy.clear()
            var written = fileUrl("beside.png")
            LightFlareTest.remove(written.substring(7))
            beside.saveImage(written)
            actions.saveImage(fileUrl("refused.bmp"))
            tryVerify(function () { return !actions.saveRunning && !beside.saveRunning }, 20000)
            compare(besideSpy.count, 1)
            compare(besideSpy.signalArguments[0][0], true, "the written file's end")
            compare(endedSpy.count, 1)
            compare(endedSpy.signalArguments[0][0], false, "the refused format's end")
            compare(LightFlareTest.imageFileFormat(written.substring(7)), "PNG")
        }

        // A node gone before its saves told their ends: they end, once each,
        // and the way out waits for none of them.
        function test_aSaveOfANodeGoneEnds() {
            var node = tNodeProcServer.createChild("V2GroupRelativeToOnePxl", null)
            verify(node)
            beside.root = node
            besideSpy.clear()
            beside.saveImage(fileUrl("gone-a.png"))
            beside.saveImage(fileUrl("gone-b.png"))
            verify(beside.saveRunning)
            tNodeProcServer.deleteNode(node)
            tryVerify(function () { return !beside.saveRunning }, 20000)
            beside.root = Qt.binding(function () { return tNodeProcServer.rootNode })
            laterSaveEnds(beside, besideSpy)
            compare(besideSpy.count, 3, "the gone node's saves ended once each")
        }

        // While the editor loads the top level holds Ctrl+S; once it takes
        // the editor's actions for the loaded ones these hold it: exactly one
        // at any time, so the key always runs a save.
        function test_ctrlSHasOneHolder() {
            topSaveSpy.clear()
            editorSaveSpy.clear()
            keyClick(Qt.Key_S, Qt.ControlModifier)
            compare(topSaveSpy.count, 1, "the top level's, while the editor is not the loaded one")
            compare(editorSaveSpy.count, 0)
            globalActions.loadedEditorActions = actions
            keyClick(Qt.Key_S, Qt.ControlModifier)
            compare(editorSaveSpy.count, 1, "the editor's, once it is")
            compare(topSaveSpy.count, 1)
            actions.fileDialog.close()
            globalActions.loadedEditorActions = null
            compare(actions.actSaveImage.shortcut, "")
            compare(actions.actExit.shortcut, "")
        }

        // Refused before the render, with the reason the save would give.
        function test_aMissingFolderIsRefusedAtOnce() {
            endedSpy.clear()
            actions.saveImage(fileUrl("absent/out.jpg"))
            verify(!actions.saveRunning, "no save runs")
            compare(actions.savingFileName, "")
            compare(tMessageDialog.cannotSave, 1)
            compare(tMessageDialog.reason, "The folder does not exist.")
            laterSaveEnds(actions, endedSpy)
            compare(endedSpy.count, 1, "no save ends but the later one: none began")
        }

        function test_theOptionDialogsChoicesGoIntoTheMap() {
            actions.saveJpegDialog.jpegQuality = "Low"
            actions.savePngDialog.pngInterlace = "Adam7"
            compare(actions.exportOptions(fileUrl("a.jpg"))["JPEG_QUALITY"], "Low")
            compare(actions.exportOptions(fileUrl("a.PNG"))["PNG_INTERLACE"], "Adam7")
            actions.saveJpegDialog.jpegQuality = "Maximum"
            actions.savePngDialog.pngInterlace = "NONE"
        }

        function names() {
            var out = []
            for (var i = 0; i < actions.recentFilesModel.count; ++i)
                out.push(actions.recentFilesModel.get(i).name)
            return out
        }

        function test_recentFiles() {
            var model = actions.recentFilesModel
            model.push("file:///a/one.jpg")
            model.push("file:///a/two.jpg")
            model.push("file:///b/one.jpg")
            compare(names(), ["one.jpg", "two.jpg"], "one entry per name, newest first")
            compare(model.get(0).path, "file:///b/one.jpg", "with the new path")
            compare(JSON.parse(actions.settings.recentFiles)[0], {"name": "one.jpg", "path": "file:///b/one.jpg"})

            for (var i = 3; i <= 9; ++i)
                model.push("file:///c/f" + i + ".jpg")
            compare(model.count, 8)
            compare(names()[0], "f9.jpg")
            verify(names().indexOf("two.jpg") < 0, "the ninth entry drops the oldest")

            actions.settings.recentFiles = "[{\"name\": \"kept.jpg\", \"path\": \"file:///k/kept.jpg\"}]"
            model.push()
            compare(names(), ["kept.jpg"])
            actions.settings.recentFiles = "{\"no\": \"list\""
            model.push()
            compare(model.count, 0, "invalid text counts as empty")
            compare(actions.settings.recentFiles, "{\"no\": \"list\"", "push() never writes")
            model.push("file:///d/new.jpg")
            compare(JSON.parse(actions.settings.recentFiles), [{"name": "new.jpg", "path": "file:///d/new.jpg"}],
                    "the next push stores a valid list")
        }

        function test_newProjectHandsTheUrlOnAndMeasures() {
            globalActions.opened = []
            verify(actions.newProject("file://" + LightFlareTest.photosFolder + "/rocket.jpg"))
            verify(!actions.newProject("file://" + LightFlareTest.dataFolder + "/missing.jpg"))
            compare(globalActions.opened.length, 2)
        }
    }
}
