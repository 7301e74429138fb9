import QtQuick 2.5
import QtQuick.Controls 1.4
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import NLightFlare 1.0
import LightFlareTest 1.0
import TLightFlare 1.0
import "qrc:/TLightFlare"
import ZvQmlTest 1.0

// The node tree view and its add-node menu on the real node model and class
// registry: the menu's order, adding under the root and under a row, the
// current row let go to the root, what deleteCurrent does in order, and the
// open rows and current row across a reset of the rows.
Item {
    id: root
    width: 500
    height: 600

    property real fontSizeStd: 11

    TImpServer { id: tNodeProcServer }

    Component {
        id: viewComponent
        TNodeTreeView { width: 320; height: 500; nodeServer: tNodeProcServer }
    }
    Component {
        id: menuComponent
        TMenuAddNode {}
    }
    SignalSpy { id: addSpy; signalName: "addNode" }
    SignalSpy { id: countSpy; signalName: "childCountChanged" }

    TestCase {
        name: "NodeTreeView"
        when: windowShown && tNodeProcServer.isReady

        property var nodeModel: tNodeProcServer.tnodeModel

        // The root emptied; it tells its count once the clear has returned.
        function init() {
            var emptied = nodeModel.rootNode.childCount > 0
            countSpy.target = nodeModel.rootNode
            countSpy.clear()
            nodeModel.clear()
            if (emptied)
                countSpy.wait()
        }

        function entryKinds(menu) {
            var out = []
            for (var i = 0; i < menu.items.length; ++i) {
                var item = menu.items[i]
                out.push(item.type === MenuItemType.Separator ? "-" : item.type === MenuItemType.Menu ? "menu " + item.title
                                                                    : item.text)
            }
            return out
        }

        function test_menuOrderAndChoice() {
            var bare = createTemporaryObject(menuComponent, root, {tnodeName: ""})
            compare(TNodeClassInfo.preferredClasses("").length, 0)
            compare(entryKinds(bare)[0], "-", "no preferred classes: the separator first")

            var menu = createTemporaryObject(menuComponent, root, {tnodeName: "V2GroupRelativeToOnePxl"})
            addSpy.target = menu
            addSpy.clear()
            var kinds = entryKinds(menu)
            var preferred = TNodeClassInfo.preferredClasses("V2GroupRelativeToOnePxl")
            var categories = TNodeClassInfo.categoryList("V2GroupRelativeToOnePxl")
            verify(categories.length > 0)
            compare(kinds.slice(0, preferred.length), preferred.map(function (c) {
                return TNodeClassInfo.text(c) !== "" ? TNodeClassInfo.text(c) : c
            }), "the preferred classes first")
            compare(kinds[preferred.length], "-")
            compare(kinds.slice(preferred.length + 1), categories.map(function (c) { return "menu " + c }))

            var at = categories.indexOf("A2 Zorud Odori")
            verify(at >= 0)
            var sub = menu.items[preferred.length + 1 + at]
            var classes = TNodeClassInfo.categoryClasses("V2GroupRelativeToOnePxl", "A2 Zorud Odori")
            compare(sub.items.length, classes.length)
            var northStar = classes.indexOf("V2NorthStar")
            compare(sub.items[northStar].text, "North Star")
            sub.items[northStar].trigger()
            compare(addSpy.count, 1)
            compare(addSpy.signalArguments[0][0], "V2NorthStar", "the entry's class, not the category")
        }

        function test_addUnderTheRootAndUnderARow() {
            var view = createTemporaryObject(viewComponent, root)
            compare(view.currentTnode, nodeModel.rootNode, "the root at start")
            view.addChild("V2GroupRelativeToOnePxl", null)
            compare(nodeModel.rootNode.childCount, 1)
            var group = nodeModel.rootNode.childrenList[0]
            compare(view.currentTnode, group, "the new node is the one edited")
            verify(!view.isExpanded(nodeModel.indexOf(group)))
            view.addChild("V2NorthStar", nodeModel.indexOf(group))
            compare(group.childCount, 1)
            compare(group.childrenList[0].className, "V2NorthStar")
            verify(view.isExpanded(nodeModel.indexOf(group)))
            compare(view.currentTnode, group.childrenList[0])
        }

        function test_aClickOnTheCurrentRowGivesTheRoot() {
            var view = createTemporaryObject(viewComponent, root)
            view.addChild("V2GroupRelativeToOnePxl", null)
            verify(FrameWait.waitForRendering(view), "a frame drawn")
            var name = findChild(view, "nodeName")
            verify(name !== null)
            verify(!view.actRootNode.checked)
            mouseClick(name)
            compare(view.currentTnode, nodeModel.rootNode)
            verify(view.actRootNode.checked, "Mask shows checked")
            verify(view.hasSelection, "the row stays selected")
            mouseClick(name)
            compare(view.currentTnode.className, "V2GroupRelativeToOnePxl")
            compare(view.getCurrentNodePreset().className, "V2GroupRelativeToOnePxl")
        }

        function test_deleteCurrentLetsGoFirst() {
            var view = createTemporaryObject(viewComponent, root)
            view.addChild("V2GroupRelativeToOnePxl", null)
            var seen = []
            var record = function () {
                seen.push([view.currentTnode === null ? "null" : view.currentTnode.className,
                           nodeModel.rootNode.childCount])
            }
            view.currentTnodeChanged.connect(record)
            view.deleteCurrent()
            view.currentTnodeChanged.disconnect(record)
            compare(seen[0], ["null", 1], "let go while the node is still there")
            compare(nodeModel.rootNode.childCount, 0)
            verify(!view.selection.currentIndex.valid, "no row current")
            verify(view.currentTnode === null || view.currentTnode === nodeModel.rootNode)
        }

        // A group holding a group holding a star, both groups open, the star current.
        function nestedTree(view) {
            view.addChild("V2GroupRelativeToOnePxl", null)
            var outer = nodeModel.rootNode.childrenList[0]
            view.addChild("V2GroupRelativeToOnePxl", nodeModel.indexOf(outer))
            var inner = outer.childrenList[0]
            view.addChild("V2NorthStar", nodeModel.indexOf(inner))
            return [outer, inner, inner.childrenList[0]]
        }
        function starRowShown(view, star) {
            var found = false
            var visit = function (obj) {
                if (obj.objectName === "nodeName" && obj.visible && obj.text === star.text && obj.parent.tg === star)
                    found = true
                for (var i = 0; !found && i < obj.children.length; ++i)
                    visit(obj.children[i])
            }
            visit(view)
            return found
        }

        function test_openRowsAndTheCurrentRowOutlastAReset_data() {
            return [
                {tag: "read afresh", reset: function (view, star) { nodeModel.beginUpdate(); nodeModel.endUpdate() }},
                {tag: "a value undone and redone", reset: function (view, star) {
                    star.scaleToSprite = 1.5
                    tNodeProcServer.setUndoPoint()
                    tNodeProcServer.undo()
                    tNodeProcServer.redo()
                }},
                {tag: "rows rebuilt by the view", reset: function (view, star) { view.resetModel() }}
            ]
        }
        function test_openRowsAndTheCurrentRowOutlastAReset(data) {
            var view = createTemporaryObject(viewComponent, root)
            var nodes = nestedTree(view)
            var star = nodes[2]
            // The server's own resets of the rows may still be under way.
            tryVerify(function () { return starRowShown(view, star) }, 2000)
            data.reset(view, star)
            compare(nodeModel.rootNode.childrenList[0].childrenList[0].childrenList[0], star, "the same nodes")
            tryVerify(function () { return view.isExpanded(nodeModel.indexOf(nodes[0])) }, 2000, "the outer row opens again")
            verify(view.isExpanded(nodeModel.indexOf(nodes[1])), "and the inner one")
            tryVerify(function () { return starRowShown(view, star) }, 2000)
            compare(view.currentTnode, star)
            compare(view.selection.currentIndex, nodeModel.indexOf(star), "the star's row is current")
            verify(!view.actRootNode.checked)
            view.actRootNode.trigger()
            compare(view.currentTnode, nodeModel.rootNode, "Mask lets the star's row go")
        }

        function test_rowsOpenAgainWhereAnUndoRebuildsTheTree() {
            var view = createTemporaryObject(viewComponent, root)
            var nodes = nestedTree(view)
            view.addChild("V2NorthStar", nodeModel.indexOf(nodes[0]))
            compare(nodes[0].childCount, 2)
            tNodeProcServer.undo()
            compare(nodeModel.rootNode.childrenList[0].childCount, 1)
            var outer = nodeModel.rootNode.childrenList[0]
            verify(outer !== nodes[0], "new nodes")
            var inner = outer.childrenList[0]
            tryVerify(function () { return view.isExpanded(nodeModel.indexOf(outer)) }, 2000)
            verify(view.isExpanded(nodeModel.indexOf(inner)))
            tryVerify(function () { return starRowShown(view, inner.childrenList[0]) }, 2000)
        }

        function test_aFoldedRowStaysFoldedAndAClearedTreeForgetsItsRows() {
            var view = createTemporaryObject(viewComponent, root)
            var nodes = nestedTree(view)
            tryVerify(function () { return starRowShown(view, nodes[2]) }, 2000, "the rows open down to the star")
            view.collapse(nodeModel.indexOf(nodes[0]))
            nodeModel.beginUpdate()
            nodeModel.endUpdate()
            tryVerify(function () { return view.isExpanded(nodeModel.indexOf(nodes[1])) }, 2000,
                      "the inner row stays open inside the folded one")
            verify(!view.isExpanded(nodeModel.indexOf(nodes[0])), "folded, it stays folded")

            view.clearAll()
            view.addChild("V2GroupRelativeToOnePxl", null)
            var fresh = nodeModel.rootNode.childrenList[0]
            view.addChild("V2NorthStar", null)
            view.resetModel()
            // The clear's reset restores its rows later; drawn, they have been.
            verify(FrameWait.waitForFrame(view), "the rows drawn as they stand")
            verify(!view.isExpanded(nodeModel.indexOf(fresh)), "a new tree's rows start folded")
        }

        // A click on a row's box switches its node and leaves the box showing
        // the node's flag, whatever sets it next.
        function test_aClickedBoxGoesOnShowingItsNode() {
            var view = createTemporaryObject(viewComponent, root)
            view.addChild("V2GroupRelativeToOnePxl", null)
            var group = nodeModel.rootNode.childrenList[0]
            var box = null
            tryVerify(function () {
                box = findChild(view, "nodeActive")
                return box !== null && box.visible && box.width > 0
            }, 2000)
            verify(box.checked)
            mouseClick(box)
            verify(!group.active, "the click switches the node off")
            verify(!box.checked)
            group.active = true
            verify(box.checked, "the box follows its node after the click")
            mouseClick(box)
            verify(!group.active)
            group.active = true
            verify(box.checked, "and after a second click")
        }

        function test_aRowsMenuAddsUnderItsRow() {
            var view = createTemporaryObject(viewComponent, root)
            view.addChild("V2GroupRelativeToOnePxl", null)
            var group = nodeModel.rootNode.childrenList[0]
            var button = null
            tryVerify(function () { button = findChild(view, "addNodeButton"); return button !== null }, 2000)
            var menu = null
            for (var i = 0; i < button.data.length; ++i) {
                if (button.data[i].tnodeName !== undefined)
                    menu = button.data[i]
            }
            verify(menu !== null)
            compare(menu.tnodeName, "V2GroupRelativeToOnePxl")
            menu.addNode("V2NorthStar")
            compare(group.childCount, 1)
            tryVerify(function () { return view.isExpanded(nodeModel.indexOf(group)) }, 2000)
        }
    }
}
