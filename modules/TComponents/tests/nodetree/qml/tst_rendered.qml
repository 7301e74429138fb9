import QtQuick 2.6
import QtTest 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import TEClarity 1.0
import NodeTreeTest 1.0
import ZvQmlTest 1.0

// The node-tree panel on a rendering effect under the real image server: the
// rows' thumbnail views, and Move Layer's drag moving a stand-in square in
// the preview. Screenshots go to the artefact folder.
Item {
    id: root
    width: 1000
    height: 900

    property real fontSizeStd: 11

    TImpServer { id: server }
    TClarity { id: effect }

    TGLImageView {
        id: view
        x: 500
        y: 20
    }
    Loader {
        id: overlayLoader
        x: view.x
        y: view.y
        width: view.width
        height: view.height
        property string uid: ""
    }

    TENodeTreePmPan {
        id: pan
        width: 320
        teffect: effect
        previewOverlayLoader: overlayLoader
    }

    SignalSpy { id: done; target: effect; signalName: "procDone" }

    TestCase {
        name: "RenderedNodeTree"
        when: windowShown && server.isReady

        property var clist: findChild(pan, "clist")

        function initTestCase() {
            effect.previewerUid = view.uid
            effect.input = NodeTreeTest.photo()
        }

        // Waits for the preview a request (the test's or a control's) started.
        function rendered(tag) {
            tryVerify(function () { return done.count > 0 }, 20000, "a preview was requested")
            tryCompare(view, "width", 320, 20000)
            verify(FrameWait.waitForFrame(view), "the scene drawn")
            var img = grabImage(view)
            img.save(NodeTreeTest.artefactDir + "/nodetree-" + tag + ".png")
            return img
        }

        // Centre of the white pixels of a grabbed preview.
        function whiteCentre(img) {
            var sx = 0, sy = 0, n = 0
            for (var y = 0; y < img.height; ++y)
                for (var x = 0; x < img.width; ++x)
                    if (img.red(x, y) > 240 && img.green(x, y) > 240 && img.blue(x, y) > 240) {
                        sx += x; sy += y; ++n
                    }
            verify(n > 100, "a white square: " + n + " pixels")
            return Qt.point(sx / n, sy / n)
        }

        function test_rowsReceiveTheNodesThumbnails() {
            effect.rootNode.clearChildren()
            // A selection, so that the layer keeps a mask.
            effect.rootNode.insertChild(0, "NDrawShape").selType = TTreeNodeLayer.LUM
            tryVerify(function () { return clist.itemAtIndex(0) !== null })
            var row = clist.itemAtIndex(0)
            var image = findChild(row, "thumbNailViewer").uid
            var mask = findChild(row, "maskTNViewer").uid
            compare(effect.rootNode.child(0).thumbnailViewerUid, image)
            compare(effect.rootNode.child(0).maskThumbnailViewerUid, mask)
            compare(effect.rootNode.child(0).thumbnailLength, 72)
            done.clear()
            effect.procPreview()
            rendered("thumbnails")
            tryVerify(function () { return NodeTreeTest.drawCount(image) > 0 }, 20000, "the node's thumbnail")
            tryVerify(function () { return NodeTreeTest.drawCount(mask) > 0 }, 20000, "the mask's thumbnail")
            var sizes = [NodeTreeTest.drawSize(image), NodeTreeTest.drawSize(mask)]
            for (var i = 0; i < 2; ++i)
                compare(Math.max(sizes[i].width, sizes[i].height), 72, "long side of view " + i)
        }

        function rowViewUids() {
            var uids = []
            for (var i = 0; i < clist.count; ++i) {
                var row = clist.itemAtIndex(i)
                uids.push(row ? findChild(row, "thumbNailViewer").uid : 0)
            }
            return uids
        }

        // Waits for every row (the list grows with the panel's layout).
        function verifyEveryRowDrawn(step) {
            tryVerify(function () { return rowViewUids().indexOf(0) < 0 }, 5000, step + ": every row is made")
            verify(FrameWait.waitForRendering(pan), "a frame drawn")
            var uids = rowViewUids()
            for (var i = 0; i < uids.length; ++i) {
                var uid = uids[i]
                tryVerify(function () { return NodeTreeTest.drawCount(uid) > 0 }, 20000,
                          step + ": row " + i + "'s thumbnail")
            }
            return uids
        }

        // A tree loaded as a preset is, then previewed at once: rows made
        // after that request, or made again when the level is shown again,
        // still get their thumbnails.
        function test_rowsMadeAfterThePreviewReceiveTheirThumbnails() {
            effect.rootNode.clearChildren()
            var tree = []
            for (var i = 0; i < 4; ++i)
                tree.push({ "className": "NDrawShape", "_children_": [] })
            compare(effect.setPreset(JSON.stringify({ "className": effect.className, "_children_": tree })), "")
            effect.procPreview()
            tryCompare(clist, "count", 4)
            var loaded = verifyEveryRowDrawn("loaded")

            clist.currentRoot = effect.rootNode.child(0)
            tryCompare(clist, "count", 0)
            mouseClick(findChild(pan, "topButton"))
            tryCompare(clist, "count", 4)
            var again = verifyEveryRowDrawn("shown again")
            verify(again[0] !== loaded[0], "the rows are new")
        }

        function test_dragInTheOverlayMovesTheLayer() {
            effect.rootNode.clearChildren()
            effect.rootNode.insertChild(0, "NDrawShape")
            clist.currentIndex = 0
            var panel = findChild(pan, "nodGUILoader").item
            verify(panel)
            done.clear()
            effect.procPreview()
            var before = whiteCentre(rendered("square"))
            fuzzyCompare(before.x, 160, 2)
            fuzzyCompare(before.y, 120, 2)

            mouseClick(findChild(panel, "showLayerOp"))
            mouseClick(findChild(panel, "moveButton"))
            verify(FrameWait.waitForRendering(pan), "a frame drawn")
            grabImage(pan).save(NodeTreeTest.artefactDir + "/nodetree-panel.png")
            compare(overlayLoader.uid, "tNodeGUIStd.qml-moveButton")
            done.clear()
            mousePress(overlayLoader.item, 100, 100)
            mouseMove(overlayLoader.item, 164, 148, -1, Qt.LeftButton)
            mouseRelease(overlayLoader.item, 164, 148)
            var after = whiteCentre(rendered("square-moved"))
            fuzzyCompare(after.x - before.x, 64, 2)
            fuzzyCompare(after.y - before.y, 48, 2)
        }
    }
}
