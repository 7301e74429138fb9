import QtQuick 2.5
import QtQuick.Controls 1.4
import QtTest 1.1
import TBase 1.0
import LightFlareTest 1.0
import TLightFlare 1.0
import "qrc:/TLightFlare"
import ZvQmlTest 1.0

// The effect and element lists in their panes on the real tree: a press
// without a move, dragging the first of three rows to the end, a refill that
// selects nothing, a delete from the list, and children that go otherwise.
EditorFixture {
    id: fixture

    Action { id: toElements; checkable: true }
    Action { id: toEffects; checkable: true }

    Component {
        id: effectsPane
        TPanEffectEditing {
            width: 320
            height: 700
            actGoToPan: toElements
            procServer: fixture.tNodeProcServer
        }
    }
    Component {
        id: elementsPane
        TPanEditing {
            width: 320
            height: 700
            actGoToPan: toEffects
            procServer: fixture.tNodeProcServer
        }
    }
    SignalSpy { id: selectSpy; signalName: "setCurrentIndex" }

    TestCase {
        name: "Lists"
        when: windowShown && fixture.tNodeProcServer.isReady

        property var root: fixture.tNodeProcServer.rootNode

        function init() {
            fixture.clearRoot()
            root.setInput(LightFlareTest.photo(160, 120))
        }

        function names(model) {
            var out = []
            for (var i = 0; i < model.count; ++i)
                out.push(model.get(i).effectName)
            return out
        }
        function texts(node) {
            var out = []
            for (var i = 0; i < node.childCount; ++i)
                out.push(node.childrenList[i].text)
            return out
        }

        // Three effects named A, B, C, each with its row.
        function threeEffects(pane) {
            ["A", "B", "C"].forEach(function (name) {
                var node = fixture.tNodeProcServer.createChild("V2GroupRelativeToOnePxl", root)
                node.text = name
                pane.appendEffect(name)
            })
            fixture.childCountTold(root)
            verify(FrameWait.waitForRendering(pane), "a frame drawn")
        }

        function row(list, i) { return findChild(list, "row" + i) }

        function test_aPressWithoutAMoveOnlySelects() {
            var pane = createTemporaryObject(effectsPane, fixture)
            threeEffects(pane)
            var list = pane.effectList
            var name = findChild(row(list, 2), "rowName")
            mousePress(name, 5, 5)
            mouseRelease(name, 5, 5)
            compare(list.currentIndex, 2)
            compare(names(pane.listModel), ["A", "B", "C"])
            compare(texts(root), ["A", "B", "C"])
        }

        function test_dragTheFirstOfThreeToTheEnd() {
            var pane = createTemporaryObject(effectsPane, fixture)
            threeEffects(pane)
            var list = pane.effectList
            // The pointer in the pane's coordinates: the row moves under it. It
            // ends low in the last row: the dragged row trails it by the drag
            // threshold.
            var start = findChild(row(list, 0), "rowName").mapToItem(pane, 10, 19)
            var end = findChild(row(list, 2), "rowName").mapToItem(pane, 10, 33)
            mousePress(pane, start.x, start.y)
            for (var i = 1; i <= 40; ++i)
                mouseMove(pane, start.x, start.y + (end.y - start.y) * i / 40, 10, Qt.LeftButton)
            mouseRelease(pane, end.x, end.y)
            fixture.childCountTold(root)
            compare(names(pane.listModel), ["B", "C", "A"], "the rows")
            compare(texts(root), ["B", "C", "A"], "the children in the same order")
            compare(list.currentIndex, 2, "the dragged row stays selected")
        }

        function test_aRefillSelectsNothing() {
            var group = fixture.tNodeProcServer.createChild("V2GroupRelativeToOnePxl", root)
            ;["V2NorthStar", "V2StarBurstFanRays"].forEach(function (c) {
                fixture.tNodeProcServer.createChild(c, group)
            })
            fixture.childCountTold(group)
            var pane = createTemporaryObject(elementsPane, fixture, {visible: false})
            selectSpy.target = pane.elementList
            pane.rootNode = group
            selectSpy.clear()
            pane.visible = true
            compare(names(pane.listModel), texts(group))
            compare(selectSpy.count, 1, "only the pane's own announcement")
            compare(selectSpy.signalArguments[0][0], 0)
            verify(pane.panelLoader.item !== null, "the first element's panel")
            compare(pane.panelLoader.item.tnode, group.childrenList[0])
        }

        function test_childrenGoneOtherwiseRebuildTheRows() {
            var pane = createTemporaryObject(effectsPane, fixture)
            threeEffects(pane)
            fixture.tNodeProcServer.deleteNode(root.childrenList[1])
            tryCompare(pane.listModel, "count", 2)
            compare(names(pane.listModel), ["A", "C"], "rebuilt from the children, not row -1")
            compare(pane.effectList.currentIndex, 0)
        }

        function test_theListsDeleteRemovesItsRowAfterThePanelLetGo() {
            var group = fixture.tNodeProcServer.createChild("V2GroupRelativeToOnePxl", root)
            ;["V2NorthStar", "V2StarBurstFanRays", "V2NorthStar"].forEach(function (c) {
                fixture.tNodeProcServer.createChild(c, group).text = c + group.childCount
            })
            fixture.childCountTold(group)
            var pane = createTemporaryObject(elementsPane, fixture, {rootNode: group})
            pane.fillList()
            verify(FrameWait.waitForRendering(pane), "a frame drawn")
            var second = group.childrenList[1]
            pane.elementList.setCurrentIndex(1)
            compare(pane.panelLoader.item.tnode, second)
            mouseClick(findChild(row(pane.elementList, 1), "trashButton"))
            verify(!pane.panelLoader.item, "let go at once")
            tryCompare(pane.listModel, "count", 2)
            compare(names(pane.listModel), texts(group))
            compare(pane.elementList.deleteIndex, -1)
            compare(pane.panelLoader.item.tnode, group.childrenList[0], "the first element's panel")
        }
    }
}
