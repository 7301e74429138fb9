import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import ZvQmlTest 1.0

// Direction, location, colour and radio pickers: what each emits, in its units.
Item {
    id: root
    width: 600
    height: 500

    property real fontSizeStd: 11

    // The preview's overlay loader as the view modes offer it.
    Loader {
        id: previewOverlayLoader
        property string overlayUid: ""
        x: 300
        y: 300
        width: 200
        height: 100
    }

    Component {
        id: ownedDirection
        PmDirectionPicker {
            id: d
            property point stored: Qt.point(0.5, 0.5)
            width: 238
            height: 150
            title: "Light position"
            directionPickerUid: "dir"
            value: stored
            onLocationPicked: stored = locationPoint
        }
    }
    Component {
        id: locationPicker
        PmLocationPicker { overlayLoader: previewOverlayLoader }
    }
    Component {
        id: rangeSlider
        PmSlider { width: 258; height: 36; text: "Falloff" }
    }
    Component {
        id: colorPicker
        PmColorPicker { width: 250; text: "Tint"; value: "#336699" }
    }
    Component {
        id: radioButtons
        PmRadioButtons { width: 280; labelText: "Mode"; selections: ["One", "Two", "Three"]; value: 1 }
    }

    TestCase {
        id: testCase
        name: "Pickers"
        when: windowShown

        SignalSpy { id: pickedSpy; signalName: "locationPicked" }
        SignalSpy { id: updateSpy; signalName: "updateValue" }
        SignalSpy { id: undoSpy; signalName: "undoPoint" }

        function watch(item) {
            pickedSpy.target = item.locationPicked ? item : null
            updateSpy.target = item.updateValue ? item : null
            undoSpy.target = item
            pickedSpy.clear()
            updateSpy.clear()
            undoSpy.clear()
        }
        function lastPoint(spy) {
            return spy.signalArguments[spy.count - 1][0]
        }
        function cleanup() {
            previewOverlayLoader.source = ""
            previewOverlayLoader.overlayUid = ""
        }

        function test_directionPad_data() {
            return [
                { tag: "centre", fx: 0.5, fy: 0.5, x: 0.5, y: 0.5 },
                { tag: "top-left", fx: 0, fy: 0, x: 0, y: 0 },
                { tag: "bottom-right", fx: 1, fy: 1, x: 1, y: 1 },
                { tag: "quarter width", fx: 0.25, fy: 0.5, x: 0.25, y: 0.5 }
            ]
        }
        function test_directionPad(data) {
            var d = createTemporaryObject(ownedDirection, root)
            var pad = findChild(d, "pad")
            verify(FrameWait.waitForRendering(d), "a frame drawn")
            watch(d)
            mouseClick(pad, data.fx * pad.width, data.fy * pad.height)
            compare(pickedSpy.count, 2, "press and release")
            fuzzyCompare(lastPoint(pickedSpy).x, data.x, 1e-9)
            fuzzyCompare(lastPoint(pickedSpy).y, data.y, 1e-9)
            compare(updateSpy.count, pickedSpy.count, "updateValue carries the same points")
            compare(undoSpy.count, 1)
        }

        function test_directionDragIsClamped() {
            var d = createTemporaryObject(ownedDirection, root)
            var pad = findChild(d, "pad")
            verify(FrameWait.waitForRendering(d), "a frame drawn")
            watch(d)
            mousePress(pad, 10, 10)
            mouseMove(pad, pad.width + 40, -30)
            compare(lastPoint(pickedSpy), Qt.point(1, 0))
            mouseRelease(pad, pad.width + 40, -30)
            compare(undoSpy.count, 1)
        }

        function test_directionShowsValue() {
            var d = createTemporaryObject(ownedDirection, root, { stored: Qt.point(0, 0) })
            var pad = findChild(d, "pad")
            compare(findChild(d, "xField").text, "-1.00")
            compare(findChild(d, "yField").text, "1.00")
            var dot = findChild(d, "dot")
            compare(dot.x + 4, 0)
            compare(dot.y + 4, 0)
            d.stored = Qt.point(0.5, 0.5)
            compare(findChild(d, "xField").text, "0.00")
            compare(dot.x + 4, pad.width / 2)
            compare(dot.y + 4, pad.height / 2)
        }

        // The text a value field shows fits inside its padding, at least at
        // the field's own width.
        function shownWhole(field) {
            return field.__contentWidth <= field.width - field.__panel.leftMargin - field.__panel.rightMargin
        }

        function test_valueFieldsShowTheirNumberWhole_data() {
            return [
                { tag: "picker -1.00", point: Qt.point(0, 0), least: 40 },
                { tag: "slider 100.00", min: 0, max: 100, value: 100, least: 50 },
                { tag: "slider 14.00", min: 0, max: 100, value: 14, least: 50 },
                { tag: "slider -180.00", min: -180, max: 180, value: -180, least: 50 },
                { tag: "slider -0.57", min: -1, max: 1, value: -0.57, least: 50 },
                { tag: "slider 175 whole", min: 2, max: 175, value: 175, whole: true, least: 50 }
            ]
        }
        function test_valueFieldsShowTheirNumberWhole(data) {
            var fields = []
            if (data.point !== undefined) {
                var d = createTemporaryObject(ownedDirection, root, { stored: data.point })
                fields = [findChild(d, "xField"), findChild(d, "yField")]
                compare(fields[0].text, "-1.00")
                compare(fields[0].width, 40, "the -1 to 1 fields keep their width")
            } else {
                var s = createTemporaryObject(rangeSlider, root, { minimumValue: data.min, maximumValue: data.max,
                                                                    usingWholeNumbers: !!data.whole, value: data.value })
                fields = [findChild(s, "textField")]
                compare(Number(fields[0].text), data.value)
            }
            for (var i = 0; i < fields.length; ++i) {
                verify(fields[i].width >= data.least, "at least the usual width: " + fields[i].width)
                verify(shownWhole(fields[i]), fields[i].text + ": " + fields[i].__contentWidth + " in " + fields[i].width)
            }
        }

        function test_directionFieldEntry() {
            // y lies off the fields' two-decimal grid: it goes back as the owner holds it.
            var d = createTemporaryObject(ownedDirection, root, { stored: Qt.point(0.5, 0.123456) })
            watch(d)
            var field = findChild(d, "xField")
            field.forceActiveFocus()
            field.selectAll()
            keyClick("0")
            keyClick(".")
            keyClick("5")
            keyClick(Qt.Key_Return)
            compare(pickedSpy.count, 1)
            compare(lastPoint(pickedSpy).x, 0.75)
            compare(lastPoint(pickedSpy).y, 0.123456)
            compare(undoSpy.count, 1)
            // Unedited commits of either field emit nothing.
            keyClick(Qt.Key_Return)
            findChild(d, "yField").forceActiveFocus()
            keyClick(Qt.Key_Return)
            root.forceActiveFocus()
            compare(pickedSpy.count, 1)
            compare(undoSpy.count, 1)
        }

        function test_directionTitleRestoresDefault() {
            var d = createTemporaryObject(ownedDirection, root)
            watch(d)
            mouseClick(findChild(d, "title"))
            compare(pickedSpy.count + undoSpy.count, 0, "at the default a click does nothing")
            d.stored = Qt.point(0.2, 0.7)
            mouseClick(findChild(d, "title"))
            compare(pickedSpy.count, 1)
            compare(lastPoint(pickedSpy), Qt.point(0.5, 0.5))
            compare(undoSpy.count, 1)
        }

        function test_directionDisabledUnloadsItsOverlay() {
            var d = createTemporaryObject(ownedDirection, root)
            var button = findChild(d, "picker")
            compare(d.overLayLoader, previewOverlayLoader, "found by name where it is placed")
            mouseClick(button)
            verify(button.checked)
            compare(previewOverlayLoader.overlayUid, "dir")
            verify(previewOverlayLoader.item !== null)
            d.state = "disabled"
            verify(!button.checked)
            compare(previewOverlayLoader.overlayUid, "")
            compare(previewOverlayLoader.item, null)
            d.state = "enabled"
            compare(previewOverlayLoader.item, null, "not reloaded")
        }

        function test_directionPickOnThePreview() {
            var d = createTemporaryObject(ownedDirection, root)
            mouseClick(findChild(d, "picker"))
            watch(d)
            mouseClick(previewOverlayLoader, 50, 75)
            compare(lastPoint(pickedSpy), Qt.point(0.25, 0.75))
            compare(undoSpy.count, 1)
        }

        function test_locationPickersShareTheLoader() {
            var a = createTemporaryObject(locationPicker, root, { locationPickerUID: "A" })
            var b = createTemporaryObject(locationPicker, root, { locationPickerUID: "B", x: 50 })
            mouseClick(a)
            verify(a.checked)
            compare(previewOverlayLoader.overlayUid, "A")
            mouseClick(b)
            verify(b.checked)
            verify(!a.checked, "the first picker gave the overlay up")
            compare(previewOverlayLoader.overlayUid, "B")

            watch(a)
            var bPicked = createTemporaryObject(spyComponent, testCase, { target: b, signalName: "locationPicked" })
            mousePress(previewOverlayLoader, 20, 10)
            mouseMove(previewOverlayLoader, 40, 20)
            mouseMove(previewOverlayLoader, 60, 30)
            mouseMove(previewOverlayLoader, 100, 50)
            var bUndo = createTemporaryObject(spyComponent, testCase, { target: b, signalName: "undoPoint" })
            mouseRelease(previewOverlayLoader, 100, 50)
            compare(pickedSpy.count, 0, "A hears nothing")
            compare(bPicked.count, 4)
            compare(bUndo.count, 1)
            compare(b.value, Qt.point(0.5, 0.5))

            mouseClick(b)
            verify(!b.checked)
            compare(previewOverlayLoader.overlayUid, "")
            compare(previewOverlayLoader.item, null)
            verify(!a.checked)
        }

        Component { id: spyComponent; SignalSpy {} }
        Component { id: otherLoader; Loader { property string overlayUid: ""; width: 100; height: 100 } }

        function test_locationPickerFollowsANewLoader() {
            var p = createTemporaryObject(locationPicker, root, { locationPickerUID: "A" })
            mouseClick(p)
            var second = createTemporaryObject(otherLoader, root)
            p.overlayLoader = second
            compare(second.overlayUid, "A")
            verify(second.item !== null)
            compare(p.locationPickerOverlay, second.item)
            compare(previewOverlayLoader.overlayUid, "A", "the old loader is not cleared")
        }

        function test_locationPickerWithoutLoader() {
            var p = createTemporaryObject(locationPicker, root, { overlayLoader: null })
            mouseClick(p)
            verify(p.checked, "it toggles")
            compare(p.locationPickerOverlay, null)
        }

        function test_locationOverlayReports() {
            previewOverlayLoader.setSource("qrc:/TControls/PmLocationPickerOverlay.qml")
            var overlay = previewOverlayLoader.item
            var pressed = createTemporaryObject(spyComponent, testCase, { target: overlay, signalName: "pressed" })
            var moved = createTemporaryObject(spyComponent, testCase, { target: overlay, signalName: "positionChanged" })
            var released = createTemporaryObject(spyComponent, testCase, { target: overlay, signalName: "released" })
            mouseMove(overlay, 10, 10)
            compare(moved.count, 0, "hovering reports nothing")
            mousePress(overlay, 0, 0)
            compare(pressed.signalArguments[0][0], Qt.point(0, 0))
            mouseMove(overlay, 100, 50)
            compare(moved.signalArguments[0][0], Qt.point(0.5, 0.5))
            mouseMove(overlay, 260, 50)
            compare(moved.count, 1, "outside the overlay: no report")
            mouseRelease(overlay, 260, 50)
            compare(released.signalArguments[0][0], Qt.point(1.3, 0.5))
        }

        function test_colorDialogBrowseAndCancel() {
            var c = createTemporaryObject(colorPicker, root)
            watch(c)
            var dialog = findChild(c, "colorDialog")
            c.openDialog()
            compare(updateSpy.count, 0, "opening reports nothing")
            dialog.currentColor = "red"
            dialog.currentColor = "lime"
            dialog.currentColor = "blue"
            dialog.reject()
            compare(updateSpy.count, 4)
            compare(updateSpy.signalArguments[0][0], Qt.rgba(1, 0, 0, 1))
            compare(updateSpy.signalArguments[3][0], Qt.rgba(0.2, 0.4, 0.6, 1), "the colour from before")
            compare(undoSpy.count, 0)
        }

        function test_colorDialogAccept() {
            var c = createTemporaryObject(colorPicker, root)
            watch(c)
            var dialog = findChild(c, "colorDialog")
            c.openDialog()
            dialog.color = "#ff8000"
            dialog.accept()
            compare(updateSpy.signalArguments[updateSpy.count - 1][0], Qt.rgba(1, 128 / 255, 0, 1))
            compare(undoSpy.count, 1)
            c.value = "#ff8000"
            c.openDialog()
            dialog.accept()
            compare(undoSpy.count, 1, "OK on the colour from before is no step")
        }

        function test_colorLabelSendsTheDefaultText() {
            var c = createTemporaryObject(colorPicker, root, { value: "#000000" })
            watch(c)
            mouseClick(findChild(c, "label"))
            compare(updateSpy.count + undoSpy.count, 0, "at the default a click does nothing")
            c.value = "#336699"
            mouseClick(findChild(c, "label"))
            compare(updateSpy.count, 1)
            compare(typeof updateSpy.signalArguments[0][0], "string")
            compare(updateSpy.signalArguments[0][0], "#000000")
            compare(undoSpy.count, 1)
        }

        function test_colorPickerLabelBesideTheSwatch_data() {
            return [ { tag: "short", text: "Tint", width: 100 }, { tag: "long", text: "Background Color" } ]
        }
        function test_colorPickerLabelBesideTheSwatch(data) {
            var c = createTemporaryObject(colorPicker, root, { text: data.text })
            var label = findChild(c, "label")
            var swatch = findChild(c, "swatchButton")
            if (data.width)
                compare(label.width, data.width)
            verify(label.width >= label.implicitWidth, "the label's text fits its column")
            verify(swatch.x >= label.x + label.implicitWidth, "the swatch starts after the label")
        }

        function test_colorPickerStates() {
            var c = createTemporaryObject(colorPicker, root)
            c.state = "disabled"
            tryCompare(c, "visible", false, 1000)
            tryCompare(c.Layout, "preferredHeight", 0, 1000)
            c.state = "enabled"
            verify(c.visible, "shown at once")
            tryCompare(c, "opacity", 1, 1000)
            tryCompare(c.Layout, "preferredHeight", 40, 1000)
            c.text = ""
            verify(!findChild(c, "label").visible, "no caption, no reset")
        }

        function test_radioButtons() {
            var r = createTemporaryObject(radioButtons, root)
            watch(r)
            verify(findChild(r, "radio1").checked)
            mouseClick(findChild(r, "radio1"))
            compare(updateSpy.count, 0, "the current choice")
            mouseClick(findChild(r, "radio2"))
            compare(updateSpy.count, 1)
            compare(updateSpy.signalArguments[0][0], 2)
            compare(undoSpy.count, 1)
            r.value = 2
            verify(findChild(r, "radio2").checked)
            verify(!findChild(r, "radio1").checked)
            mouseClick(findChild(r, "label"))
            compare(updateSpy.signalArguments[1][0], 0, "the label restores the default")
            r.value = 7
            verify(!findChild(r, "radio0").checked && !findChild(r, "radio1").checked && !findChild(r, "radio2").checked)
        }
    }
}
