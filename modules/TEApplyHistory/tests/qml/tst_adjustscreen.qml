import QtQuick 2.5
import QtTest 1.2
import QtQuick.Layouts 1.2
import TBase 1.0
import HistoryTest 1.0
import TEAdjust 1.0

// The adjust module's screen as the chooser's "Image/Raw Adjust" card opens
// it, on a real image server: its sliders write the effect and preview, a
// finished drag is one undo step, undo moves a slider back, and "ADDITIONAL"
// stays 50 higher than its node tree.
Item {
    id: root
    width: 1400
    height: 900

    HistoryShell {
        id: shell
        anchors.fill: parent
    }

    TestCase {
        name: "AdjustScreen"
        when: windowShown && shell.server.isReady

        property var module
        property var effect

        SignalSpy { id: doneSpy; signalName: "procDone" }
        SignalSpy { id: brightnessSpy; signalName: "brightnessChanged" }

        function initTestCase() {
            var entry = shell.loadTopLevel()
            entry.mainActions.newProject(HistoryTestTools.freshPhotoUrl("chelsea.png"))
            tryVerify(function () { return entry.output && TUtils.tsmatSize(entry.output).width === 451 }, 20000)
            module = shell.loadEntry("qrc:/TEAdjust/TModuleEntry.qml")
            verify(module)
            effect = module.teffect
            compare(effect.toString().indexOf("TAdjust"), 0)
            doneSpy.target = effect
            brightnessSpy.target = effect
        }

        function test_slidersFollowTheScreensTable() {
            var rows = [["brightness", "Brightness", -1], ["clarity", "Clarity", -1], ["shadow", "Shadow", 0],
                        ["highlight", "Highlight", 0], ["temperature", "Temperature", -1], ["tint", "Tint", -1],
                        ["saturation", "Saturation", -1], ["denoiseY", "Noise", 0],
                        ["denoiseColor", "Color Noise", -1], ["denoiseDeblur", "Reduce Blur", 0]]
            for (var i = 0; i < rows.length; ++i) {
                var slider = findChild(module, rows[i][0])
                verify(slider, rows[i][0])
                compare(slider.text, rows[i][1])
                compare(slider.minimumValue, rows[i][2], rows[i][0])
                compare(slider.maximumValue, 1)
                compare(slider.defaultValue, 0)
            }
            compare(findChild(module, "essentialPanel").state, "collapsed")
            // The screen brings the layers its node tree offers.
            compare(TUtils.teInfo("NTextureLayer")["text"], "Image Layer")
            compare(TUtils.teInfo("Adjust")["text"], "Basic Adjustment")
            compare(TUtils.teInfo("NBrightnessContrast")["text"], "Brigtness Contrast")
            compare(findChild(module, "additionalPanel").state, "expanded")
        }

        // The slider reports each value of a drag as an update and the release
        // as an undo point (its own tests drive it by mouse).
        function test_draggedBrightnessWritesEveryValueAndOneUndoPoint() {
            var slider = findChild(module, "brightness")
            var undos = effect.getNumUndos()
            brightnessSpy.clear()
            doneSpy.clear()
            for (var i = 1; i <= 10; ++i) {
                slider.updateValue(i * 0.05)
                fuzzyCompare(effect.brightness, i * 0.05, 1e-6, "each value reaches the effect")
            }
            compare(brightnessSpy.count, 10)
            slider.undoPoint()
            compare(effect.getNumUndos(), undos + 1)
            tryVerify(function () { return doneSpy.count >= 1 && !effect.isBusy }, 20000, "a preview ran")
            fuzzyCompare(slider.value, 0.5, 1e-6)
        }

        function test_undoAndOutsideValuesMoveTheSliders() {
            var shadow = findChild(module, "shadow")
            effect.shadow = 0.3
            fuzzyCompare(shadow.value, 0.3, 1e-6, "a preset's value moves the slider")
            effect.shadow = 0
            var tint = findChild(module, "tint")
            tint.updateValue(-0.4)
            tint.undoPoint()
            effect.undo()
            fuzzyCompare(tint.value, 0, 1e-6, "undo moves the slider back")
        }

        function test_additionalStaysFiftyHigherThanItsTree() {
            var additional = findChild(module, "additionalPanel")
            var tree = findChild(module, "treepan")
            compare(additional.Layout.preferredHeight, tree.height + 50)
            var before = tree.height
            effect.rootNode.insertChild(0, "NBrightnessContrast")
            effect.rootNode.insertChild(0, "Adjust")
            tryVerify(function () { return tree.height > before }, 5000, "the tree grows")
            // The panel animates its height changes.
            tryVerify(function () { return additional.Layout.preferredHeight === tree.height + 50 }, 2000,
                      additional.Layout.preferredHeight + " for a tree of " + tree.height)
        }
    }
}
