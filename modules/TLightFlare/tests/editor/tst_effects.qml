import QtQuick 2.5
import QtQuick.Dialogs 1.2
import QtTest 1.1
import TBase 1.0
import LightFlareTest 1.0
import TLightFlare 1.0
import "qrc:/TLightFlare"
import ZvQmlTest 1.0

// The effects panel and its cells in the module entry on the real store:
// saving the edited effect (the calls in order, the picture, the rename),
// two saves, a refused save, records without author, pictures only for GUID
// names, and the question before a delete.
EditorFixture {
    id: fixture

    SignalSpy { id: renamed; signalName: "updateEffectName" }

    TestCase {
        name: "EffectsPanel"
        when: windowShown && fixture.tNodeProcServer.isReady

        property var entry: null
        property var root: fixture.tNodeProcServer.rootNode

        function init() {
            LightFlareTest.clear()
            fixture.store.calls = []
            fixture.store.refuseSaves = false
            entry = fixture.makeEntry(fixture, LightFlareTest.photo(640, 480))
            renamed.target = entry.effects
            renamed.clear()
            verify(FrameWait.waitForRendering(entry), "a frame drawn")
        }
        function cleanup() {
            entry.destroy()
            tryVerify(function () { return entry === null }, 5000, "the entry gone")
            fixture.clearRoot()
        }

        function pictureOf(guid) { return TUtils.zmrcFolder().replace(/\/+$/, "") + "/" + guid + "_thumb.jpg" }

        // An edited effect with a north star, as the element view leaves it.
        function editedEffect() {
            var group = fixture.tNodeProcServer.createChild("V2GroupRelativeToOnePxl", root)
            fixture.tNodeProcServer.createChild("V2NorthStar", group)
            fixture.childCountTold(group)
            entry.effectEditing.appendEffect("Custom")
            entry.effectEditing.effectList.editEffect(0, "Custom")
            return group
        }

        function rowOf(name) {
            var model = entry.effects.presetModel
            for (var i = 0; i < model.count; ++i) {
                if (model.get(i).name === name)
                    return model.get(i)
            }
            return null
        }

        function test_savingTheEditedEffect() {
            var group = editedEffect()
            entry.effects.actNewPreset.trigger()
            var win = entry.effects.saveWindow
            verify(win !== null && win.visible, "Save Effect opens")
            compare(win.presetParams, TUtils.presetToString(group.preset()))
            win.close()

            var params = TUtils.presetToString(group.preset())
            entry.effects.presetAccepted("Glow One", "a glow", params, [], [], false)
            var calls = fixture.store.calls
            compare(calls.length, 2)
            compare(calls[0].slice(0, 3), ["saveImage", "presetThumbnail/",
                                           JSON.stringify([{"extension": "_thumb.jpg", "type": "thumbnail"}])])
            var guid = calls[0][3]
            compare(calls[1], ["savePreset", "Glow One", "a glow", "", guid, undefined, "picture written"])
            compare(LightFlareTest.imageFileFormat(pictureOf(guid)), "JPEG")
            compare(LightFlareTest.imageFileSize(pictureOf(guid)), Qt.size(500, 500))

            compare(renamed.count, 1)
            compare(entry.effectEditing.listModel.get(0).effectName, "Glow One", "the effect bears the name")
            compare(entry.editing.effectName, "Glow One")
            var row = rowOf("Glow One")
            verify(row !== null, "the grid shows it")
            compare(row.imageGuid, guid)
            compare(row.author.name, "", "a preset nobody created has an empty author")
        }

        function test_twoSavesTwoPictures() {
            var params = TUtils.presetToString(editedEffect().preset())
            entry.effects.presetAccepted("First", "", params, [], [], false)
            entry.effects.presetAccepted("Second", "", params, [], [], false)
            var first = fixture.store.calls[0][3], second = fixture.store.calls[2][3]
            verify(first !== second)
            verify(LightFlareTest.exists(pictureOf(first)))
            verify(LightFlareTest.exists(pictureOf(second)))
            compare(rowOf("First").imageGuid, first)
            compare(rowOf("Second").imageGuid, second)
        }

        function test_aRefusedSaveRenamesNothing() {
            var params = TUtils.presetToString(editedEffect().preset())
            fixture.store.refuseSaves = true
            entry.effects.presetAccepted("Refused", "", params, [], [], false)
            verify(entry.effects.saveFailedMessage.visible, "a warning")
            entry.effects.saveFailedMessage.close()
            compare(renamed.count, 0)
            compare(entry.effectEditing.listModel.get(0).effectName, "Custom")
            compare(rowOf("Refused"), null)
        }

        // A preset saved over a cut-out gets a picture as the views show the
        // photo: the checkerboard where the photo is transparent, not black.
        function test_aCutOutsPictureShowsTheCheckerboard() {
            entry.destroy()
            wait(0)
            entry = fixture.makeEntry(fixture, LightFlareTest.cutOutPhoto(640, 480))
            verify(FrameWait.waitForRendering(entry), "a frame drawn")
            var params = TUtils.presetToString(editedEffect().preset())
            entry.effects.presetAccepted("Cut Out", "", params, [], [], false)
            var row = rowOf("Cut Out")
            verify(row !== null, "the grid shows it")
            // The picture's corners lie outside the photo's ellipse: a light
            // square at the top left, dark ones beside it and at the top right.
            var picture = pictureOf(row.imageGuid)
            compare(LightFlareTest.imageFileSize(picture), Qt.size(500, 500))
            var squares = [{x: 4, y: 4, grey: 0.8}, {x: 12, y: 4, grey: 0.6}, {x: 492, y: 4, grey: 0.6}]
            squares.forEach(function (square) {
                var pixel = LightFlareTest.imageFilePixel(picture, square.x, square.y)
                var tag = "(" + square.x + ", " + square.y + ") " + pixel
                verify(Math.abs(pixel.r - square.grey) < 0.05 && Math.abs(pixel.g - square.grey) < 0.05
                       && Math.abs(pixel.b - square.grey) < 0.05, tag)
            })
        }

        function cell(index) {
            var grid = entry.effects.presetView.gridView
            grid.positionViewAtIndex(index, 0)
            var made = null
            tryVerify(function () { made = grid.itemAtIndex(index); return made !== null }, 5000, "cell " + index + " made")
            return made
        }

        function test_onlyALowercaseGuidNamesAPicture_data() {
            return [{tag: "guid", guid: "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d", shown: true},
                    {tag: "upper case", guid: "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D", shown: false},
                    {tag: "path", guid: "../../secret", shown: false},
                    {tag: "empty", guid: "", shown: false}]
        }
        function test_onlyALowercaseGuidNamesAPicture(data) {
            var model = entry.effects.presetModel
            verify(model.count > 0, "the seeded presets")
            model.setProperty(0, "imageGuid", data.guid)
            var image = findChild(cell(0), "cellImage")
            verify(image !== null)
            compare(String(image.source) !== "", data.shown)
            if (data.shown)
                compare(String(image.source), String(TUtils.boundedImageUrl(TUtils.localFilePathToUrl(pictureOf(data.guid)))))
        }

        function test_deleteAsksFirst() {
            var params = TUtils.presetToString(editedEffect().preset())
            entry.effects.presetAccepted("Doomed", "", params, [], [], false)
            var model = entry.effects.presetModel
            var at = -1
            for (var i = 0; i < model.count; ++i) {
                if (model.get(i).name === "Doomed")
                    at = i
            }
            verify(at >= 0)
            var question = entry.effects.presetView.deleteQuestion
            mouseClick(findChild(cell(at), "deleteIcon"))
            verify(question.visible, "asked")
            verify(question.text.indexOf("Doomed") >= 0, "naming the preset")
            question.click(StandardButton.No)
            verify(rowOf("Doomed") !== null, "No keeps it")
            compare(fixture.store.calls.filter(function (c) { return c[0] === "deletePreset" }).length, 0)
            mouseClick(findChild(cell(at), "deleteIcon"))
            question.click(StandardButton.Yes)
            compare(rowOf("Doomed"), null, "Yes deletes it")
        }
    }
}
