import QtQuick 2.5
import QtQuick.Controls 1.4
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import NLightFlare 1.0
import MosarcoTest 1.0
import TMosarco 1.0

// The node editor's actions and menu bar on the real image server: what
// takeImage takes and what it leaves (a failed open all of it), a recent
// entry opening its image, and
// Open Image and a recent entry asking first over a changed tree.
MosarcoShell {
    id: shell

    property var actions: null
    property var menu: null

    TestCase {
        name: "NodeEditorActions"
        when: windowShown && shell.server.isReady

        readonly property var root: shell.server.tnodeModel.rootNode

        // Made in the shell's context, where the main window's names are.
        function initTestCase() {
            actions = shell.create("qrc:/TMosarco/TMainActions.qml", {"procServer": shell.server})
            menu = shell.create("qrc:/TMosarco/TMainMenu.qml", {"main": actions})
        }

        function init() {
            actions.settings.recentFiles = "[]"
            actions.recentFilesModel.push()
            shell.server.imageList.imageUrl = MosarcoTestTools.photoUrl("coffee.png")
            tryCompare(shell.server, "openingFileName", "", 20000, "the reader's image taken")
            shell.server.tnodeModel.clear()
            shell.server.tnodeModel.createChild("V2GroupRelativeToOnePxl", null)
        }

        // An image opened by takeImage, once the server has read it.
        function take(name) {
            verify(actions.takeImage(MosarcoTestTools.photoUrl(name)))
            tryCompare(shell.server, "openingFileName", "", 20000, "the reader's image taken")
        }

        function test_takeImageRefusesWhatIsNoImage_data() {
            return [{tag: "empty", url: ""},
                    {tag: "http", url: "http://127.0.0.1:1/photo.jpg"},
                    {tag: "missing file", url: MosarcoTestTools.tempUrl("missing.png")}]
        }
        function test_takeImageRefusesWhatIsNoImage(data) {
            compare(actions.takeImage(data.url), false)
            compare(root.childrenList.length, 1, "the tree stays")
            compare(actions.recentFilesModel.count, 0, "the recent list stays")
            compare(String(root.imageUrl), String(MosarcoTestTools.photoUrl("coffee.png")))
        }

        // The tree, the recent list and the saved state change only once the
        // image was read; the same image again is read again.
        function test_takeImageClearsTheTreeOnceTheImageIsRead_data() {
            return [{tag: "another image", name: "chelsea.png"},
                    {tag: "the same image again", name: "coffee.png"}]
        }
        function test_takeImageClearsTheTreeOnceTheImageIsRead(data) {
            var url = MosarcoTestTools.photoUrl(data.name)
            compare(actions.takeImage(url), true)
            compare(shell.server.openingFileName, data.name)
            compare(root.childrenList.length, 1, "the tree stays while the image is read")
            compare(actions.recentFilesModel.count, 0)
            tryCompare(shell.server, "openingFileName", "", 20000, "the reader's image taken")
            compare(root.childrenList.length, 0)
            compare(String(root.imageUrl), String(url))
            compare(root.canvasSize, MosarcoTestTools.imageSize(url))
            verify(!shell.server.canUndo, "a new history on the emptied tree")
            verify(!actions.hasUnsavedChange())
            compare(actions.recentFilesModel.get(0).name, data.name)
            compare(JSON.parse(actions.settings.recentFiles)[0].path, String(url))
        }

        // An image whose pixels cannot be read is told, and the tree, its
        // Undo, the photo, the recent list and the unsaved change stay.
        function test_aFailedOpenChangesNothing() {
            take("chelsea.png")
            shell.server.tnodeModel.createChild("V2GroupRelativeToOnePxl", null)
            var failures = shell.global.openFailures.length
            var url = MosarcoTestTools.cutOffUrl("rocket.jpg")
            verify(actions.takeImage(url))
            tryCompare(shell.server, "openingFileName", "", 20000, "the open given up")
            compare(shell.global.openFailures.length, failures + 1)
            compare(root.childrenList.length, 1)
            verify(shell.server.canUndo)
            compare(String(root.imageUrl), String(MosarcoTestTools.photoUrl("chelsea.png")))
            compare(actions.recentFilesModel.count, 1)
            compare(actions.recentFilesModel.get(0).name, "chelsea.png")
            verify(actions.hasUnsavedChange())
        }

        function test_theThirdRecentEntryMovesFirst() {
            var names = ["astronaut.png", "chelsea.png", "rocket.jpg"]
            for (var i = 0; i < names.length; ++i)
                take(names[i])
            var file = findChild(menu, "fileMenu")
            var at = file.recentAt
            compare(file.items[at].text, "  rocket.jpg")
            compare(file.items[at + 2].text, "  astronaut.png")
            shell.messageDialog.asked = []
            file.items[at + 2].trigger()
            compare(shell.messageDialog.asked, [], "an unchanged tree asks nothing")
            compare(String(shell.server.imageList.imageUrl), String(MosarcoTestTools.photoUrl("astronaut.png")))
            tryCompare(shell.server, "openingFileName", "", 20000, "the reader's image taken")
            compare(file.items[at].text, "  astronaut.png", "first in the menu")
            compare(file.items[at + 1].text, "  rocket.jpg")
            compare(JSON.parse(actions.settings.recentFiles)[0].name, "astronaut.png", "first in storage")
            compare(JSON.parse(actions.settings.recentFiles).length, 3)
        }

        // Over a tree changed since it was opened, Open Image and a recent
        // entry ask, and the tree, the image and the recent list stay.
        function test_aChangedTreeIsAskedAboutFirst_data() {
            return [{tag: "open image", asks: "imageChanged",
                     way: function () { actions.actNewProject.trigger() }},
                    {tag: "recent entry", asks: "dragDropImageChanged " + MosarcoTestTools.photoUrl("astronaut.png"),
                     way: function () {
                         var file = findChild(menu, "fileMenu")
                         file.items[file.recentAt + 1].trigger()
                     }}]
        }
        function test_aChangedTreeIsAskedAboutFirst(data) {
            take("astronaut.png")
            take("chelsea.png")
            shell.server.tnodeModel.createChild("V2GroupRelativeToOnePxl", null)
            shell.messageDialog.asked = []
            data.way()
            compare(shell.messageDialog.asked, [data.asks])
            verify(!actions.fileDialog.visible, "no open dialog before the answer")
            compare(root.childrenList.length, 1, "the tree stays")
            compare(String(shell.server.imageList.imageUrl), String(MosarcoTestTools.photoUrl("chelsea.png")))
            compare(actions.recentFilesModel.get(0).name, "chelsea.png")
        }

        // A recent entry taken while a save runs waits for it; then it asks
        // only if the tree changed since the save started.
        function test_aRecentEntryHeldForASaveAsksIfTheTreeChangedSince_data() {
            return [{tag: "saved as it was", changedSince: false},
                    {tag: "changed since", changedSince: true}]
        }
        function test_aRecentEntryHeldForASaveAsksIfTheTreeChangedSince(data) {
            take("astronaut.png")
            take("chelsea.png")
            shell.server.tnodeModel.createChild("V2GroupRelativeToOnePxl", null)
            shell.messageDialog.asked = []
            shell.global.saving = true
            var file = findChild(menu, "fileMenu")
            file.items[file.recentAt + 1].trigger()
            shell.global.saving = false
            verify(shell.global.heldWayOut, "held for the save")
            compare(shell.messageDialog.asked, [], "nothing asked while the save runs")
            actions.saveImage(MosarcoTestTools.tempUrl("held.png"))
            if (data.changedSince)
                shell.server.tnodeModel.createChild("V2GroupRelativeToOnePxl", null)
            tryVerify(function () { return !actions.saveRunning }, 20000, "the save ended")
            shell.global.heldWayOut()
            shell.global.heldWayOut = null
            compare(shell.messageDialog.asked,
                    data.changedSince ? ["dragDropImageChanged " + MosarcoTestTools.photoUrl("astronaut.png")] : [])
            compare(String(shell.server.imageList.imageUrl),
                    String(MosarcoTestTools.photoUrl(data.changedSince ? "chelsea.png" : "astronaut.png")))
            tryCompare(shell.server, "openingFileName", "", 20000, "the reader's image taken")
            compare(root.childrenList.length, data.changedSince ? 2 : 0)
        }

        SignalSpy { id: runningSpy; target: actions; signalName: "saveRunningChanged" }
        SignalSpy { id: endedSpy; target: actions; signalName: "saveEnded" }

        // A save runs, for the top-level actions, from its start to its end,
        // after the call returned; a success marks the tree it wrote (not a
        // change made meanwhile), a failure leaves it unsaved.
        function test_aSaveMarksTheTreeItWrote_data() {
            return [{tag: "saved", file: "marked.png", ok: true},
                    {tag: "failed", file: "marked.xyz", ok: false}]
        }
        function test_aSaveMarksTheTreeItWrote(data) {
            take("chelsea.png")
            verify(!actions.hasUnsavedChange(), "the opened photo counts as saved")
            shell.server.tnodeModel.createChild("V2GroupRelativeToOnePxl", null)
            verify(actions.hasUnsavedChange())
            runningSpy.clear()
            endedSpy.clear()
            var dropped = shell.global.dropped
            var succeeded = shell.global.succeeded
            actions.saveImage(MosarcoTestTools.tempUrl(data.file))
            verify(actions.saveRunning, "running after the call")
            compare(endedSpy.count, 0)
            var node = shell.server.tnodeModel.createChild("V2GroupRelativeToOnePxl", null)
            endedSpy.wait(20000)
            compare(runningSpy.count, 2)
            verify(!actions.saveRunning)
            compare(endedSpy.count, 1)
            compare(endedSpy.signalArguments[0][0], data.ok)
            compare(shell.global.succeeded, succeeded + (data.ok ? 1 : 0))
            compare(shell.global.dropped, dropped + (data.ok ? 0 : 1))
            verify(actions.hasUnsavedChange(), "the change made during the save is unsaved")
            shell.server.tnodeModel.deleteNode(node)
            compare(actions.hasUnsavedChange(), !data.ok)
        }

        function test_openImageOpensTheImageDialog() {
            take("chelsea.png")
            actions.actNewProject.trigger()
            var dialog = actions.fileDialog
            compare(dialog.title, "Open an Image")
            verify(dialog.selectExisting)
            compare(dialog.nameFilters, ["Image files (*.jpg *.png *.tif)"])
            dialog.close()
            compare(findChild(menu, "fileMenu").items[0].action, actions.actNewProject)
        }

        // The box carries the writer's reason, as the top-level save shows it:
        // at the save's end, or at once for a destination that cannot be
        // written, before anything is rendered (no save runs, none ends).
        function test_aFailedSaveShowsTheMessageWithItsReason_data() {
            return [{tag: "unknown type", file: "out.xyz", reason: "The file name does not end in .jpg, .tif or .png."},
                    {tag: "missing folder", file: "gone/out.jpg", reason: "The folder does not exist.", atOnce: true}]
        }
        function test_aFailedSaveShowsTheMessageWithItsReason(data) {
            shell.messageDialog.asked = []
            endedSpy.clear()
            var dropped = shell.global.dropped
            actions.saveImage(MosarcoTestTools.tempUrl(data.file))
            compare(actions.saveRunning, !data.atOnce)
            compare(actions.savingFileName, data.atOnce ? "" : data.file)
            compare(shell.messageDialog.asked, data.atOnce ? ["cannotSaveFile"] : [], "told at the end, or at once")
            if (data.atOnce) {
                compare(shell.global.dropped, dropped + 1, "the request that asked for the save is dropped")
                // A save started now ends after every end asked for before it.
                actions.saveImage(MosarcoTestTools.tempUrl("later.png"))
                tryVerify(function () { return !actions.saveRunning }, 20000, "the later save ends")
                compare(endedSpy.count, 1, "only the later save ends")
                compare(endedSpy.signalArguments[0][0], true, "the later save is written")
            } else {
                endedSpy.wait(20000)
                compare(endedSpy.signalArguments[0][0], false)
            }
            compare(shell.messageDialog.asked, ["cannotSaveFile"])
            compare(shell.messageDialog.reason, data.reason)
        }
    }
}
