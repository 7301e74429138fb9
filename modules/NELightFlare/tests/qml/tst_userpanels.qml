import QtQuick 2.6
import QtTest 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NELightFlare 1.0
import FlareTest 1.0
import ZvQmlTest 1.0

// The mask, image, spread and lens-texture panels on real layers of a
// recording effect's tree. The file dialog is skipped: the test hands the
// picked URL to what the dialog's accept runs.
Item {
    id: root
    width: 420
    height: 1800

    property real fontSizeStd: 11

    RecordingEffect { id: fx }

    Loader {
        id: overlayLoader
        property string uid: ""
        property string overlayUid: ""
    }

    TestCase {
        name: "FlareUserPanels"
        when: windowShown

        function open(className) {
            fx.rootNode.clearChildren()
            var node = fx.rootNode.insertChild(0, className)
            verify(node, className)
            fx.clearRecord()
            var component = Qt.createComponent("qrc:/NELightFlare/" + className + "GUI.qml")
            compare(component.status, Component.Ready, component.errorString())
            var panel = createTemporaryObject(component, root, { tnode: node, teffect: fx,
                                                                 previewOverlayLoader: overlayLoader,
                                                                 width: root.width })
            verify(FrameWait.waitForRendering(panel), "a frame drawn")
            compare(fx.calls(), [], "opening writes nothing")
            return { panel: panel, node: node }
        }

        // The sliders under item whose key is given.
        function sliders(item) {
            var found = []
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.key !== undefined && child.stepSize !== undefined)
                    found.push(child)
                found = found.concat(sliders(child))
            }
            return found
        }

        function test_titles_data() {
            return [
                { tag: "mask", className: "V2LightMask", title: "Light Through Mask" },
                { tag: "image", className: "V2LoadImageDrawIt", title: "Load Texture" },
                { tag: "spread", className: "V2SpreadCombo", title: "Spread Combo" },
                { tag: "lens texture", className: "V2LensTextureCombo", title: "Lens Texture Combo" }
            ]
        }
        function test_titles(data) {
            compare(open(data.className).panel.title, data.title)
        }

        function test_maskPanelShowsTheAttachmentTwice() {
            var t = open("V2LightMask")
            var copies = [findChild(t.panel, "attachment"), findChild(t.panel, "common")]
            var shown = [["r"], ["r_horizontal"], ["x_offset", "y_offset"], ["elementLocation"]]
            for (var a = 0; a < 4; ++a) {
                t.node.comboboxcurrentindex = a
                for (var c = 0; c < 2; ++c) {
                    compare(findChild(copies[c], "comboboxcurrentindex").currentIndex, a)
                    var keys = ["r", "r_horizontal", "x_offset", "y_offset", "elementLocation"]
                    for (var k = 0; k < keys.length; ++k) {
                        // The sliders collapse through their state, the picker hides.
                        var control = findChild(copies[c], keys[k])
                        var on = shown[a].indexOf(keys[k]) >= 0
                        compare(keys[k] === "elementLocation" ? control.visible : control.state === "enabled", on,
                                "attachment " + a + " copy " + c + " " + keys[k])
                    }
                }
            }
            findChild(copies[0], "comboboxcurrentindex").activated(1)
            compare(t.node.comboboxcurrentindex, 1)
            compare(fx.undoPoints(), 1)
        }

        function test_pickedFileIsStoredAndNamed_data() {
            return [{ tag: "mask", className: "V2LightMask" }, { tag: "image", className: "V2LoadImageDrawIt" }]
        }
        function test_pickedFileIsStoredAndNamed(data) {
            var t = open(data.className)
            var file = findChild(t.panel, "imageFile")
            compare(file.fileDialog.title, "Open an Image")
            compare(file.fileDialog.nameFilters, ["Image files (*.jpg *.png)"])
            compare(file.fileDialog.selectExisting, true)
            var label = findChild(file, "filePath")
            compare(label.visible, false)
            var url = "file:///home/someone/flares/window.png"
            file.fileChosen(url)
            compare(t.node.maskimagefilepath.toString(), url)
            compare(label.text, "../window.png")
            compare(label.visible, true)
            compare(fx.previews(), 1)
            compare(fx.undoPoints(), 1)
        }

        function test_methodPickRecordsOneUndoStep() {
            var t = open("V2LightMask")
            var method = findChild(t.panel, "methodIndex")
            compare(method.model, ["Regular Effect", "More Continuous Effect"])
            method.activated(1)
            compare(t.node.methodIndex, 1)
            compare(fx.previews(), 1)
            compare(fx.undoPoints(), 1)
        }

        function test_maskPanelSliders() {
            var t = open("V2LightMask")
            var scale = findChild(findChild(t.panel, "common"), "scaleToSprite")
            compare(scale.defaultValue, 2)
            compare(scale.maximumValue, 3)
            compare(scale.value, 2)
            var decay = findChild(t.panel, "decay")
            fuzzyCompare(decay.value, 0.95, 1e-6)
            compare(findChild(t.panel, "kq_lastSegment").maximumValue, 175)
        }

        function test_kindPickAndSideNum_data() {
            return [
                { tag: "spread", className: "V2SpreadCombo", key: "spreadcomboboxcurrentindex", sliders: 15 },
                { tag: "lens texture", className: "V2LensTextureCombo", key: "lenstexturecomboboxcurrentindex",
                  sliders: 14 }
            ]
        }
        function test_kindPickAndSideNum(data) {
            var t = open(data.className)
            var kind = findChild(t.panel, data.key)
            compare(kind.model, ["Disc", "Polygon", "Ring", "Edge Rings", "Glow", "North Star"])
            var sideNum = findChild(t.panel, "sideNum")
            for (var k = 0; k < 6; ++k) {
                t.node[data.key] = k
                compare(sideNum.state, k === 1 ? "enabled" : "disabled", "kind " + k)
            }
            t.node[data.key] = 1
            var shown = sliders(t.panel).filter(function(s) { return s.visible })
            compare(shown.length, data.sliders)
            kind.activated(3)
            compare(t.node[data.key], 3)
            compare(fx.undoPoints(), 1)
            compare(findChild(t.panel, "count").defaultValue, 8)
            compare(findChild(t.panel, "count").value, 10)
            compare(findChild(t.panel, "orientationToSprite").maximumValue, 360)
        }

        function test_imagePanelRanges() {
            var t = open("V2LoadImageDrawIt")
            var rotation = findChild(t.panel, "orientationToSprite")
            compare(rotation.text, "Rotation")
            compare(rotation.minimumValue, -180)
            compare(rotation.maximumValue, 180)
            var saturation = findChild(t.panel, "saturation")
            compare(saturation.text, "Cast Saturation")
            compare(saturation.minimumValue, -1)
            fuzzyCompare(saturation.value, 0.5, 1e-6)
            compare(findChild(t.panel, "brightnessToSprite").value, 0)
        }

        function test_labelResetReachesTheLayer() {
            var t = open("V2SpreadCombo")
            var scale = findChild(t.panel, "averageScale")
            t.node.averageScale = 0.5
            scale.updateValue(scale.defaultValue)
            fuzzyCompare(t.node.averageScale, 0.15, 1e-6)
            compare(fx.previews(), 1)
        }
    }
}
