import QtQuick 2.5
import QtTest 1.2
import TBase 1.0
import HistoryTest 1.0
// The entries sit in the plug-ins' resources, which load with the plug-ins.
import TEClarity 1.0
import TEColorReMap 1.0
import TEFotrix 1.0

// The clarity, colour re-map and photo-lab screens, loaded as the chooser's
// rows ask: the top-level output becomes their input, each slider writes its
// parameter and asks for a preview, the photo-lab screen's panels and text
// fields change nothing, and the stub effect passes the image through.
Item {
    id: root
    width: 1400
    height: 900

    HistoryShell {
        id: shell
        anchors.fill: parent
    }

    TestCase {
        name: "StubModuleScreens"
        when: windowShown && shell.server.isReady

        property var entry

        // A request that was still running when the value changed ends too,
        // so a preview has run for the value once the effect is idle after it.
        SignalSpy { id: doneSpy; signalName: "procDone" }

        function initTestCase() {
            entry = shell.loadTopLevel()
            entry.mainActions.newProject(HistoryTestTools.freshPhotoUrl("chelsea.png"))
            tryVerify(function () { return entry.output && TUtils.tsmatSize(entry.output).width === 451 }, 20000)
        }

        function cleanup() {
            shell.unloadModule()
        }

        function test_sliders_data() {
            return [
                {tag: "clarity", url: "qrc:/TEClarity/TModuleEntry.qml", sliders: {"blurSlider": "blur"}},
                {tag: "colour re-map", url: "qrc:/TEColorReMap/TModuleEntry.qml",
                 sliders: {"color1Slider": "color1", "color2Slider": "color2"}},
            ]
        }

        function test_sliders(data) {
            var module = shell.loadEntry(data.url)
            verify(module, data.url)
            var effect = module.teffect
            verify(effect)
            compare(TUtils.tsmatSize(effect.input), Qt.size(451, 300))
            for (var name in data.sliders) {
                var slider = findChild(module, name)
                verify(slider, name)
                var key = data.sliders[name]
                var undos = effect.getNumUndos()
                doneSpy.target = effect
                doneSpy.clear()
                slider.updateValue(0.4)
                fuzzyCompare(effect[key], 0.4, 1e-6)
                fuzzyCompare(slider.value, 0.4, 1e-6)
                tryVerify(function () { return doneSpy.count >= 1 && !effect.isBusy }, 20000, "a preview ran")
                slider.undoPoint()
                compare(effect.getNumUndos(), undos + 1)
            }
            expectPassedThrough(effect)
        }

        function expectPassedThrough(effect) {
            effect.procOutput()
            tryVerify(function () { return TUtils.tsmatSize(effect.output).width === 451 }, 20000,
                      "the output is the input passed through")
            compare(TUtils.tsmatSize(effect.output), Qt.size(451, 300))
        }

        function firstTextField(item) {
            if (item.usingWholeNumbers !== undefined && item.minimumValue !== undefined)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = firstTextField(item.children[i])
                if (found)
                    return found
            }
            return null
        }

        function test_photo_lab_screen() {
            var module = shell.loadEntry("qrc:/TEFotrix/TModuleEntry.qml")
            verify(module)
            var effect = module.teffect
            compare(effect.className, "TTestLayer")
            compare(TUtils.tsmatSize(effect.input), Qt.size(451, 300))

            var layers = findChild(module, "layersPanel")
            compare([layers.panelTitle, layers.state], ["LAYERS", "expanded"])
            verify(findChild(layers, "treepan").teffect === effect, "the node tree edits the effect's tree")
            compare(findChild(module, "nodeImageView").tnode, null)

            var mask = findChild(module, "maskPanel")
            compare([mask.panelTitle, mask.state], ["MASK", "collapsed"])
            var collapsed = mask.height
            mask.state = "expanded"
            tryVerify(function () { return mask.height > collapsed })
            compare(findChild(mask, "contents").children.length, 0, "nothing in it")
            mask.state = "collapsed"
            tryCompare(mask, "height", collapsed)

            tryVerify(function () { return !effect.isBusy }, 20000)
            var undos = effect.getNumUndos()
            var preset = JSON.stringify(effect.getPreset())
            var field = firstTextField(findChild(module, "textFieldPage"))
            verify(field)
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_0)
            keyClick(Qt.Key_Period)
            keyClick(Qt.Key_5)
            compare(field.text, "0.5")
            keyClick(Qt.Key_Return)
            compare(field.text, "0", "the field shows its own value again")
            verify(!effect.isBusy, "no preview requested")
            compare(effect.getNumUndos(), undos)
            compare(JSON.stringify(effect.getPreset()), preset, "no parameter changed")
            expectPassedThrough(effect)
        }
    }
}
