import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtQuick.Controls 1.4
import QtQuick.Window 2.2
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC
import ZvQmlTest 1.0

// Panels, titles, separators, buttons, tool bars, the busy strip and the
// combo boxes.
Item {
    id: root
    width: 500
    height: 700

    property real fontSizeStd: 11

    Component { id: title; TParamTitle { text: "Stroke" } }
    Component {
        id: panel
        ColumnLayout {
            property alias panel: p
            width: 320
            TParamPanel { id: p; panelTitle: "Color" }
        }
    }
    Component {
        id: filledPanel
        ColumnLayout {
            property alias panel: p
            property alias slider: s
            width: 320
            TParamPanel {
                id: p
                panelTitle: "Stroke"
                PmSlider { id: s; text: "size" }
            }
        }
    }
    Component { id: separator; PmSeparator { width: 300 } }
    Component { id: toolButton; TToolButton {} }
    Component { id: iconButton; TToolButtonIcon {} }
    Component {
        id: iconRow
        RowLayout {
            property string caption
            spacing: 0
            TToolButtonIcon { text: caption }
            TToolButtonIcon { text: "Fit" }
        }
    }
    Component { id: toolBar; TToolBar { width: 300 } }
    Component { id: progressBar; TProgressBar { width: 200; height: 3 } }
    Component { id: hoverCombo; THoverComboBox { height: 420 } }
    Component { id: pmHoverCombo; PmHoverComboBox { model: ["Small", "Medium", "Large"] } }
    Component { id: spyComponent; SignalSpy {} }
    Component { id: menuStyle; TMenuStyle {} }
    Component { id: placeholderSwitch; PmXToggleButtonStd {} }
    Component {
        id: longMenu
        Menu {
            id: menu
            property int entries
            __visualItem: root
            style: TMenuStyle {}
            Instantiator {
                model: menu.entries
                MenuItem { text: "Entry " + index }
                onObjectAdded: menu.insertItem(index, object)
            }
        }
    }
    Component { id: comboBox; PmComboBox { width: 120; height: 27; model: ["One", "Two", "Three"] } }
    Component { id: styledCombo; ComboBox { style: PmComboBoxStyle {} } }

    TestCase {
        id: testCase
        name: "Panels"
        when: windowShown

        function test_titleClicks() {
            var t = createTemporaryObject(title, root)
            var collapse = createTemporaryObject(spyComponent, testCase, { target: t, signalName: "toggleCollapse" })
            var enable = createTemporaryObject(spyComponent, testCase, { target: t, signalName: "toggleEnable" })
            verify(FrameWait.waitForRendering(t), "a frame drawn")
            compare(t.width, TC.widthRightPan - 44)
            compare(t.height, 40)
            mouseClick(t, t.width - 4, 20)
            compare(collapse.count, 1, "without the eye the whole row collapses")
            t.showEye = true
            var holder = findChild(t, "eyeHolder")
            verify(holder.visible)
            mouseMove(holder, 3, 3)
            mouseClick(holder, 3, 3)
            mouseClick(holder, 3, 3)
            compare(enable.count, 2)
            compare(collapse.count, 1, "a click on the eye never collapses")
            verify(!t.effectVisible, "two clicks: back to the start")
            compare(findChild(t, "eye").tooltip, "Show")
            mouseClick(holder, 3, 3)
            compare(findChild(t, "eye").tooltip, "Hide")
        }

        function test_titleArrow_data() {
            return [
                { tag: "down", direction: "down", file: "arrow-down-l.png" },
                { tag: "up", direction: "up", file: "arrow-up-l.png" },
                { tag: "empty", direction: "", file: "arrow-up-l.png" }
            ]
        }
        function test_titleArrow(data) {
            var t = createTemporaryObject(title, root, { direction: data.direction })
            var arrow = findChild(t, "arrow")
            verify(String(arrow.source).indexOf(data.file) > 0)
            compare(arrow.status, Image.Ready)
        }

        function test_emptyPanelHeights() {
            var holder = createTemporaryObject(panel, root)
            var p = holder.panel
            tryCompare(p, "height", 64, 1000)
            mouseClick(findChild(p, "panelTitle"), 10, 10)
            compare(p.state, "collapsed")
            tryCompare(p, "height", 40, 1000)
            mouseClick(findChild(p, "panelTitle"), 10, 10)
            compare(p.state, "expanded")
            tryCompare(p, "height", 64, 1000)
        }

        function test_panelFollowsItsContents() {
            var holder = createTemporaryObject(filledPanel, root)
            var p = holder.panel
            tryCompare(p, "height", 64 + 36, 1000)
            compare(holder.slider.parent, findChild(p, "contents"))
            holder.slider.isEnabled = false
            tryCompare(p, "height", 64, 1000)
        }

        function test_panelEye() {
            var holder = createTemporaryObject(panel, root)
            var p = holder.panel
            var toggled = createTemporaryObject(spyComponent, testCase, { target: p, signalName: "panelToggleEnable" })
            p.showEye = true
            p.effectVisible = true
            verify(FrameWait.waitForRendering(p), "a frame drawn")
            mouseClick(findChild(p, "eyeHolder"), 3, 3)
            compare(toggled.count, 1)
            verify(!p.effectVisible)
        }

        function test_separator() {
            var s = createTemporaryObject(separator, root)
            var bar = findChild(s, "bar")
            compare(bar.width, 256)
            compare(bar.x, 22)
            compare(bar.height, 1)
            verify(!findChild(s, "heading").visible)
            verify(s.Layout.preferredHeight > 21, "the heading's line is reserved")
            s.text = "Edges"
            verify(findChild(s, "heading").visible)
        }

        function test_buttonDefaults() {
            var b = createTemporaryObject(toolButton, root, { text: "Apply" })
            compare(findChild(b, "background").implicitWidth, 80)
            compare(findChild(b, "background").implicitHeight, 30)
            compare(b.iconWidth, 18)
            verify(!findChild(b, "icon").visible)
            verify(!findChild(b, "gap").visible)
            var i = createTemporaryObject(iconButton, root)
            compare(i.Layout.preferredWidth, 40)
            compare(i.Layout.preferredHeight, 40)
            compare(i.iconWidth, 22)
            compare(i.fontSize, 8.8)
            compare(findChild(i, "label").implicitWidth, 0, "no caption, no width")
        }

        function test_buttonCaptionAmpersands_data() {
            var rows = [
                { tag: "mnemonic", text: "&Save", shown: "Save" },
                { tag: "doubled", text: "Salt && Pepper", shown: "Salt & Pepper" },
                { tag: "several", text: "&A &B", shown: "A &B" }
            ]
            var both = []
            for (var i = 0; i < rows.length; ++i) {
                both.push({ tag: "text button, " + rows[i].tag, button: toolButton, text: rows[i].text, shown: rows[i].shown })
                both.push({ tag: "icon button, " + rows[i].tag, button: iconButton, text: rows[i].text, shown: rows[i].shown })
            }
            return both
        }
        function test_buttonCaptionAmpersands(data) {
            var b = createTemporaryObject(data.button, root, { text: data.text })
            compare(findChild(b, "caption").text, data.shown)
        }

        // In a tool bar row a long caption widens its icon button, so
        // neighbouring captions do not run together; a short one keeps 40.
        function test_iconButtonCaptionWidth_data() {
            return [ { tag: "short", text: "In" }, { tag: "long", text: "&Save Image..." } ]
        }
        function test_iconButtonCaptionWidth(data) {
            var row = createTemporaryObject(iconRow, root, { caption: data.text })
            var b = row.children[0]
            var caption = findChild(b, "caption")
            verify(b.width >= 40, "at least the button width: " + b.width)
            verify(b.width >= caption.implicitWidth, caption.text + ": " + caption.implicitWidth + " in " + b.width)
            verify(row.children[1].x >= b.x + b.width, "the next button starts after it")
        }

        function test_disabledButtonLooksPressed() {
            var b = createTemporaryObject(toolButton, root, { text: "Off", enabled: false })
            compare(findChild(b, "background").border.color, Qt.rgba(0, 0, 0, 0xcc / 255))
            compare(findChild(b, "caption").color, Qt.rgba(0xd3 / 255, 0xd3 / 255, 0xd3 / 255, 1))
            var i = createTemporaryObject(iconButton, root, { checkable: true, checked: true, enabled: false })
            compare(findChild(i, "background").color, Qt.rgba(0x5c / 255, 0x5e / 255, 0x5e / 255, 1))
            compare(findChild(i, "label").opacity, 0.2)
        }

        function test_toolBar() {
            var t = createTemporaryObject(toolBar, root)
            compare(t.height, TC.heightTopBar)
            compare(t.border.width, 0)
        }

        function test_busyStrip() {
            var b = createTemporaryObject(progressBar, root)
            var indicator = findChild(b, "indicator")
            verify(!b.visible)
            b.inProgress = true
            verify(b.visible, "the first operation is shown")
            verify(indicator.width < b.width, "the fill starts empty")
            tryCompare(indicator, "width", b.width, 2000)
            b.inProgress = true
            b.inProgress = false
            verify(!b.visible)
            compare(indicator.width, 0, "emptied at once")
            // Twelve short operations bring the expectation below the delay.
            indicator._ms = 500
            for (var i = 0; i < 12; ++i) {
                b.inProgress = true
                b.inProgress = false
            }
            verify(indicator._ms < 50)
            b.inProgress = true
            verify(!b.visible, "expected to be short: hidden")
            b.delayShownMS = 0
            verify(b.visible, "a lower delay shows it at once")
            b.inProgress = false
        }

        function test_hoverComboBox() {
            var c = createTemporaryObject(hoverCombo, root, { model: ["Soft", "Hard", "Grainy"] })
            var changed = createTemporaryObject(spyComponent, testCase, { target: c, signalName: "valueChanged" })
            compare(findChild(c, "boxText").text, "Soft")
            var box = findChild(c, "box")
            verify(FrameWait.waitForRendering(c), "a frame drawn")
            mouseClick(box)
            verify(findChild(c, "dropDown").visible)
            var list = findChild(c, "list")
            mouseMove(list, 20, 10)
            mouseMove(list, 20, 30)
            mouseMove(list, 20, 50)
            compare(changed.count, 3, "one per entry entered")
            mouseClick(list, 20, 50)
            compare(changed.count, 4)
            compare(changed.signalArguments[3][0], 2)
            compare(c.currentText, "Grainy")
            verify(!findChild(c, "dropDown").visible)
            c.currentIndex = 0
            compare(c.currentText, "Grainy", "after a click the text no longer follows the index")
        }

        // The hand-made box's text ends left of its arrow: whole when it
        // fits, elided when the box is too narrow.
        function test_hoverComboBoxTextClearOfTheArrow_data() {
            return [
                { tag: "short", text: "Soft", whole: true },
                { tag: "too long", text: "Coarse Canvas Grain Deluxe", whole: false }
            ]
        }
        function test_hoverComboBoxTextClearOfTheArrow(data) {
            var c = createTemporaryObject(hoverCombo, root, { model: [data.text] })
            verify(FrameWait.waitForRendering(c), "a frame drawn")
            var text = findChild(c, "boxText")
            var arrow = findChild(c, "arrow")
            compare(text.text, data.text)
            var textRight = text.mapToItem(c, text.width, 0).x
            verify(textRight <= arrow.mapToItem(c, 0, 0).x, "the text ends at " + textRight)
            compare(arrow.mapToItem(c, arrow.width, 0).x, c.width - 16, "the arrow where it was")
            compare(text.truncated, !data.whole)
        }

        function test_comboBoxMenu() {
            var c = createTemporaryObject(comboBox, root)
            var menu = findChild(c, "popup")
            compare(menu.items.length, 3)
            compare(menu.items[1].text, "Two")
            c.model = ["A"]
            compare(menu.items.length, 1)
        }

        function test_lookComponents() {
            var style = createTemporaryObject(menuStyle, testCase)
            compare(style.iconSize, Qt.size(24, 24))
            verify(style.frame !== null && style.itemDelegate.label !== null)
            var placeholder = createTemporaryObject(placeholderSwitch, root)
            compare(placeholder.Layout.preferredWidth, 90)
            compare(placeholder.Layout.preferredHeight, 36)
        }

        // The label of a styled combo box ends left of its arrow: whole at the
        // box's own width, which fits the widest entry, or at a width given
        // that is wide enough; elided only in a box too narrow for it.
        function test_styledComboBoxLabelClearOfTheArrow_data() {
            var categories = ["Zorud Odori", "Zorud Odori DeveloperUse", "A2 Zorud Odori", "V2 LightFlare Developer"]
            var attachments = ["Attach to Ray", "Attach to Horizontal", "Relative to Source", "Attatch to Image"]
            return [
                { tag: "category, own width", model: categories, index: 2, whole: true },
                { tag: "widest category, own width", model: categories, index: 1, whole: true },
                { tag: "widest attachment, own width", model: attachments, index: 1, whole: true },
                { tag: "short kind, 100 wide", model: ["Disc", "Polygon", "Ring"], index: 2, width: 100, whole: true },
                { tag: "attachment, 125 wide", model: attachments, index: 0, width: 125, whole: false },
                { tag: "category, 125 wide", model: categories, index: 2, width: 125, whole: false },
                { tag: "rows of a list model", model: "list", index: 1, whole: true }
            ]
        }

        function test_styledComboBoxLabelClearOfTheArrow(data) {
            var model = data.model
            if (model === "list") {
                model = Qt.createQmlObject("import QtQuick 2.5; ListModel { ListElement { text: \"All\" } "
                                           + "ListElement { text: \"Favorites and Downloads\" } }", testCase)
            }
            var c = createTemporaryObject(styledCombo, root, { model: model, currentIndex: data.index })
            if (data.width)
                c.width = data.width
            verify(FrameWait.waitForRendering(c), "a frame drawn")
            var label = findChild(c, "label")
            var arrow = findChild(c, "arrow")
            compare(label.text, c.textAt(data.index))
            var arrowLeft = arrow.mapToItem(c, 0, 0).x
            compare(arrowLeft + arrow.width, c.width - 8, "the arrow 8 px inside the right edge")
            fuzzyCompare(label.mapToItem(c, 0, 0).x, 11, 0.5, "the label 5 px inside the box's padding")
            var labelRight = label.mapToItem(c, label.width, 0).x
            verify(labelRight < arrowLeft, "the label ends at " + labelRight + ", the arrow starts at " + arrowLeft)
            compare(label.truncated, !data.whole, "elided only where it cannot fit")
            if (data.whole)
                verify(label.implicitWidth <= label.width, label.implicitWidth + " in " + label.width)
        }

        // The button-styled box keeps its label left of its wide arrow, in
        // both looks, eliding what does not fit.
        function test_hoverComboBoxLabelClearOfTheArrow_data() {
            return [
                { tag: "dark, short", light: false, value: "Small", whole: true },
                { tag: "light, short", light: true, value: "Medium", whole: true },
                { tag: "dark, too long", light: false, value: "Extra Large Size Deluxe", whole: false }
            ]
        }
        function test_hoverComboBoxLabelClearOfTheArrow(data) {
            var c = createTemporaryObject(pmHoverCombo, root, { width: 120, light: data.light,
                                                                model: ["Small", "Medium", data.value] })
            c.value = data.value
            verify(FrameWait.waitForRendering(c), "a frame drawn")
            var label = findChild(c, "label")
            var arrow = findChild(c, "arrow")
            compare(label.text, data.value)
            compare(arrow.mapToItem(c, arrow.width, 0).x, c.width - 8, "the arrow 8 px inside the right edge")
            var labelRight = label.mapToItem(c, label.width, 0).x
            verify(labelRight < arrow.mapToItem(c, 0, 0).x, "the label ends at " + labelRight)
            compare(label.truncated, !data.whole)
        }

        // A menu opened near the window's bottom ends inside the window, at
        // most as high as the window; one that fits opens where asked.
        function test_menuStaysInsideItsWindow_data() {
            return [{"tag": "short", "count": 3, "moved": false}, {"tag": "long", "count": 60, "moved": true}]
        }
        function test_menuStaysInsideItsWindow(data) {
            var menu = createTemporaryObject(longMenu, root, {"entries": data.count})
            compare(menu.items.length, data.count)
            var win = root.Window.window
            var at = root.mapToGlobal(20, root.height - 150)
            menu.__popup(Qt.rect(20, root.height - 150, 0, 0), -1)
            // Shown with its entries (the popup starts as a strip), inside the window.
            var g = menu.__popupGeometry
            tryVerify(function () {
                g = menu.__popupGeometry
                return menu.__popupVisible && g.height > 3 * 24 && g.y + g.height <= win.y + win.height
            }, 2000, "shown, ending inside the window")
            verify(g.y >= win.y, "starts inside the window")
            compare(g.y !== Math.round(at.y), data.moved)
            menu.__dismissAndDestroy()
            tryVerify(function () { return !menu.__popupVisible })
        }

        // A combo box's list that does not fit below the box on the screen
        // opens below it all the same, shorter, never over the box and the
        // pointer that opened it.
        function test_comboListOpensBelowTheBox() {
            var names = []
            for (var i = 0; i < 60; ++i)
                names.push("Entry " + i)
            var c = createTemporaryObject(styledCombo, root, {"model": names, "width": 150, "y": root.height - 30})
            var screenBottom = Screen.virtualY + Screen.height
            var below = c.mapToGlobal(0, c.height)
            verify(below.y + 600 > screenBottom, "the test needs a box whose list does not fit below it")
            mouseClick(c)
            var menu = c.__popup
            var g = menu.__popupGeometry
            tryVerify(function () {
                g = menu.__popupGeometry
                return menu.__popupVisible && g.height > 3 * 20
            }, 2000, "shown with its entries")
            verify(g.y >= Math.round(below.y), "the list starts at " + g.y + ", over the box ending at " + below.y)
            verify(g.y + g.height <= screenBottom, "the list ends at " + (g.y + g.height))
            menu.__dismissAndDestroy()
            tryVerify(function () { return !menu.__popupVisible })
        }

        function test_pmHoverComboBox() {
            var c = createTemporaryObject(pmHoverCombo, root)
            compare(c.value, "Small")
            compare(findChild(c, "menu").checkedItem, "Small")
            c.value = "Large"
            compare(c.currentIndex, 2)
            c.value = "Huge"
            compare(c.currentIndex, 0, "not in the model")
            var rejected = createTemporaryObject(spyComponent, testCase, { target: c, signalName: "rejected" })
            findChild(c, "menu").previousValue = "Medium"
            findChild(c, "menu").rejected("Huge", 0)
            compare(rejected.signalArguments[0][0], "Medium")
            c.state = "disabled"
            tryCompare(c, "visible", false, 1000)
            c.state = "enabled"
            verify(c.visible)
        }
    }
}
