import QtQuick 2.6
import QtTest 1.2
import TBase 1.0
import TComponents 1.0
import NodeTreeTest 1.0

// The node-tree panel with its actions, menu and rows on a recording effect
// whose tree holds layers of the stand-in classes.
Item {
    id: root
    width: 900
    height: 1400

    property real fontSizeStd: 11

    RecordingEffect { id: fx }

    Loader {
        id: overlayLoader
        x: 460
        width: 400
        height: 300
        property string uid: ""
    }

    TENodeTreePmPan {
        id: pan
        width: 320
        teffect: fx
        previewOverlayLoader: overlayLoader
    }

    SignalSpy { id: infoSpy; target: fx; signalName: "paramsInfoChanged" }

    TestCase {
        name: "NodeTreePanel"
        when: windowShown

        property var clist: findChild(pan, "clist")
        property var crumb: findChild(pan, "crumb")
        property var actions: findChild(pan, "nodeActions")
        property var panelLoader: findChild(pan, "nodGUILoader")

        function init() {
            pan.width = 320
            mouseClick(findChild(pan, "topButton"))
            if (fx.rootNode.children.length > 0)
                actions.actClearAll.trigger()
            compare(clist.currentIndex, -1)
            fx.clearRecord()
            infoSpy.clear()
        }

        // Children of the current root by class name.
        function shownClasses() {
            var names = []
            for (var i = 0; i < clist.currentRoot.children.length; ++i)
                names.push(clist.currentRoot.child(i).className)
            return names
        }

        function menuAdd(className) {
            var items = actions.menuAddNode.items
            for (var i = 0; i < items.length; ++i) {
                if (items[i].cname === className) {
                    items[i].trigger()
                    return
                }
            }
            fail("no menu item for " + className)
        }

        function row(i) {
            // The list's height follows the children once the layout ran.
            tryCompare(findChild(pan, "childview"), "height", clist.currentRoot.children.length * 84 + 30)
            tryVerify(function () { return clist.itemAtIndex(i) !== null }, 2000, "row " + i)
            return clist.itemAtIndex(i)
        }

        // The level below the first child: root > NBlurSimple(V2GlowRing, V2NorthStar).
        function twoLevels() {
            var group = fx.rootNode.insertPresetChild(0, {
                "className": "NBlurSimple", "version": 1,
                "_children_": [{"className": "V2GlowRing", "version": 1}, {"className": "V2NorthStar", "version": 1}]})
            verify(group)
            fx.rootNode.insertChild(1, "V2SpotLight")
            return group
        }

        function test_menuListsTheRegisteredClassesInOrder() {
            var expected = [
                ["TENodeEmpty", "Folder"], ["NBrightnessContrast", "Brigtness Contrast"], ["NBlurSimple", "Blur"],
                ["NDrawShape", "Draw shape"], ["NTextureLayer", "Image Layer"], ["Adjust", "Basic Adjustment"],
                ["V2GroupRelativeToOnePxl", "V200 Group Node"], ["V2SpotLight", "Spot Light"],
                ["V2GlowDisc4", "Glow Disc Developer"], ["V2GlowDiscFading", "Glow Disc"], ["V2GlowRing", "Glow Ring"],
                ["V2TriangleTwoSpike", "V2TriangleTwoSpike Developer"], ["V2NorthStar", "North Star"],
                ["V2ChromaHoop", "Chroma Hoop"], ["V2StarBurst", "Star Burst Developer"],
                ["V2StreakCombo", "Streak Combo"], ["V2StreakBumpCombo", "Streak Bump Combo"],
                ["V2SpreadCombo", "Spread Combo"], ["V2LensTextureCombo", "Lens Texture"],
                ["V2LightMask", "Light Through Mask"], ["V2LoadImageDrawIt", "Load Texture"],
                ["V2SnowGlowVer2", "V2SnowGlowVer2 Developer"], ["V2StarBurstSunRaysSymmetric", "Star Burst Symmetric"],
                ["V2StarBurstFanRays", "Star Burst Fan"], ["V2StarBurstSnowGlow", "Star Burst Glow"],
                ["V2StarBurstNormalSunRays", "Star Burst Normal"], ["V2StarBurstSunRaysDense", "Star Burst Dense"],
                ["V2StarBurstSunRaysLong", "Star Burst Long"], ["V2StrainghtLineBursts", "Straight Line Bursts"]]
            var items = actions.menuAddNode.items
            compare(items.length, 29)
            for (var i = 0; i < expected.length; ++i) {
                compare(items[i].cname, expected[i][0], "item " + i)
                compare(items[i].text, expected[i][1], "item " + i)
                compare(items[i].text, TUtils.teInfo(expected[i][0])["text"])
            }
        }

        function test_addedNodeGoesAfterTheSelectionAndIsSelected() {
            menuAdd("V2SpotLight")
            compare(shownClasses(), ["V2SpotLight"])
            compare(clist.currentIndex, 0)
            compare(panelLoader.loadedNode, fx.rootNode.child(0), "the new node's panel is shown")
            compare(fx.calls(), ["preview", "undo"])

            menuAdd("V2GlowRing")
            compare(shownClasses(), ["V2SpotLight", "V2GlowRing"])
            compare(clist.currentIndex, 1)

            clist.currentIndex = -1
            menuAdd("NBlurSimple")
            compare(shownClasses(), ["NBlurSimple", "V2SpotLight", "V2GlowRing"], "no selection: position 0")
            compare(clist.currentIndex, 0)
            compare(panelLoader.loadedNode, fx.rootNode.child(0))
        }

        function test_copyAndPasteANodeWithItsChildren() {
            var group = twoLevels()
            group.opacity = 0.3
            fx.clearRecord()
            mouseClick(findChild(pan, "addNode"))
            compare(shownClasses(), ["NBlurSimple", "V2SpotLight"], "AddN before a copy does nothing")
            compare(fx.calls(), [])

            clist.currentIndex = 0
            mouseClick(findChild(pan, "saveNode"))
            clist.currentIndex = -1
            mouseClick(findChild(pan, "saveNode"))
            clist.currentIndex = 1
            mouseClick(findChild(pan, "addNode"))
            compare(shownClasses(), ["NBlurSimple", "V2SpotLight", "NBlurSimple"], "SaveN without a selection keeps the copy")
            var copy = fx.rootNode.child(2)
            compare(clist.currentIndex, 2)
            compare(copy.children.length, 2)
            compare(copy.child(1).className, "V2NorthStar")
            fuzzyCompare(copy.opacity, 0.3, 1e-6)
            verify(copy !== group)
        }

        function test_removingRows_data() {
            return [
                {tag: "the selected row", selected: 1, remove: 1, after: ["A", "C"], index: 0},
                {tag: "the first, selected", selected: 0, remove: 0, after: ["B", "C"], index: 0},
                {tag: "a row above the selection", selected: 2, remove: 0, after: ["B", "C"], index: 1},
            ]
        }
        function test_removingRows(data) {
            var names = {"V2SpotLight": "A", "V2GlowRing": "B", "V2NorthStar": "C"}
            fx.rootNode.insertChild(0, "V2SpotLight")
            fx.rootNode.insertChild(1, "V2GlowRing")
            fx.rootNode.insertChild(2, "V2NorthStar")
            clist.currentIndex = data.selected
            var kept = data.index >= 0 ? fx.rootNode.child(data.after[data.index] === "C" ? 2 : 1) : null
            fx.clearRecord()
            mouseClick(findChild(row(data.remove), "removeButton"))
            var shown = shownClasses().map(function (c) { return names[c] })
            compare(shown, data.after)
            compare(clist.currentIndex, data.index)
            compare(panelLoader.loadedNode, fx.rootNode.child(data.index))
            compare(fx.calls(), ["preview", "undo"])
        }

        function test_removingTheOnlyChildLeavesNothingSelected() {
            menuAdd("V2SpotLight")
            mouseClick(findChild(row(0), "removeButton"))
            compare(fx.rootNode.children.length, 0)
            compare(clist.currentIndex, -1)
            compare(panelLoader.item, null)
            tryCompare(findChild(pan, "childview"), "height", 30)
        }

        function test_clearActionsFollowTheirLevels() {
            var clear = actions.actClearChildren
            var clearAll = actions.actClearAll
            verify(!clear.enabled)
            verify(!clearAll.enabled)
            var group = twoLevels()
            verify(clear.enabled)
            verify(clearAll.enabled)
            tryCompare(findChild(pan, "childview"), "height", 2 * 84 + 30)

            mouseClick(findChild(row(1), "descendButton"))
            compare(clist.currentRoot, fx.rootNode.child(1))
            verify(!clear.enabled, "a level without children")
            verify(clearAll.enabled, "the effect's root still has children")
            menuAdd("V2GlowRing")
            verify(clear.enabled)

            clist.currentRoot = group
            clist.currentIndex = 1
            fx.clearRecord()
            clear.trigger()
            compare(group.children.length, 0)
            compare(fx.rootNode.children.length, 2, "only the deeper level is cleared")
            compare(clist.currentIndex, -1)
            compare(panelLoader.item, null)
            compare(fx.calls(), ["preview", "undo"])

            clearAll.trigger()
            compare(fx.rootNode.children.length, 0)
            compare(clist.currentRoot, fx.rootNode, "back at the top level")
            compare(clist.currentIndex, -1)
            verify(!clearAll.enabled)
        }

        // The panel area is as high as the shown panel, and takes no room
        // once the panel is gone, so nothing below the tree moves away.
        function test_panelAreaFollowsThePanel() {
            menuAdd("V2GlowRing")
            tryVerify(function () { return panelLoader.item !== null && panelLoader.height > 50 }, 2000, "panel shown")
            compare(panelLoader.height, panelLoader.item.implicitHeight)
            actions.actClearAll.trigger()
            compare(panelLoader.item, null)
            tryCompare(panelLoader, "height", 0)
        }

        // At a parameter panel's width (the right panel's 320 less its
        // frame) every button of the tool row lies inside the tree panel.
        function test_toolRowFitsAParameterPanel() {
            pan.width = 306
            var names = ["topButton", "btAdd", "saveNode", "addNode", "clearButton", "clearAllButton"]
            tryVerify(function () {
                var b = findChild(pan, "clearAllButton")
                return b.mapToItem(pan, 0, 0).x + b.width <= pan.width
            }, 2000, "ClearAll inside")
            for (var i = 0; i < names.length; ++i) {
                var button = findChild(pan, names[i])
                var x = button.mapToItem(pan, 0, 0).x
                verify(x >= 0 && x + button.width <= pan.width, names[i] + " at " + x + " + " + button.width)
            }
        }

        function test_rowsSelectOnTheirBodyOnly() {
            twoLevels()
            clist.currentIndex = -1
            compare(row(0).border.color, "#000000")
            compare(row(1).border.color, "#000000")
            mouseClick(findChild(row(1), "imageThumbnail"))
            compare(clist.currentIndex, 1)
            compare(row(1).border.color, "#0000ff")
            compare(row(0).border.color, "#000000")
            mouseClick(findChild(row(0), "name"))
            compare(clist.currentIndex, 0)

            var node = fx.rootNode.child(1)
            fx.clearRecord()
            mouseClick(findChild(row(1), "cbActive"))
            compare(node.enabled, false)
            compare(clist.currentIndex, 0, "a check box does not select")
            compare(fx.calls(), ["preview", "undo"])
            mouseClick(findChild(row(1), "cbActive"))
            compare(node.enabled, true)
            compare(fx.calls(), ["preview", "undo", "preview", "undo"])

            verify(node.serialInput)
            verify(!findChild(row(1), "serialInputBox").checked)
            mouseClick(findChild(row(1), "serialInputBox"))
            compare(node.serialInput, false)
            compare(clist.currentIndex, 0)
        }

        // A row's texts and controls end inside the row and the list, side
        // by side; a long class name goes on to further lines at capitals,
        // and one whose lines do not fit above the buttons in the default
        // font is drawn smaller: the longest names show whole too.
        function test_rowTextsFitTheRow_data() {
            return [
                {tag: "short name", className: "V2SpotLight", lines: 1},
                {tag: "long name", className: "V2StrainghtLineBursts", lines: 2},
                {tag: "too long for two lines", className: "V2GroupRelativeToOnePxl"},
                {tag: "the longest", className: "V2StarBurstSunRaysSymmetric"},
            ]
        }
        function test_rowTextsFitTheRow(data) {
            fx.rootNode.insertChild(0, data.className)
            var r = row(0)
            var name = findChild(r, "name")
            verify(!name.truncated, name.text + " elided")
            compare(name.text.replace(/\u200B/g, ""), data.className)
            if (data.lines)
                compare(name.lineCount, data.lines)
            var buttonsTop = findChild(r, "serialInputBox").mapToItem(name, 0, 0).y
            verify(name.contentHeight <= buttonsTop, "the name ends at " + name.contentHeight + " above the buttons at "
                   + buttonsTop)
            verify(name.contentWidth <= name.width, "the name within its column")

            var viewport = findChild(pan, "childview").viewport
            var serial = findChild(r, "serialInputBox")
            var controls = [serial, findChild(r, "removeButton"), findChild(r, "descendButton")]
            var parts = [name].concat(controls)
            for (var i = 0; i < parts.length; ++i) {
                var inList = parts[i].mapToItem(viewport, 0, 0).x + parts[i].width
                var inRow = parts[i].mapToItem(r, 0, 0).x + parts[i].width
                verify(inList <= viewport.width, parts[i].objectName + " ends at " + inList + " in the list")
                verify(inRow <= r.width - r.border.width, parts[i].objectName + " ends at " + inRow + " in the row")
            }
            verify(serial.implicitWidth <= serial.width, "the label of P within its box")
            for (var j = 1; j < controls.length; ++j) {
                verify(controls[j].mapToItem(r, 0, 0).x >= controls[j - 1].mapToItem(r, controls[j - 1].width, 0).x,
                       controls[j - 1].objectName + " ends before " + controls[j].objectName)
            }
        }

        function test_descendIntoALeaf() {
            twoLevels()
            var leaf = fx.rootNode.child(1)
            var button = findChild(row(1), "descendButton")
            compare(button.text, "0 >")
            compare(button.opacity, 0.5)
            compare(findChild(row(0), "descendButton").text, "2 >")
            compare(findChild(row(0), "descendButton").opacity, 1)
            mouseClick(button)
            compare(clist.currentRoot, leaf)
            compare(clist.count, 0)
        }

        function test_crumbTrailAndOneRecordPerNavigation() {
            var group = twoLevels()
            compare(crumb.count, 1)
            verify(!crumb.enabled, "one entry at the top level")

            infoSpy.clear()
            mouseClick(findChild(row(0), "descendButton"))
            compare(infoSpy.count, 1, "the trail is recorded once")
            compare(fx.paramsInfo["crumbTrail"], [-1, 0])
            compare(crumb.model, ["TTreeNode", "NBlurSimple"])
            verify(crumb.enabled)

            mouseClick(findChild(row(0), "descendButton"))
            compare(clist.currentRoot, group.child(0))
            compare(fx.paramsInfo["crumbTrail"], [-1, 0, 0])
            compare(infoSpy.count, 2)

            // Every entry but the last can be clicked; the first returns to the root.
            var last = crumb.itemAtIndex(2)
            mouseClick(last)
            compare(clist.currentRoot, group.child(0))
            mouseClick(crumb.itemAtIndex(1))
            compare(clist.currentRoot, group)
            mouseClick(crumb.itemAtIndex(0))
            compare(clist.currentRoot, fx.rootNode)
            compare(infoSpy.count, 4)
        }

        function test_recordedTrailBringsTheLevelBack() {
            var group = twoLevels()
            mouseClick(findChild(row(0), "descendButton"))
            fx.setUndoPoint()
            mouseClick(findChild(pan, "topButton"))
            compare(clist.currentRoot, fx.rootNode)
            fx.setUndoPoint()

            fx.undo()
            compare(clist.currentRoot, group, "undo brings back the deeper level")
            fx.redo()
            compare(clist.currentRoot, fx.rootNode)

            fx.addToParamsInfo({"crumbTrail": [-1, 0, 1]})
            compare(clist.currentRoot, group.child(1), "a record from any depth")
            fx.addToParamsInfo({"crumbTrail": [-1]})
            compare(clist.currentRoot, fx.rootNode)
            fx.addToParamsInfo({"crumbTrail": [-1, 0, 7, 3]})
            compare(clist.currentRoot, group, "a stale trail stops at the deepest node that exists")
        }
    }
}
