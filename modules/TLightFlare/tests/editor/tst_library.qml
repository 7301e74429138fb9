import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import LightFlareTest 1.0
import ZvQmlTest 1.0

// The element library in the module entry at the program's first window size
// (1024 x 572 less the menu bar) and larger: the last element of every
// category scrolls into view within the window, by the wheel and by the
// scroll bar, and the library fits the window expanded and collapsed.
EditorFixture {
    id: fixture
    width: 1920
    height: 1058

    Item { id: holder }

    TestCase {
        name: "ElementLibrary"
        when: windowShown && fixture.tNodeProcServer.isReady

        property var entry: null

        function init() {
            LightFlareTest.clear()
        }
        function cleanup() {
            entry.destroy()
            tryVerify(function () { return entry === null }, 5000, "the entry gone")
            fixture.clearRoot()
        }

        // The entry at width x height, a new effect opened in the element view.
        function openLibrary(width, height) {
            holder.width = width
            holder.height = height
            entry = fixture.makeEntry(holder, LightFlareTest.photo(320, 240))
            verify(FrameWait.waitForRendering(entry), "a frame drawn")
            mouseClick(findChild(entry.effectEditing.effectList, "newEffectArea"))
            tryCompare(entry.showElements, "checked", true)
            verify(FrameWait.waitForRendering(entry), "a frame drawn")
            return entry.elements
        }

        function within(item, area, what) {
            var at = item.mapToItem(area, 0, 0)
            verify(at.y >= -0.5 && at.y + item.height <= area.height + 0.5,
                   what + " at " + at.y + ".." + (at.y + item.height) + " within 0.." + area.height)
        }

        // The cell of the grid's last element, null while it has none.
        function lastCell(grid) {
            var name = grid.model[grid.count - 1]
            var cells = grid.contentItem.children
            for (var i = 0; i < cells.length; ++i) {
                if (cells[i].elementName === name && cells[i].visible)
                    return cells[i]
            }
            return null
        }

        // Turns the wheel down over the grid a notch a frame until its end;
        // the last notches flick.
        function wheelToEnd(scroll) {
            var grid = scroll.gridView
            for (var turn = 0; turn < 100 && !grid.atYEnd; ++turn) {
                mouseWheel(scroll.viewport, scroll.viewport.width / 2, scroll.viewport.height / 2, 0, -120)
                verify(FrameWait.waitForFrame(scroll.viewport), "the notch drawn")
            }
        }

        // Drags the scroll bar's handle from its top to below its bottom.
        function dragBarToEnd(scroll) {
            var bar = scroll.__verticalScrollBar
            mouseDrag(bar, bar.width / 2, 5, 0, bar.height + 50)
        }

        function test_lastElementOfEveryCategory_data() {
            return [{tag: "1024 x 572 wheel", width: 1024, height: 550, wheel: true},
                    {tag: "1024 x 572 scroll bar", width: 1024, height: 550, wheel: false},
                    {tag: "1280 x 800 wheel", width: 1280, height: 778, wheel: true},
                    {tag: "1920 x 1080 scroll bar", width: 1920, height: 1058, wheel: false}]
        }
        function test_lastElementOfEveryCategory(data) {
            var pane = openLibrary(data.width, data.height)
            var scroll = pane.grid
            var grid = scroll.gridView
            within(pane, holder, "the library")
            within(scroll.__verticalScrollBar, holder, "its scroll bar")
            var categories = pane.categoryBox.model
            verify(categories.length > 1)
            for (var i = 0; i < categories.length; ++i) {
                pane.categoryBox.currentIndex = i
                tryCompare(pane.categoryBox, "currentText", categories[i], 5000, "the grid's category")
                verify(grid.count > 0, categories[i])
                grid.positionViewAtBeginning()
                if (data.wheel)
                    wheelToEnd(scroll)
                else
                    dragBarToEnd(scroll)
                tryVerify(function () { return grid.atYEnd }, 2000, categories[i] + " scrolled to its end")
                var cell = lastCell(grid)
                verify(cell, categories[i] + "'s last cell made")
                within(cell, scroll.viewport, categories[i] + "'s last cell in the library")
                within(cell, holder, categories[i] + "'s last cell in the window")
            }
        }

        function test_collapsedAndExpandedFit() {
            var pane = openLibrary(1024, 550)
            var preview = entry.preview
            mouseClick(findChild(pane, "collapseButton"))
            compare(pane.state, "collapsed")
            within(pane, holder, "the collapsed library")
            verify(preview.height > 400, "the preview takes the room: " + preview.height)
            mouseClick(findChild(pane, "collapseButton"))
            compare(pane.state, "expanded")
            within(pane, holder, "the library expanded again")
            verify(preview.height > 200, "the preview keeps its room: " + preview.height)
        }
    }
}
