import QtQuick 2.5
import QtTest 1.2
import TBase 1.0
import HistoryTest 1.0
// The entry sits in the plug-in's resources, which load with the plug-in.
import TETestLayer 1.0
import ZvQmlTest 1.0

// The test-layer screen's node-tree editor: adding folders at the right
// place, descending, going up through "..", clearing, and undo points.
Item {
    id: root
    width: 1400
    height: 900

    HistoryShell {
        id: shell
        anchors.fill: parent
    }

    TestCase {
        name: "TestLayerScreen"
        when: windowShown && shell.server.isReady

        property var module
        property var effect
        property var model

        function initTestCase() {
            var entry = shell.loadTopLevel()
            entry.mainActions.newProject(HistoryTestTools.freshPhotoUrl("coffee.png"))
            tryVerify(function () { return entry.output && TUtils.tsmatSize(entry.output).width === 600 }, 20000)
        }

        function init() {
            module = shell.loadEntry("qrc:/TETestLayer/TModuleEntry.qml")
            verify(module)
            effect = module.teffect
            model = effect.treeModel
        }

        function cleanup() {
            shell.unloadModule()
        }

        function click(name) {
            findChild(module, name).clicked()
        }

        function test_addInsertsAfterTheSelectedRow() {
            var list = findChild(module, "clist")
            verify(!findChild(module, "upButton").enabled, "no level above the root")
            var undos = effect.getNumUndos()
            click("addButton")
            compare(model.rootNode.childCount, 1)
            compare(list.currentIndex, 0)
            compare(effect.getNumUndos(), undos + 1)
            click("addButton")
            click("addButton")
            compare(model.rootNode.childCount, 3)
            compare(list.currentIndex, 2)
            list.currentIndex = 1
            var second = model.rootNode.child(1)
            click("addButton")
            compare(list.currentIndex, 2)
            compare(model.rootNode.childCount, 4)
            verify(model.rootNode.child(1) === second)
            compare(model.rootNode.child(2).className, "TENodeEmpty")
        }

        function test_descendAddAndGoUp() {
            click("addButton")
            var folder = model.rootNode.child(0)
            model.currentRootIndex = model.getIndex(folder)
            compare(model.rootToCurrentNodes.length, 2)
            verify(findChild(module, "upButton").enabled)
            verify(findChild(module, "crumb").enabled)
            click("addButton")
            compare(folder.childCount, 1, "Add acts on the level shown")
            compare(model.rootNode.childCount, 1)
            click("clearButton")
            compare(folder.childCount, 0)
            click("upButton")
            compare(model.rootToCurrentNodes.length, 1)
            click("addButton")
            compare(model.rootNode.childCount, 2)
            click("clearAllButton")
            compare(model.rootNode.childCount, 0)
        }

        // A row's count button enters its node; its "X" removes it.
        function test_rowButtons() {
            var list = findChild(module, "clist")
            click("addButton")
            click("addButton")
            verify(FrameWait.waitForRendering(list), "a frame drawn")
            var count = findChild(list.itemAtIndex(0), "countButton")
            compare(count.text, "0 >")
            compare(count.opacity, 0.5)
            var undos = effect.getNumUndos()
            count.clicked()
            compare(model.rootToCurrentNodes.length, 2)
            compare(effect.getNumUndos(), undos + 1)
            click("addButton")
            click("upButton")
            verify(FrameWait.waitForRendering(list), "a frame drawn")
            count = findChild(list.itemAtIndex(0), "countButton")
            compare(count.text, "1 >")
            compare(count.opacity, 1.0)
            findChild(list.itemAtIndex(1), "removeButton").clicked()
            compare(model.rootNode.childCount, 1)
            compare(model.rootNode.child(0).childCount, 1, "the first row stays")
        }

        // Two levels down, the trail's first entry leads back to the root.
        function test_trailLeadsBack() {
            click("addButton")
            var folder = model.rootNode.child(0)
            model.currentRootIndex = model.getIndex(folder)
            click("addButton")
            model.currentRootIndex = model.getIndex(folder.child(0))
            compare(model.rootToCurrentNodes.length, 3)
            var crumb = findChild(module, "crumb")
            verify(FrameWait.waitForRendering(crumb), "a frame drawn")
            compare(crumb.count, 3)
            verify(findChild(crumb.itemAtIndex(1), "crumbArea").enabled)
            verify(!findChild(crumb.itemAtIndex(2), "crumbArea").enabled, "the current level is no link")
            findChild(crumb.itemAtIndex(0), "crumbArea").clicked(null)
            compare(model.rootToCurrentNodes.length, 1)
            verify(!crumb.enabled)
        }

        function test_slidersWriteTheParametersAndTheImagePassesThrough() {
            var undos = effect.getNumUndos()
            findChild(module, "color1Slider").updateValue(0.25)
            fuzzyCompare(effect.color1, 0.25, 1e-6)
            findChild(module, "color2Slider").updateValue(0.75)
            fuzzyCompare(effect.color2, 0.75, 1e-6)
            findChild(module, "color2Slider").undoPoint()
            compare(effect.getNumUndos(), undos + 1)
            effect.procOutput()
            tryVerify(function () { return TUtils.tsmatSize(effect.output).width === 600 }, 20000,
                      "the output is the input passed through")
        }
    }
}
