import QtQuick 2.5
import QtQuick.Dialogs 1.2
import QtQuick.Window 2.2
import QtTest 1.1
import TControls 1.0
import DialogsTest 1.0

// Where the boxes open: each one centred on the window it belongs to, read
// from the window really shown. The test window stands in for the main
// window, moved away from the screen's corner.
Item {
    id: root
    width: 100
    height: 100

    property var made: null
    property real fontSizeStd: 11

    Component { id: messageDialog; TMessageDialog {} }

    function messageBox() {
        made = messageDialog.createObject(root)
        made.cannotOpenFile()
        return "Warning"
    }

    function create(url) {
        var component = Qt.createComponent(url)
        if (component.status !== Component.Ready)
            throw component.errorString()
        return component.createObject(root)
    }

    function errorBox() {
        made = create("qrc:///TControls/TErrorDialog.qml")
        made.open("A preset could not be applied.")
        return "ERROR"
    }

    function jpegOptions() {
        made = create("qrc:///TControls/TSaveJPEGDialog.qml")
        made.open()
        return "JPEG Options"
    }

    function effectSave() {
        made = create("qrc:///TControls/TEffectSaveDialog.qml")
        made.show()
        return "Save Effect"
    }

    TestCase {
        id: testCase
        name: "DialogPlacement"
        when: windowShown

        property rect before
        // The test window's frame as the X server last reported it. Qt gives
        // a move's new frame at once, but the server reports each step of it
        // (x, y, width, height) later and Qt takes each report as the frame
        // until the last: a box opened before then is centred on a stale one.
        property rect reported

        Connections {
            target: root.Window.window
            function onXChanged(arg) { testCase.reported.x = arg }
            function onYChanged(arg) { testCase.reported.y = arg }
            function onWidthChanged(arg) { testCase.reported.width = arg }
            function onHeightChanged(arg) { testCase.reported.height = arg }
        }

        // Moves and sizes the test window, and waits until the X server has
        // it there.
        function placeWindow(x, y, width, height) {
            var window = root.Window.window
            window.x = x
            window.y = y
            window.width = width
            window.height = height
            tryVerify(function() {
                return reported.x === x && reported.y === y && reported.width === width && reported.height === height
            }, 5000, "test window never at " + x + "," + y + " " + width + "x" + height)
        }

        function initTestCase() {
            var window = root.Window.window
            before = Qt.rect(window.x, window.y, window.width, window.height)
            reported = before
            placeWindow(70, 50, 900, 640)
        }

        function cleanupTestCase() {
            placeWindow(before.x, before.y, before.width, before.height)
        }

        function cleanup() {
            if (root.made) {
                if (root.made.close)
                    root.made.close()
                root.made.destroy()
                root.made = null
            }
        }

        // The frame of the window shown with that title.
        function shownFrame(title) {
            var shown = null
            tryVerify(function() {
                shown = DialogsTest.shownWindow(title)
                return shown.width > 0
            }, 5000, title + " never shown")
            return Qt.rect(shown.x, shown.y, shown.width, shown.height)
        }

        function shownCentre(title) {
            var frame = shownFrame(title)
            return Qt.point(frame.x + frame.width / 2, frame.y + frame.height / 2)
        }

        function test_opensCentredOnTheWindow_data() {
            return [
                { tag: "message box", open: root.messageBox },
                { tag: "error box", open: root.errorBox },
                { tag: "Save Effect", open: root.effectSave }
            ]
        }

        function test_opensCentredOnTheWindow(data) {
            var centre = shownCentre(data.open())
            verify(Math.abs(centre.x - (70 + 450)) <= 1, "x centre " + centre.x)
            verify(Math.abs(centre.y - (50 + 320)) <= 1, "y centre " + centre.y)
        }

        // A window hanging over the screen's bottom right corner: the box
        // centred on it would leave the screen, so it stops at the edges.
        function test_keptOnTheScreen() {
            var screenWidth = root.Screen.desktopAvailableWidth
            var screenHeight = root.Screen.desktopAvailableHeight
            placeWindow(screenWidth - 200, screenHeight - 150, 400, 300)
            var frame = shownFrame(root.effectSave())
            placeWindow(70, 50, 900, 640)
            compare(frame.x + frame.width, screenWidth)
            compare(frame.y + frame.height, screenHeight)
        }

        // The program's smallest window, shorter than the options box: the
        // box is shrunk to the window's height, its width kept, and centred
        // on it; the same box over a larger window keeps its size.
        function test_shrunkIntoASmallerWindow_data() {
            return [
                { tag: "smallest window", width: 705, height: 335, shown: Qt.size(420, 335) },
                { tag: "default window", width: 1024, height: 572, shown: Qt.size(420, 420) }
            ]
        }

        function test_shrunkIntoASmallerWindow(data) {
            placeWindow(70, 50, data.width, data.height)
            var frame = shownFrame(root.jpegOptions())
            placeWindow(70, 50, 900, 640)
            compare(Qt.size(frame.width, frame.height), data.shown)
            verify(Math.abs(frame.y + frame.height / 2 - (50 + data.height / 2)) <= 1, "y " + frame.y)
        }

        // Options opened over Save Effect, a window lower than they are: they
        // keep their size, as the program's window has room for them.
        function test_boxOverALowerDialogKeepsItsSize() {
            root.effectSave()
            var component = Qt.createComponent("qrc:///TControls/TSaveJPEGDialog.qml")
            var options = component.createObject(root.made.contentItem)
            options.open()
            var frame = shownFrame("JPEG Options")
            options.close()
            options.destroy()
            verify(shownFrame("Save Effect").height < 420)
            compare(Qt.size(frame.width, frame.height), Qt.size(420, 420))
        }

        // A box of a dialog window opens over that window, not the main one.
        function test_boxOverTheSaveEffectWindow() {
            var save = shownCentre(root.effectSave())
            root.made.onlyCloseIfPresetNameSet()
            var box = shownCentre("Empty Effect Name")
            verify(Math.abs(box.x - save.x) <= 1 && Math.abs(box.y - save.y) <= 1,
                   "box at " + box.x + "," + box.y + ", window at " + save.x + "," + save.y)
        }
    }
}
