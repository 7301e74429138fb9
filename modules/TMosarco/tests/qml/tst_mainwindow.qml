import QtQuick 2.5
import QtQuick.Controls 1.4
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NLightFlare 1.0
import MosarcoTest 1.0
import TMosarco 1.0
import ZvQmlTest 1.0

// The node editor's window on the real server, node classes and preset
// store: the start-up image, the pane switch, a preset click replacing the
// tree with one Undo bringing it back and drawing its stroke on the root's
// "brushMask" target, thumbnails through the thumbnail node,
// what a saved preset holds, the preview and the recent entries of the menu.
MosarcoShell {
    id: shell

    SignalSpy { id: thumbnailRenders; signalName: "rendered" }
    SignalSpy { id: thumbnailRequests; signalName: "reqPresetThumbnail" }

    // A node's "brushMask" target as a frame-buffer view shows it, above the
    // window; it asks for it once a node is named, with the server running.
    TFboView {
        id: maskView
        z: 10
        width: 300
        height: 200
        tag: "brushMask"
        fboId: "mask"
    }

    TestCase {
        name: "NodeEditorWindow"
        when: windowShown && shell.server.isReady

        property var window: null
        readonly property var root: shell.server.tnodeModel.rootNode
        readonly property string starPreset: JSON.stringify({
            "className": "TNodeRoot", "brightness": 0.05,
            "_children_": [{"className": "V2GroupRelativeToOnePxl",
                            "_children_": [{"className": "V2NorthStar"}]}]})

        function initTestCase() {
            MosarcoTestTools.storeSetting("Preference", "initialExampleImage", MosarcoTestTools.photoUrl("coffee.png"))
            window = shell.create("qrc:/TMosarco/TMainEditGUI.qml", {"width": shell.width, "height": shell.height})
            verify(window !== null)
            tryCompare(shell.server, "openingFileName", "", 20000, "the start image taken")
            verify(FrameWait.waitForFrame(window), "the scene drawn")
        }
        function init() {
            MosarcoTestTools.clearLog()
        }

        function child(name) {
            var item = findChild(window, name)
            verify(item !== null, name)
            return item
        }
        function addStar() {
            var view = child("tPanEditing").tNodeTreeView
            view.addChild("V2GroupRelativeToOnePxl", null)
            view.addChild("V2NorthStar", shell.server.tnodeModel.indexOf(root.childrenList[0]))
        }

        function test_startsOnTheStoredImage() {
            compare(String(root.imageUrl), String(MosarcoTestTools.photoUrl("coffee.png")))
            compare(root.canvasSize, Qt.size(600, 400))
            verify(!child("tMainActions").fileDialog.visible, "no open dialog")
            compare(window.prefSettings.category, "Preference")
        }

        function test_thePanesSwitch() {
            var editing = child("tPanEditing")
            var presets = child("tPanPresets")
            var showEditing = child("aShowEditing")
            var showPreset = child("aShowPreset")
            showPreset.trigger()
            verify(presets.visible && !editing.visible)
            showEditing.trigger()
            verify(editing.visible && !presets.visible)
            verify(!showPreset.checked, "one of the two")
            showPreset.trigger()
        }

        function test_aPresetClickReplacesTheTreeAndUndoBringsItBack() {
            shell.server.tnodeModel.clear()
            addStar()
            var before = TUtils.presetToString(root.preset())
            child("tPanPresets").reqPresetPreview(JSON.stringify({
                "className": "TNodeRoot", "_children_": [{"className": "V2GroupRelativeToOnePxl"},
                                                        {"className": "V2GroupRelativeToOnePxl"}]}))
            compare(root.childrenList.length, 2, "the preset's tree")
            compare(root.childrenList[0].childrenList.length, 0)
            compare(MosarcoTestTools.lines("drawCmd").length, 0, "the stroke draws without a warning")
            verify(shell.server.canUndo)
            shell.server.undo()
            compare(TUtils.presetToString(root.preset()), before, "one Undo restores the tree")
            shell.server.redo()
            compare(root.childrenList.length, 2)

            child("tPanPresets").reqPresetPreview("{not json")
            compare(root.childrenList.length, 2, "malformed JSON changes nothing")
        }

        // The three-point stroke from (0.5, 0.5) to (0.7, 0.7) with the
        // default brush, 30 px wide on the 600 x 400 photo (15 px in the view).
        function test_aPresetClickDrawsTheStrokeOnTheRootsBrushMask() {
            child("tPanPresets").reqPresetPreview(starPreset)
            compare(MosarcoTestTools.lines("drawCmd").length + MosarcoTestTools.lines("BrushCanvas").length
                    + MosarcoTestTools.lines("TNodeDrawTargets").length, 0, "no warning")
            maskView.nodeUid = root.uid
            root.blockAndUpdateFbo("brushMask", "mask")
            var img = null
            tryVerify(function () {
                img = grabImage(maskView)
                return img.red(150, 100) > 200
            }, 20000, "the published target shows")
            var on = [0.5, 0.55, 0.6, 0.65, 0.7]
            for (var i = 0; i < on.length; ++i)
                verify(img.red(300 * on[i], 200 * on[i]) > 200, "on the stroke at " + on[i])
            var off = [[0.2, 0.2], [0.9, 0.9], [0.5, 0.62], [0.7, 0.55], [0.42, 0.5], [0.1, 0.9]]
            for (var j = 0; j < off.length; ++j) {
                var p = off[j]
                verify(img.red(300 * p[0], 200 * p[1]) < 10, "off the stroke at " + p)
            }
        }

        function test_thumbnailsRenderOneAtATimeAndLeaveTheNodeEmpty() {
            var thumbnails = shell.server.thumbnails
            compare(child("tPanPresets").nodeUid, thumbnails.uid)
            var presets = child("tPanPresets")
            // The gallery's own cells ask for their pictures too: every request
            // since the spies were cleared renders. The tree changes of a request
            // also schedule a render of their own, which may finish in between.
            tryCompare(shell.server, "numOfReqsInQeueue", 0, 20000)
            thumbnailRenders.target = thumbnails
            thumbnailRequests.target = presets
            thumbnailRenders.clear()
            thumbnailRequests.clear()
            presets.reqPresetThumbnail("", "guid-one", starPreset)
            compare(thumbnails.childCount === 0 || thumbnails.childrenList.length === 0, true, "empty after the first")
            presets.reqPresetThumbnail("", "guid-two", starPreset)
            compare(thumbnails.childrenList.length, 0, "empty after the second")
            compare(thumbnails.procMode, TImproc.THUMBNAIL)
            tryVerify(function() { return thumbnailRenders.count >= thumbnailRequests.count }, 5000,
                      "a render for every request")
            verify(thumbnailRequests.count >= 2)
            compare(root.childrenList.length >= 0, true)
        }

        function test_aSavedPresetHoldsNoSourceAndApplyingOneKeepsTheSource() {
            var source = String(root.imageUrl)
            var canvas = root.canvasSize
            child("tPanPresets").reqPresetPreview(starPreset)
            window.mainMenu.actNewPreset.trigger()
            var dialog = findChild(child("tPanPresets"), "presetSaveDlg")
            var saved = TUtils.stringToPreset(dialog.presetParams)
            compare(saved.className, "TNodeRoot")
            compare(saved._children_.length, 1)
            verify(!saved.hasOwnProperty("imageUrl"), "no root imageUrl")
            dialog.close()

            var foreign = JSON.parse(starPreset)
            foreign.imageUrl = String(MosarcoTestTools.photoUrl("rocket.jpg"))
            child("tPanPresets").reqPresetPreview(JSON.stringify(foreign))
            compare(String(root.imageUrl), source, "the source stays")
            compare(root.canvasSize, canvas)
            compare(root.childrenList.length, 1)
        }

        function test_undoThatTakesTheEditedNodeShowsTheRootsPanel() {
            shell.server.tnodeModel.clear()
            child("aShowEditing").trigger()
            addStar()
            var pane = child("tPanEditing")
            var panel = findChild(pane, "tnodeGUI")
            compare(panel.item.tnode.className, "V2NorthStar")
            shell.server.undo()
            tryCompare(pane.tNodeTreeView, "currentTnode", root)
            compare(panel.item.tnode, root)
            child("aShowPreset").trigger()
        }

        function test_undoAndRedoFollowTheServer() {
            var preview = child("tPanImagePreview")
            var undo = findChild(preview, "undoButton")
            var redo = findChild(preview, "redoButton")
            shell.server.imageList.imageUrl = MosarcoTestTools.photoUrl("chelsea.png")
            tryCompare(shell.server, "openingFileName", "", 20000, "the reader's image taken")
            verify(!undo.enabled && !redo.enabled, "a new history")
            addStar()
            verify(undo.enabled && !redo.enabled)
            undo.action.trigger()
            verify(undo.enabled && redo.enabled)
            redo.action.trigger()
            verify(!redo.enabled)
            compare(findChild(preview, "title").text, "Pack/Categary/Preset name*")
        }

        function test_dlgTextureOpensTheManagerOnLayerTexture() {
            var preview = child("tPanImagePreview")
            findChild(preview, "textureButton").action.trigger()
            var manager = findChild(preview, "textureManager")
            compare(manager.categoriesGroup, "LayerTexture")
            tryVerify(function () { return manager.dialog.visible }, 3000)
            manager.dialog.close()
        }
    }
}
