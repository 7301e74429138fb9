import QtQuick 2.5
import QtQuick.Dialogs 1.2
import QtQuick.Window 2.2
import QtTest 1.1
import TControls 1.0

// The JPEG, PNG and TIFF option dialogs as a save action uses them: shown by
// setting visible, answered with Save or Cancel; the properties are what the
// save action copies into the export options map after okClicked.
Item {
    id: root
    width: 100
    height: 100

    // The main window's font size, read by the check-box labels.
    property real fontSizeStd: 11

    Component { id: jpegDialog; TSaveJPEGDialog {} }
    Component { id: pngDialog; TSavePngDialog {} }
    Component { id: tiffDialog; TSaveTiffDialog {} }
    Component { id: fileDialog; TFileSaveDialog {} }

    readonly property var jpegColorSpaces: ["Default", "sRGB IEC61966-2.1", "ProPhoto RGB", "Adobe RGB(1998)",
                                            "Apple RGB", "Wide Gamut RGB"]
    readonly property var pngColorSpaces: ["sRGB IEC61966-2.1", "ProPhoto RGB", "Adobe RGB(1998)", "Apple RGB",
                                           "Wide Gamut RGB"]
    readonly property var tiffColorSpaces: ["DEFAULT", "sRGB IEC61966-2.1", "ProPhoto RGB", "Adobe RGB(1998)",
                                            "Apple RGB", "Wide Gamut RGB"]

    // Per dialog: its choices as first shown, its initial properties and what
    // a confirmation without any change stores.
    function dialogTable() {
        return [
            {
                tag: "JPEG", component: jpegDialog, title: "JPEG Options",
                combos: {
                    jpegQualityCombo: { choices: ["Low", "Medium", "Normal", "High", "Maximum"], shown: "Maximum" },
                    jpegColorSpaceCombo: { choices: jpegColorSpaces, shown: "Default" }
                },
                boxes: { jpegOptimizedBox: true, jpegProgressiveBox: false },
                initial: { jpegQuality: "Maximum", jpegFormatOption: "Optimized", jpegColorSpace: "Default" },
                untouched: { jpegQuality: "Maximum", jpegFormatOption: "Optimized", jpegColorSpace: "Default" },
                someCombo: "jpegQualityCombo", someProperty: "jpegQuality", someIndex: 1, someText: "Medium"
            },
            {
                tag: "PNG", component: pngDialog, title: "PNG Options",
                combos: {
                    pngCompressionCombo: { choices: ["DEFAULT", "Best Speed", "Default Compression", "Best Compression",
                                                     "No Compression"], shown: "DEFAULT" },
                    pngBitDepthCombo: { choices: ["8 bits", "16 bits"], shown: "16 bits" },
                    pngColorSpaceCombo: { choices: pngColorSpaces, shown: "sRGB IEC61966-2.1" }
                },
                boxes: { pngNoneBox: true, pngInterlacedBox: false },
                initial: { pngCompression: "DEFAULT", pngBitDepth: "16 bits", pngInterlace: "NONE",
                           pngColorSpace: "Default" },
                untouched: { pngCompression: "DEFAULT", pngBitDepth: "16 bits", pngInterlace: "NONE",
                             pngColorSpace: "sRGB IEC61966-2.1" },
                someCombo: "pngBitDepthCombo", someProperty: "pngBitDepth", someIndex: 0, someText: "8 bits"
            },
            {
                tag: "TIFF", component: tiffDialog, title: "TIFF Options",
                combos: {
                    tiffCompressionCombo: { choices: ["NONE", "ADOBE_DEFLATE", "LZW"], shown: "NONE" },
                    tiffBitDepthCombo: { choices: ["8 bits", "16 bits"], shown: "16 bits" },
                    tiffColorSpaceCombo: { choices: tiffColorSpaces, shown: "DEFAULT" }
                },
                boxes: { tiffSaveAlphaBox: true },
                initial: { tiffCompression: "DEFAULT", tiffBitDepth: "16 bits", tiffSaveAlpha: "YES",
                           tiffColorSpace: "Default" },
                untouched: { tiffCompression: "NONE", tiffBitDepth: "16 bits", tiffSaveAlpha: "true",
                             tiffColorSpace: "DEFAULT" },
                someCombo: "tiffCompressionCombo", someProperty: "tiffCompression", someIndex: 2, someText: "LZW"
            }
        ]
    }

    TestCase {
        id: testCase
        name: "SaveOptionDialogs"
        when: windowShown

        SignalSpy { id: okSpy; signalName: "okClicked" }
        SignalSpy { id: cancelSpy; signalName: "cancelClicked" }

        function make(component) {
            var dialog = createTemporaryObject(component, root)
            verify(dialog !== null)
            okSpy.target = dialog
            cancelSpy.target = dialog
            okSpy.clear()
            cancelSpy.clear()
            return dialog
        }

        function control(dialog, name) {
            var item = findChild(dialog, name)
            verify(item !== null, "no control " + name)
            return item
        }

        function comboChoices(combo) {
            var texts = []
            for (var i = 0; i < combo.count; ++i)
                texts.push(combo.textAt(i))
            return texts
        }

        function compareProperties(dialog, expected) {
            for (var key in expected)
                compare(dialog[key], expected[key], key)
        }

        // As a save action does: show it, then the user answers.
        function answer(dialog, button) {
            dialog.visible = true
            dialog.click(button)
        }

        TextMetrics { id: longestProfile; text: "sRGB IEC61966-2.1" }

        // The colour-space box is wide enough for the longest profile name
        // beside its arrow.
        function test_colorSpaceBoxShowsTheLongestName_data() {
            return [ { tag: "JPEG", component: jpegDialog, combo: "jpegColorSpaceCombo" },
                     { tag: "PNG", component: pngDialog, combo: "pngColorSpaceCombo" },
                     { tag: "TIFF", component: tiffDialog, combo: "tiffColorSpaceCombo" } ]
        }

        function test_colorSpaceBoxShowsTheLongestName(data) {
            var dialog = make(data.component)
            dialog.visible = true
            var combo = control(dialog, data.combo)
            tryVerify(function () { return combo.width > 0 })
            verify(combo.width >= longestProfile.advanceWidth + 40, combo.width + " for " + longestProfile.advanceWidth)
            dialog.click(StandardButton.Cancel)
        }

        function test_choicesAndDefaults_data() {
            return dialogTable()
        }

        function test_choicesAndDefaults(data) {
            var dialog = make(data.component)
            compare(dialog.title, data.title)
            compare(dialog.width, 420)
            compare(dialog.height, 420)
            compare(dialog.standardButtons, StandardButton.Save | StandardButton.Cancel)
            verify(!dialog.visible)
            for (var name in data.combos) {
                var combo = control(dialog, name)
                compare(comboChoices(combo), data.combos[name].choices, name)
                compare(combo.currentText, data.combos[name].shown, name)
            }
            for (var box in data.boxes)
                compare(control(dialog, box).checked, data.boxes[box], box)
            compareProperties(dialog, data.initial)
        }

        function test_opensCentredOnTheOwnersWindow_data() {
            return dialogTable()
        }

        // The window the dialog opens on is the one it is declared in (the
        // test window here).
        function test_opensCentredOnTheOwnersWindow(data) {
            var dialog = make(data.component)
            var window = root.Window.window
            verify(window !== null)
            var before = Qt.rect(window.x, window.y, window.width, window.height)
            window.x = 70
            window.y = 50
            window.width = 900
            window.height = 640
            dialog.visible = true
            compare(dialog.x, 70 + (900 - dialog.width) / 2)
            compare(dialog.y, 50 + (640 - dialog.height) / 2)
            dialog.click(StandardButton.Cancel)
            window.x = before.x
            window.y = before.y
            window.width = before.width
            window.height = before.height
        }

        function test_untouchedConfirmation_data() {
            return dialogTable()
        }

        // The receiver of okClicked already sees the stored choices and a
        // hidden dialog.
        function test_untouchedConfirmation(data) {
            var dialog = make(data.component)
            var seen = null
            dialog.okClicked.connect(function() {
                seen = { visible: dialog.visible, value: dialog[data.someProperty] }
            })
            answer(dialog, StandardButton.Save)
            compare(okSpy.count, 1)
            compare(cancelSpy.count, 0)
            verify(!dialog.visible)
            compareProperties(dialog, data.untouched)
            compare(seen.visible, false)
            compare(seen.value, data.untouched[data.someProperty])
        }

        function test_confirmedChoices_data() {
            return [
                { tag: "JPEG", component: jpegDialog,
                  edits: { jpegQualityCombo: 0, jpegProgressiveBox: true, jpegColorSpaceCombo: 3 },
                  expect: { jpegQuality: "Low", jpegFormatOption: "Progressive", jpegColorSpace: "Adobe RGB(1998)" } },
                { tag: "JPEG high, Optimized again", component: jpegDialog,
                  edits: { jpegQualityCombo: 3, jpegProgressiveBox: true, jpegOptimizedBox: true, jpegColorSpaceCombo: 5 },
                  expect: { jpegQuality: "High", jpegFormatOption: "Optimized", jpegColorSpace: "Wide Gamut RGB" } },
                { tag: "PNG", component: pngDialog,
                  edits: { pngCompressionCombo: 3, pngBitDepthCombo: 0, pngInterlacedBox: true, pngColorSpaceCombo: 2 },
                  expect: { pngCompression: "Best Compression", pngBitDepth: "8 bits", pngInterlace: "INTERLACED",
                            pngColorSpace: "Adobe RGB(1998)" } },
                { tag: "PNG neither interlace box", component: pngDialog,
                  edits: { pngNoneBox: false, pngCompressionCombo: 4 },
                  expect: { pngCompression: "No Compression", pngInterlace: "NONE" } },
                { tag: "TIFF", component: tiffDialog,
                  edits: { tiffCompressionCombo: 1, tiffBitDepthCombo: 0, tiffSaveAlphaBox: false, tiffColorSpaceCombo: 4 },
                  expect: { tiffCompression: "ADOBE_DEFLATE", tiffBitDepth: "8 bits", tiffSaveAlpha: "false",
                            tiffColorSpace: "Apple RGB" } }
            ]
        }

        // Edits are applied in the listed order: an index for a combo box,
        // the checked state for a check box.
        function test_confirmedChoices(data) {
            var dialog = make(data.component)
            for (var name in data.edits) {
                var item = control(dialog, name)
                if (typeof data.edits[name] === "boolean")
                    item.checked = data.edits[name]
                else
                    item.currentIndex = data.edits[name]
            }
            answer(dialog, StandardButton.Save)
            compare(okSpy.count, 1)
            compareProperties(dialog, data.expect)
        }

        function test_formatBoxesOneAtATime_data() {
            return [
                { tag: "JPEG", component: jpegDialog, first: "jpegOptimizedBox", second: "jpegProgressiveBox" },
                { tag: "PNG", component: pngDialog, first: "pngNoneBox", second: "pngInterlacedBox" }
            ]
        }

        function test_formatBoxesOneAtATime(data) {
            var dialog = make(data.component)
            var first = control(dialog, data.first)
            var second = control(dialog, data.second)
            second.checked = true
            verify(!first.checked)
            first.checked = true
            verify(!second.checked)
        }

        function test_jpegWithoutFormatBoxKeepsPreviousFormat() {
            var dialog = make(jpegDialog)
            control(dialog, "jpegProgressiveBox").checked = true
            answer(dialog, StandardButton.Save)
            compare(dialog.jpegFormatOption, "Progressive")
            control(dialog, "jpegProgressiveBox").checked = false
            answer(dialog, StandardButton.Save)
            compare(okSpy.count, 2)
            compare(dialog.jpegFormatOption, "Progressive")
        }

        function test_cancelChangesNothing_data() {
            return dialogTable()
        }

        // Cancel leaves the properties alone but the control keeps the
        // user's choice, which the next confirmation stores.
        function test_cancelChangesNothing(data) {
            var dialog = make(data.component)
            control(dialog, data.someCombo).currentIndex = data.someIndex
            answer(dialog, StandardButton.Cancel)
            compare(cancelSpy.count, 1)
            compare(okSpy.count, 0)
            verify(!dialog.visible)
            compareProperties(dialog, data.initial)

            answer(dialog, StandardButton.Save)
            compare(okSpy.count, 1)
            compare(dialog[data.someProperty], data.someText)
        }

        function test_fileSaveDialog() {
            var dialog = createTemporaryObject(fileDialog, root)
            compare(dialog.title, "Save Image to a File")
            verify(!dialog.selectExisting)
            verify(!dialog.visible)
            compare(dialog.nameFilters, ["JPEG (*.jpg *.jpeg)", "TIFF (*.tif)", "PNG (*.png)"])
        }

        function test_fileSaveDialogCancel() {
            var dialog = createTemporaryObject(fileDialog, root)
            var answers = []
            dialog.fileSelected.connect(function(filePath) { answers.push("fileSelected") })
            dialog.cancelled.connect(function() { answers.push("cancelled") })
            dialog.open()
            dialog.reject()
            compare(answers, ["cancelled"])
            verify(!dialog.visible)
        }

        // Only the QML file dialog (the runner without widgets) takes a
        // selection from a test.
        function test_fileSaveDialogChoice() {
            var dialog = createTemporaryObject(fileDialog, root)
            if (typeof dialog.addSelection !== "function")
                skip("the widget file dialog takes no selection from a test")
            var chosen = []
            dialog.fileSelected.connect(function(filePath) { chosen.push(filePath) })
            dialog.open()
            dialog.addSelection("file:///tmp/picture.png")
            dialog.accept()
            compare(chosen, ["file:///tmp/picture.png"])
            verify(!dialog.visible)
        }
    }
}
