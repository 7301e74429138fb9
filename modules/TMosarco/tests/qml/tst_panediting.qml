import QtQuick 2.5
import QtQuick.Controls 1.4
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import NLightFlare 1.0
import MosarcoTest 1.0
import TComponents 1.0
import TMosarco 1.0
import "qrc:/TMosarco"
import ZvQmlTest 1.0

// The editing pane with its tree view and add-node menus on the real image
// server, node model and flare node classes: what Delete, Clear, Add, Mask
// and Back do, the render after a deletion, reloadModel, where each menu adds.
MosarcoShell {
    id: shell

    Action { id: gotoPresets; checkable: true }
    Loader { id: overlay }
    SignalSpy { id: resetSpy; signalName: "modelReset" }
    SignalSpy { id: renderedSpy; signalName: "rendered" }

    TestCase {
        name: "NodeEditingPane"
        when: windowShown && shell.server.isReady

        property var pane: null
        property var view: null
        readonly property var root: shell.server.tnodeModel.rootNode

        function init() {
            shell.server.imageList.imageUrl = MosarcoTestTools.photoUrl("coffee.png")
            tryCompare(shell.server, "openingFileName", "", 20000, "the reader's image taken")
            shell.server.tnodeModel.clear()
            gotoPresets.checked = false
            pane = shell.create("qrc:/TMosarco/TPanEditing.qml", {"procServer": shell.server, "actGotoPan": gotoPresets,
                                                                  "overlayLoader": overlay})
            verify(pane !== null)
            view = pane.tNodeTreeView
            verify(FrameWait.waitForRendering(pane), "a frame drawn")
        }
        function cleanup() {
            pane.destroy()
            tryVerify(function () { return pane === null }, 5000, "the pane gone")
        }

        function panelNode() {
            var loader = findChild(pane, "tnodeGUI")
            return loader.item ? loader.item.tnode : null
        }
        function addGroup() {
            view.addChild("V2GroupRelativeToOnePxl", null)
            tryCompare(root, "childCount", root.childrenList.length)
            verify(FrameWait.waitForRendering(view), "a frame drawn")
        }
        // Clicks the name of the tree's first row.
        function clickFirstRow() {
            var name = findChild(view, "nodeName")
            verify(name !== null, "a row")
            mouseClick(name)
        }

        function test_enablingOfDeleteClearAndAdd() {
            compare(panelNode(), root, "the root's panel at once")
            verify(!pane.actDeleteNode.enabled, "Delete before a selection")
            verify(!pane.actClearNodes.enabled, "Clear without nodes")
            verify(pane.actAddNode.enabled)
            addGroup()
            verify(pane.actDeleteNode.enabled, "the new row is selected")
            verify(pane.actClearNodes.enabled)
            pane.actClearNodes.trigger()
            compare(root.childrenList.length, 0)
            tryVerify(function () { return !pane.actClearNodes.enabled }, 2000, "Clear turns disabled")
        }

        function test_aSecondClickLetsTheRowGoAndDeleteOnlyRenders() {
            addGroup()
            view.reloadModel()
            verify(FrameWait.waitForRendering(view), "a frame drawn")
            clickFirstRow()
            compare(view.currentTnode, root.childrenList[0])
            clickFirstRow()
            compare(view.currentTnode, root, "the row let go")
            verify(view.hasSelection && pane.actDeleteNode.enabled, "still selected")
            renderedSpy.target = root
            renderedSpy.clear()
            pane.actDeleteNode.trigger()
            compare(root.childCount, 1, "nothing deleted")
            compare(panelNode(), root, "the root's panel stays")
            tryVerify(function () { return renderedSpy.count > 0 }, 5000, "rendered again")
        }

        function test_addFromTheToolBarGoesUnderTheRoot() {
            addGroup()
            compare(view.currentTnode, root.childrenList[0])
            findChild(pane, "addTNodeMainMenu").entryChosen("V2GroupRelativeToOnePxl")
            compare(root.childrenList.length, 2, "under the root, not the selected row")
            compare(root.childrenList[0].childrenList.length, 0)
            compare(view.currentTnode, root.childrenList[1], "the new row is current")
            compare(panelNode(), root.childrenList[1])
        }

        function test_deleteUnloadsThePanelBeforeTheNodeGoes() {
            addGroup()
            var loader = findChild(pane, "tnodeGUI")
            compare(loader.item.tnode, root.childrenList[0])
            var childrenWhenUnloaded = -1
            var watch = function () {
                if (loader.source.toString() === "" && childrenWhenUnloaded < 0)
                    childrenWhenUnloaded = root.childrenList.length
            }
            loader.sourceChanged.connect(watch)
            pane.actDeleteNode.trigger()
            loader.sourceChanged.disconnect(watch)
            compare(childrenWhenUnloaded, 1, "unloaded while the node was in the tree")
            compare(root.childrenList.length, 0)
            compare(panelNode(), root, "then the root's panel")
        }

        function test_maskIsCheckedWhileNoRowIsCurrent() {
            verify(view.actRootNode.checked)
            addGroup()
            verify(!view.actRootNode.checked)
            mouseClick(findChild(pane, "maskButton"))
            verify(view.actRootNode.checked)
            compare(panelNode(), root)
        }

        function test_backHidesThePaneAndShowingItRereadsTheTree() {
            resetSpy.target = shell.server.tnodeModel
            findChild(pane, "backButton").clicked()
            verify(gotoPresets.checked && !pane.visible)
            resetSpy.clear()
            gotoPresets.checked = false
            verify(pane.visible)
            compare(resetSpy.count, 1, "read afresh")
        }

        function test_deleteCurrentRendersAfterTheDeletionBeforeTheRowsAreRebuilt() {
            addGroup()
            var order = []
            var deleted = function () { order.push("render with " + root.childrenList.length + " children") }
            var rebuilt = function () { order.push("rows") }
            view.nodeDeleted.connect(deleted)
            view.modelChanged.connect(rebuilt)
            renderedSpy.target = root
            renderedSpy.clear()
            view.deleteCurrent()
            view.nodeDeleted.disconnect(deleted)
            view.modelChanged.disconnect(rebuilt)
            compare(order, ["render with 0 children", "rows", "rows"])
            compare(view.currentTnode, root, "the selection reported no current row")
            tryVerify(function () { return renderedSpy.count > 0 }, 5000)
        }

        function test_reloadModelLeavesNoNodeBeingEdited() {
            addGroup()
            view.reloadModel()
            compare(view.currentTnode, null)
            verify(!view.selection.currentIndex.valid, "no row current")
        }

        function test_checkBoxOnlySwitchesTheNode() {
            addGroup()
            view.reloadModel()
            verify(FrameWait.waitForRendering(view), "a frame drawn")
            var box = findChild(view, "nodeActive")
            verify(box.checked)
            box.checked = false
            verify(!root.childrenList[0].active)
            box.checked = true
            verify(root.childrenList[0].active)
        }

        function test_aRowsMenuAddsUnderItsRowAndExpandsIt() {
            addGroup()
            var group = root.childrenList[0]
            var index = shell.server.tnodeModel.indexOf(group)
            var menu = createTemporaryObject(rowMenu, pane, {"tnodeName": group.className, "modelIndex": index,
                                                             "treeView": view})
            menu.entryChosen("V2NorthStar")
            compare(group.childrenList.length, 1)
            compare(group.childrenList[0].className, "V2NorthStar")
            verify(view.isExpanded(shell.server.tnodeModel.indexOf(group)))
            compare(view.currentTnode, group.childrenList[0])
        }

        function test_aSubMenuEntryAddsItsClass() {
            addGroup()
            var group = root.childrenList[0]
            var menu = createTemporaryObject(rowMenu, pane, {"tnodeName": group.className,
                                                             "modelIndex": shell.server.tnodeModel.indexOf(group),
                                                             "treeView": view})
            var entry = null
            for (var i = 0; i < menu.items.length && !entry; ++i) {
                var sub = menu.items[i]
                if (sub.type !== MenuItemType.Menu)
                    continue
                for (var j = 0; j < sub.items.length; ++j) {
                    if (sub.items[j].text === "North Star")
                        entry = sub.items[j]
                }
            }
            verify(entry !== null, "North Star in a category")
            entry.trigger()
            compare(group.childrenList.length, 1)
            compare(group.childrenList[0].className, "V2NorthStar")
        }

        Component {
            id: rowMenu
            TMenuAddNode {}
        }
    }
}
