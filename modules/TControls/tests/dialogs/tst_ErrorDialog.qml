import QtQuick 2.5
import QtQuick.Dialogs 1.2
import QtTest 1.1
import TControls 1.0

// The one-shot error box, created from its resource URL as the main window's
// dynamic object creator does, opened and forgotten. The test window is the
// program's smallest: the box opens over it at its own size.
Item {
    id: root
    width: 705
    height: 335

    // Guarded references: they turn null once the objects are gone.
    property QtObject first: null
    property QtObject second: null

    TestCase {
        id: testCase
        name: "TErrorDialog"
        when: windowShown

        function create() {
            var component = Qt.createComponent("qrc:///TControls/TErrorDialog.qml")
            compare(component.status, Component.Ready, component.errorString())
            var holder = component.createObject(root)
            verify(holder !== null)
            return holder
        }

        function box(holder) {
            var dialog = findChild(holder, "genericTextureBrowserErrorDialog")
            verify(dialog !== null)
            return dialog
        }

        function text(holder) {
            var item = findChild(box(holder), "genericTextureBrowserErrorDialogText")
            verify(item !== null)
            return item
        }

        function verifyGone(which) {
            tryVerify(function() { return root[which] === null }, 5000, "the " + which + " error box still exists")
        }

        function test_openShowsTheText() {
            root.first = create()
            compare(root.first.objectName, "genericTextureBrowserErrorHandler")
            compare(root.first.width, 400)
            compare(root.first.height, 300)
            verify(!root.first.visible)
            verify(!box(root.first).visible)

            root.first.open("setPreset:: class mismatch")
            var dialog = box(root.first)
            verify(dialog.visible)
            compare(dialog.title, "ERROR")
            compare(dialog.width, 400)
            compare(dialog.height, 300)
            compare(dialog.standardButtons, StandardButton.Ok)
            compare(text(root.first).text, "setPreset:: class mismatch")
            dialog.click(StandardButton.Ok)
            verifyGone("first")
        }

        function test_emptyMessage_data() {
            return [
                { tag: "empty", message: "" },
                { tag: "missing", message: undefined }
            ]
        }

        function test_emptyMessage(data) {
            root.first = create()
            if (data.message === undefined)
                root.first.open()
            else
                root.first.open(data.message)
            compare(text(root.first).text, "")
            compare(box(root.first).title, "ERROR")
            verify(box(root.first).visible)
            box(root.first).close()
            verifyGone("first")
        }

        function test_longTextWraps() {
            root.first = create()
            var words = []
            for (var i = 0; i < 60; ++i)
                words.push("component" + i)
            root.first.open(words.join(" ") + " " + new Array(200).join("x"))
            var item = text(root.first)
            compare(item.width, 400)
            compare(item.wrapMode, Text.Wrap)
            verify(item.lineCount > 3)
            verify(item.contentWidth <= 400)
            box(root.first).close()
            verifyGone("first")
        }

        // Each error has its own object: closing one leaves the other intact,
        // and the next error works the same way.
        function test_twoErrorsAreIndependent() {
            root.first = create()
            root.second = create()
            root.first.open("first error")
            root.second.open("second error")
            box(root.first).click(StandardButton.Ok)
            verifyGone("first")
            verify(root.second !== null)
            verify(box(root.second).visible)
            compare(text(root.second).text, "second error")

            root.first = create()
            root.first.open("third error")
            compare(text(root.first).text, "third error")
            box(root.second).close()
            box(root.first).close()
            verifyGone("first")
            verifyGone("second")
        }
    }
}
