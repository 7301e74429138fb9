import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.2
import QtTest 1.1
import TControls 1.0
import DialogsTest 1.0

// The application's message box: each question's content and state, and
// what each answer carries out on the main window's objects. The main
// window's moduleLoader, globalActions, znMain and tNodeProcServer are
// stand-ins here that record every call with the dialog's state at that
// moment. Where the dialog is a widget box (the run with a QApplication, as
// the program), the box really shown is read as well.
Item {
    id: root
    width: 100
    height: 100

    property var calls: []
    property var dialog: null

    function record(name, arg) {
        calls.push({ name: name, which: dialog._which, exitAfterSave: dialog._exitAfterSave, arg: arg })
    }

    Item {
        id: moduleLoader
        property QtObject item: QtObject {
            property QtObject actions: QtObject {
                property Action actApply: Action { onTriggered: root.record("actApply") }
            }
        }
    }

    property QtObject globalActions: QtObject {
        property Action actOpenNew: Action { onTriggered: root.record("actOpenNew") }
        function saveChange() { root.record("saveChange") }
        function newProject(imageUrl) {
            root.record("newProject", imageUrl)
            return true
        }
    }

    QtObject {
        id: znMain
        function prepareToQuitApp() { root.record("prepareToQuitApp") }
    }

    QtObject {
        id: tNodeProcServer
        property string openGLInfo: "OpenGL 3.3 (Core Profile) llvmpipe"
    }

    Component { id: messageDialog; TMessageDialog {} }

    // Whether the dialogs are widget boxes, as in the program.
    readonly property bool widgetBoxes: DialogsTest.widgetBoxes
    readonly property int yesNoCancel: StandardButton.Yes | StandardButton.No | StandardButton.Cancel

    TestCase {
        id: testCase
        name: "TMessageDialog"
        when: windowShown

        SignalSpy { id: yesSpy; signalName: "yes" }
        SignalSpy { id: noSpy; signalName: "no" }
        SignalSpy { id: rejectedSpy; signalName: "rejected" }

        function init() {
            root.dialog = createTemporaryObject(messageDialog, root)
            verify(root.dialog !== null)
            root.calls = []
            yesSpy.target = noSpy.target = rejectedSpy.target = root.dialog
            yesSpy.clear()
            noSpy.clear()
            rejectedSpy.clear()
        }

        function ask(name, arg) {
            if (arg === undefined)
                root.dialog[name]()
            else
                root.dialog[name](arg)
        }

        function test_initialState() {
            compare(root.dialog._which, "")
            compare(root.dialog._exitAfterSave, false)
            compare(root.dialog.dragDropFileUrl, "")
            verify(!root.dialog.visible)
        }

        function test_questions_data() {
            var changed = "Image changed. Do you want to save the change?"
            var corrupted = "This is usually due to corrupted image or the image format is not supported by this program"
            return [
                { tag: "cannotOpenFile", icon: StandardIcon.Warning, title: "Warning",
                  text: "Cannot open the image you selected", details: corrupted, buttons: StandardButton.Close },
                { tag: "cannotSaveFile", icon: StandardIcon.Warning, title: "Warning",
                  text: "Cannot save the image you selected", details: corrupted, buttons: StandardButton.Close },
                { tag: "cannotSaveFile with the writer's reason", ask: "cannotSaveFile", arg: "The disk is full.", icon: StandardIcon.Warning, title: "Warning",
                  text: "Cannot save the image you selected: The disk is full.", details: corrupted,
                  buttons: StandardButton.Close },
                { tag: "imageChanged", icon: StandardIcon.Warning, title: "Warning", text: changed, details: "",
                  buttons: root.yesNoCancel },
                { tag: "dragDropImageChanged", arg: "file:///tmp/dropped.png", icon: StandardIcon.Warning,
                  title: "Warning", text: changed, details: "", buttons: root.yesNoCancel },
                { tag: "exitWarning", icon: StandardIcon.Warning, title: "Warning",
                  text: "Image changed. Do you want to save the change before exit?", details: "",
                  buttons: root.yesNoCancel },
                { tag: "exitWarningOnUserClickCancelInPSPlugin", icon: StandardIcon.Warning, title: "Warning",
                  text: "Image changed. Do you want to save the change before exiting back to Photoshop?",
                  details: "", buttons: root.yesNoCancel },
                { tag: "serverError", arg: "OpenGL 3.3 is required", icon: StandardIcon.Critical,
                  title: "Program will close due to system requirements not met:", text: "OpenGL 3.3 is required",
                  details: "OpenGL 3.3 (Core Profile) llvmpipe", buttons: StandardButton.Close },
                { tag: "deleteZantherPreset", icon: StandardIcon.Warning, title: "Warning",
                  text: "This is an installed preset, are you sure that you want to delete it?", details: "",
                  buttons: StandardButton.Yes | StandardButton.No },
                { tag: "storeReplaced", ask: "storeReplaced", args: ["/tmp/presets-damaged.db", 2],
                  icon: StandardIcon.Warning, title: "Warning",
                  text: "The preset store was damaged, so a new one was made.", details: "",
                  informative: "2 of your presets could be brought back into it.\n"
                               + "The damaged store is kept as /tmp/presets-damaged.db",
                  buttons: StandardButton.Ok }
            ]
        }

        // The texts of the widget box shown for the question, where the run
        // has widget boxes.
        function compareShownBox(data) {
            var shown = DialogsTest.shownMessageBox()
            if (!root.widgetBoxes)
                return
            compare(shown.title, data.title)
            compare(shown.text, data.text)
            compare(shown.detailedText, data.details)
            compare(shown.informativeText, data.informative || "")
            compare(shown.buttons.indexOf("Show Details...") >= 0, data.details !== "", "details button")
            if (data.details !== "")
                compare(shown.defaultButton, "Close", "Return closes a box with details")
        }

        // Each question follows a server error, a failed save with the
        // writer's reason and the damaged-store box: details and an
        // informative text that it must not keep when it has none of its own,
        // neither in the dialog nor in the box shown.
        function test_questions(data) {
            var dialog = root.dialog
            dialog.serverError("earlier")
            dialog.cannotSaveFile("The folder cannot be written.")
            dialog.storeReplaced("/tmp/earlier.db", 5)
            var question = data.ask || data.tag
            if (data.args)
                dialog[question].apply(dialog, data.args)
            else
                ask(question, data.arg)
            compare(dialog._which, question)
            compare(dialog.icon, data.icon)
            compare(dialog.title, data.title)
            compare(dialog.text, data.text)
            compare(dialog.detailedText, data.details)
            compare(dialog.informativeText, data.informative || "")
            compare(dialog.standardButtons, data.buttons)
            verify(dialog.visible)
            compareShownBox(data)
            compare(dialog.dragDropFileUrl, question === "dragDropImageChanged" ? data.arg : "")
            compare(root.calls.length, 0)
        }

        // The one box serves every question: a save that failed and was
        // closed, then the exit question of Ctrl+Q, which shows no details.
        function test_exitQuestionAfterAFailedSave() {
            var dialog = root.dialog
            dialog.cannotSaveFile("The folder cannot be written.")
            compareShownBox({ title: "Warning", text: "Cannot save the image you selected: The folder cannot be written.",
                              details: "This is usually due to corrupted image or the image format is not "
                                       + "supported by this program" })
            dialog.click(StandardButton.Close)
            verify(!dialog.visible)
            dialog.exitWarning()
            compare(dialog.detailedText, "")
            compareShownBox({ title: "Warning", text: "Image changed. Do you want to save the change before exit?",
                              details: "" })
        }

        function test_answers_data() {
            var url = "file:///tmp/dropped.png"
            return [
                { tag: "imageChanged Yes", ask: "imageChanged", button: StandardButton.Yes,
                  calls: [{ name: "saveChange", which: "imageChanged", exitAfterSave: true }],
                  which: "imageChanged", exitAfterSave: true },
                { tag: "imageChanged No: state cleared before the open flow", ask: "imageChanged",
                  button: StandardButton.No, calls: [{ name: "actOpenNew", which: "", exitAfterSave: false }],
                  which: "", exitAfterSave: false },
                { tag: "imageChanged Cancel", ask: "imageChanged", button: StandardButton.Cancel, calls: [],
                  which: "imageChanged", exitAfterSave: true },
                { tag: "dragDropImageChanged Yes", ask: "dragDropImageChanged", arg: url, button: StandardButton.Yes,
                  calls: [{ name: "saveChange", which: "dragDropImageChanged", exitAfterSave: true }],
                  which: "dragDropImageChanged", exitAfterSave: true },
                { tag: "dragDropImageChanged No", ask: "dragDropImageChanged", arg: url, button: StandardButton.No,
                  calls: [{ name: "newProject", which: "dragDropImageChanged", exitAfterSave: true, arg: url }],
                  which: "dragDropImageChanged", exitAfterSave: true },
                { tag: "dragDropImageChanged Cancel", ask: "dragDropImageChanged", arg: url,
                  button: StandardButton.Cancel, calls: [], which: "dragDropImageChanged", exitAfterSave: true },
                { tag: "exitWarning Yes", ask: "exitWarning", button: StandardButton.Yes, before: false,
                  calls: [{ name: "saveChange", which: "exitWarning", exitAfterSave: true }],
                  which: "exitWarning", exitAfterSave: true },
                { tag: "exitWarning No is the shell's", ask: "exitWarning", button: StandardButton.No, before: false,
                  calls: [], which: "exitWarning", exitAfterSave: false },
                { tag: "exitWarning Cancel", ask: "exitWarning", button: StandardButton.Cancel, before: false,
                  calls: [], which: "exitWarning", exitAfterSave: false },
                { tag: "host plug-in Yes", ask: "exitWarningOnUserClickCancelInPSPlugin", button: StandardButton.Yes,
                  before: false,
                  calls: [{ name: "actApply", which: "exitWarningOnUserClickCancelInPSPlugin", exitAfterSave: true }],
                  which: "exitWarningOnUserClickCancelInPSPlugin", exitAfterSave: true },
                { tag: "host plug-in No", ask: "exitWarningOnUserClickCancelInPSPlugin", button: StandardButton.No,
                  before: false,
                  calls: [{ name: "prepareToQuitApp", which: "exitWarningOnUserClickCancelInPSPlugin",
                            exitAfterSave: false }],
                  which: "exitWarningOnUserClickCancelInPSPlugin", exitAfterSave: false },
                { tag: "host plug-in Cancel", ask: "exitWarningOnUserClickCancelInPSPlugin",
                  button: StandardButton.Cancel, before: false, calls: [],
                  which: "exitWarningOnUserClickCancelInPSPlugin", exitAfterSave: false },
                { tag: "serverError Close quits", ask: "serverError", arg: "no GPU", button: StandardButton.Close,
                  calls: [{ name: "prepareToQuitApp", which: "serverError", exitAfterSave: true }],
                  which: "serverError", exitAfterSave: true },
                { tag: "deleteZantherPreset Yes", ask: "deleteZantherPreset", button: StandardButton.Yes, calls: [],
                  which: "deleteZantherPreset", exitAfterSave: true },
                { tag: "deleteZantherPreset No", ask: "deleteZantherPreset", button: StandardButton.No, calls: [],
                  which: "deleteZantherPreset", exitAfterSave: true },
                { tag: "cannotOpenFile Close", ask: "cannotOpenFile", button: StandardButton.Close, calls: [],
                  which: "cannotOpenFile", exitAfterSave: true },
                { tag: "cannotSaveFile Close", ask: "cannotSaveFile", button: StandardButton.Close, calls: [],
                  which: "cannotSaveFile", exitAfterSave: true }
            ]
        }

        // _exitAfterSave starts as `before` (true unless given), so a row
        // shows whether the answer sets, clears or keeps it.
        function test_answers(data) {
            var dialog = root.dialog
            dialog._exitAfterSave = data.before === undefined ? true : data.before
            ask(data.ask, data.arg)
            dialog.click(data.button)
            compare(root.calls, data.calls.map(function(c) {
                return { name: c.name, which: c.which, exitAfterSave: c.exitAfterSave, arg: c.arg }
            }))
            compare(dialog._which, data.which)
            compare(dialog._exitAfterSave, data.exitAfterSave)
            verify(!dialog.visible)
            compare(yesSpy.count, data.button === StandardButton.Yes ? 1 : 0)
            compare(noSpy.count, data.button === StandardButton.No ? 1 : 0)
            compare(rejectedSpy.count, data.button === StandardButton.Cancel || data.button === StandardButton.Close
                    ? 1 : 0)
        }

        // Only the newest question is answered.
        function test_secondDropIsOpened() {
            root.dialog.dragDropImageChanged("file:///tmp/first.png")
            root.dialog.dragDropImageChanged("file:///tmp/second.png")
            root.dialog.click(StandardButton.No)
            compare(root.calls.length, 1)
            compare(root.calls[0].name, "newProject")
            compare(root.calls[0].arg, "file:///tmp/second.png")
        }

        // A save cancelled after Yes to the exit question: the flag stays, so
        // the next successful save still quits.
        function test_exitFlagOutlivesTheBox() {
            root.dialog.exitWarning()
            root.dialog.click(StandardButton.Yes)
            root.dialog.imageChanged()
            root.dialog.click(StandardButton.Cancel)
            compare(root.dialog._exitAfterSave, true)
            compare(root.dialog._which, "imageChanged")
        }

        function test_boxWithoutQuestionDoesNothing_data() {
            return [
                { tag: "Yes", button: StandardButton.Yes },
                { tag: "No", button: StandardButton.No },
                { tag: "Cancel", button: StandardButton.Cancel },
                { tag: "Ok", button: StandardButton.Ok }
            ]
        }

        function test_boxWithoutQuestionDoesNothing(data) {
            var dialog = root.dialog
            dialog.standardButtons = StandardButton.Yes | StandardButton.No | StandardButton.Cancel | StandardButton.Ok
            dialog.visible = true
            dialog.click(data.button)
            compare(root.calls.length, 0)
            compare(dialog._which, "")
            compare(dialog._exitAfterSave, false)
            verify(!dialog.visible)
        }
    }
}
