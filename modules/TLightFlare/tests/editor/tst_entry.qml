import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import LightFlareTest 1.0
import ZvQmlTest 1.0

// The module entry on the real server, flare classes and store: the preset
// and element protocols, double-clicks without a trial, presets that are no
// effect, a new input in the element view, the edited effect deleted,
// previews asked without waiting, Apply ending the module only with its own
// render's output, and Apply and Cancel
// taken during a save waiting for it.
EditorFixture {
    id: fixture

    SignalSpy { id: finishedSpy; signalName: "finished" }
    SignalSpy { id: outputSpy; signalName: "outputChanged" }

    TestCase {
        name: "ModuleEntry"
        when: windowShown && fixture.tNodeProcServer.isReady

        property var entry: null
        property var root: fixture.tNodeProcServer.rootNode
        readonly property string groupPreset: JSON.stringify({"className": "V2GroupRelativeToOnePxl",
                                                              "text": "V200 Group", "_children_": [
                                                                  {"className": "V2NorthStar"}]})

        function init() {
            LightFlareTest.clear()
            entry = fixture.makeEntry(fixture, LightFlareTest.photo(320, 240))
            verify(entry !== null)
            finishedSpy.target = entry
            finishedSpy.clear()
            verify(FrameWait.waitForRendering(entry), "a frame drawn")
        }
        function cleanup() {
            entry.destroy()
            tryVerify(function () { return entry === null }, 5000, "the entry gone")
            fixture.clearRoot()
            compare(LightFlareTest.lines("TypeError").concat(LightFlareTest.lines("ReferenceError")), [],
                    "no script errors")
        }

        // Every render asked so far has ended and told its end.
        function rendersEnded() {
            tryCompare(fixture.tNodeProcServer, "numOfReqsInQeueue", 0, 5000, "the renders end")
        }

        function effectRows() { return entry.effectEditing.listModel }
        function elementRows() { return entry.editing.listModel }
        function rowNames(model) {
            var out = []
            for (var i = 0; i < model.count; ++i)
                out.push(model.get(i).effectName)
            return out
        }

        // A new effect from the effect list, opened in the element view.
        function newEffect() {
            mouseClick(findChild(entry.effectEditing.effectList, "newEffectArea"))
            tryCompare(effectRows(), "count", 1)
            verify(entry.showElements.checked)
            compare(entry.editing.rootNode, root.childrenList[0])
            return root.childrenList[0]
        }

        function test_presetHoverLeaveAndKeep() {
            entry.effects.reqPresetPreview(groupPreset)
            compare(root.childCount, 1, "previewed as a child")
            verify(entry.effects.tempUID > 0)
            entry.effects.removePreview()
            compare(root.childCount, 0, "leaving removes it")
            compare(entry.effects.tempUID, -1)
            entry.effects.removePreview()
            compare(root.childCount, 0)

            entry.effects.reqPresetPreview(groupPreset)
            entry.effects.applyPreset(groupPreset, "Stars")
            entry.effects.removePreview()
            fixture.childCountTold(root)
            compare(root.childCount, 1, "kept")
            compare(rowNames(effectRows()), ["Stars"])
            compare(entry.effectEditing.effectList.currentIndex, 0)
            entry.effects.applyPreset(groupPreset, "Stars")
            compare(effectRows().count, 1, "a double-click without a preview adds nothing")
        }

        function test_presetsThatAreNoEffectAddNothing_data() {
            return [{tag: "malformed", text: "{\"className\": \"V2GroupRelativeToOnePxl\", "},
                    {tag: "unknown class", text: JSON.stringify({"className": "V9NoSuchGroup"})},
                    {tag: "root class", text: JSON.stringify({"className": "TNodeRoot", "_children_": []})},
                    {tag: "empty", text: "{}"}]
        }
        function test_presetsThatAreNoEffectAddNothing(data) {
            entry.effects.reqPresetPreview(data.text)
            compare(entry.effects.tempUID, -1)
            compare(root.childCount, 0)
            entry.effects.applyPreset(data.text, "Bad")
            entry.effects.removePreview()
            verify(FrameWait.waitForFrame(entry), "the entry drawn as it stands")
            compare(effectRows().count, 0, "no row")
        }

        function test_elementHoverLeaveAndKeep() {
            var effect = newEffect()
            entry.elements.hoverElement("V2NorthStar")
            compare(effect.childCount, 1, "tried at once")
            fixture.childCountTold(effect)
            compare(elementRows().count, 0, "a trial has no row")
            entry.elements.removeElement()
            compare(effect.childCount, 0)
            entry.elements.addElement("North Star")
            compare(elementRows().count, 0, "a double-click without a trial adds nothing")

            entry.elements.hoverElement("V2NorthStar")
            entry.elements.addElement("North Star")
            entry.elements.removeElement()
            fixture.childCountTold(effect)
            compare(effect.childCount, 1)
            compare(rowNames(elementRows()), ["North Star"])
            compare(entry.editing.elementList.currentIndex, 0, "selected")
            verify(entry.editing.panelLoader.item !== null, "with its panel")
            compare(entry.editing.panelLoader.item.tnode, effect.childrenList[0])
        }

        function test_withNoEffectEditedTheCellsDoNothing() {
            entry.showElements.trigger()
            compare(entry.editing.rootNode, null)
            entry.elements.hoverElement("V2NorthStar")
            entry.elements.addElement("North Star")
            entry.elements.removeElement()
            verify(FrameWait.waitForFrame(entry), "the entry drawn as it stands")
            compare(root.childCount, 0, "nothing created under the root")

            entry.showEffects.trigger()
            var effect = newEffect()
            entry.elements.hoverElement("V2NorthStar")
            entry.elements.addElement("North Star")
            entry.showEffects.trigger()
            fixture.tNodeProcServer.deleteNode(effect)
            tryCompare(entry.editing, "rootNode", null, 2000, "the pane lets go of a deleted effect")
            entry.showElements.trigger()
            entry.elements.hoverElement("V2NorthStar")
            verify(FrameWait.waitForFrame(entry), "the entry drawn as it stands")
            compare(root.childCount, 0)
        }

        function test_aNewInputInTheElementView() {
            var effect = newEffect()
            entry.elements.hoverElement("V2NorthStar")
            entry.elements.addElement("North Star")
            verify(entry.editing.panelLoader.item !== null)
            entry.input = LightFlareTest.photo(200, 150)
            compare(root.childCount, 0, "every effect dropped")
            verify(entry.showEffects.checked, "back to the effects view")
            verify(!entry.editing.panelLoader.item, "no panel left on a dropped node")
            tryCompare(effectRows(), "count", 0)
            compare(root.canvasSize, Qt.size(200, 150))
            entry.input = LightFlareTest.photo(210, 150)
            verify(entry.showEffects.checked, "effects view stays")
        }

        function test_anEffectsTrashLetsGoOfItsPanels() {
            var effect = newEffect()
            entry.elements.hoverElement("V2NorthStar")
            entry.elements.addElement("North Star")
            verify(entry.editing.panelLoader.item !== null)
            entry.showEffects.trigger()
            verify(FrameWait.waitForRendering(entry), "a frame drawn")
            verify(entry.effectEditing.panelLoader.item !== null, "the group's panel")
            mouseClick(findChild(findChild(entry.effectEditing.effectList, "row0"), "trashButton"))
            verify(!entry.effectEditing.panelLoader.item, "the group's panel let go first")
            verify(!entry.editing.panelLoader.item, "and its element's")
            tryCompare(effectRows(), "count", 0)
            compare(root.childCount, 0)
        }

        // A preview is asked for and the handler returns: the server draws
        // it later, the window waits for nothing.
        function test_previewsAskWithoutWaiting() {
            root.procMode = 0 // FULL: every render publishes its output
            outputSpy.target = root
            outputSpy.clear()
            entry.effects.reqPresetPreview(groupPreset)
            compare(outputSpy.count, 0, "the hover returned before the render")
            tryVerify(function () { return outputSpy.count > 0 }, 5000, "then the render comes")
            outputSpy.clear()
            entry.effects.removePreview()
            compare(outputSpy.count, 0, "leaving returned before the render")
            tryVerify(function () { return outputSpy.count > 0 }, 5000)
        }

        // A preview's render still under way as Apply is taken publishes
        // first: the module ends with Apply's own render, which has no preview.
        function test_applyEndsWithItsOwnRender() {
            var photo = entry.input
            root.procMode = 0 // FULL: every render publishes its output
            outputSpy.target = root
            outputSpy.clear()
            entry.effects.reqPresetPreview(groupPreset)
            tryVerify(function () { return outputSpy.count > 0 }, 5000)
            var shown = LightFlareTest.meanDifference(entry.output, photo)
            verify(shown > 0.5, "the preview shows: " + shown)
            root.updateFbo("", "_output_") // the preview's render again, under way at once
            entry.effects.removePreview()
            var applied = null
            entry.finished.connect(function () { applied = entry.output })
            findChild(entry, "tMainActions").actApply.trigger()
            tryCompare(finishedSpy, "count", 1, 5000)
            compare(root.childCount, 0)
            var difference = LightFlareTest.meanDifference(applied, photo)
            verify(difference >= 0 && difference < shown / 4,
                   "the applied image holds no preview: " + difference + " against " + shown)
        }

        function test_applyEndsTheModuleOnlyWithItsOutput() {
            newEffect()
            entry.elements.hoverElement("V2NorthStar")
            entry.elements.addElement("North Star")
            root.updateFbo("", "_output_")
            rendersEnded()
            compare(finishedSpy.count, 0, "a render alone ends nothing")
            findChild(entry, "tMainActions").actApply.trigger()
            tryCompare(finishedSpy, "count", 1, 5000)
            compare(finishedSpy.signalArguments[0][0], true)
            findChild(entry, "tMainActions").actCancel.trigger()
            compare(finishedSpy.count, 2)
            compare(finishedSpy.signalArguments[1][0], false)
            compare(root.childCount, 1, "cancel leaves the tree")
        }

        // The top-level actions keep the way out while a save runs and take it after.
        function test_applyAndCancelDuringASaveWaitForIt_data() {
            return [{tag: "Cancel", action: "actCancel", applied: false},
                    {tag: "Apply", action: "actApply", applied: true}]
        }
        function test_applyAndCancelDuringASaveWaitForIt(data) {
            var actions = findChild(entry, "tMainActions")
            fixture.globalActions.saving = true
            actions[data.action].trigger()
            rendersEnded()
            compare(finishedSpy.count, 0, "the editor stays while the save runs")
            fixture.globalActions.saving = false
            fixture.globalActions.held()
            tryCompare(finishedSpy, "count", 1, 5000)
            compare(finishedSpy.signalArguments[0][0], data.applied)
        }
    }
}
