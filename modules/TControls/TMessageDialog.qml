import QtQuick 2.5
import QtQuick.Dialogs 1.2
import TControls 1.0

// The application's one message box. Each question fills in the box, records
// its name in _which and shows the box; the answer handlers carry out the
// answer on the main window's objects (moduleLoader, globalActions, znMain,
// tNodeProcServer), found by name where the shell declares the dialog.
// _which, _exitAfterSave and dragDropFileUrl outlive the box: the
// save-completion code reads them to finish what a question began.
MessageDialog {
    id: dialog

    property string _which: ""
    property bool _exitAfterSave: false
    property string dragDropFileUrl: ""

    // A question without detailed or informative text clears the one an
    // earlier question left, also in the widget box behind the dialog. A box
    // still shown is hidden first: the widget box takes the texts only as it
    // is shown.
    function ask(boxIcon, boxTitle, boxText, boxDetailedText, buttons, boxInformativeText) {
        dialog.visible = false
        dialog.icon = boxIcon
        dialog.title = boxTitle
        dialog.text = boxText
        TDialogText.write(dialog, "detailedText", boxDetailedText)
        TDialogText.write(dialog, "informativeText", boxInformativeText || "")
        dialog.standardButtons = buttons
        dialog.visible = true
    }

    function cannotOpenFile() {
        _which = "cannotOpenFile"
        ask(StandardIcon.Warning, qsTr("Warning"), qsTr("Cannot open the image you selected"),
            qsTr("This is usually due to corrupted image or the image format is not supported by this program"),
            StandardButton.Close)
    }

    // A photo opened, with what the reader has to say of it; the text comes
    // from the reader and is shown unchanged.
    function openedWithNotice(notice) {
        _which = "openedWithNotice"
        ask(StandardIcon.Warning, qsTr("Warning"), notice, "", StandardButton.Ok)
    }

    // `reason`, when given, is the writer's own: the box says it, and only
    // the guess about the image waits behind the details.
    function cannotSaveFile(reason) {
        _which = "cannotSaveFile"
        var text = qsTr("Cannot save the image you selected")
        ask(StandardIcon.Warning, qsTr("Warning"), reason ? qsTr("%1: %2").arg(text).arg(reason) : text,
            qsTr("This is usually due to corrupted image or the image format is not supported by this program"),
            StandardButton.Close)
    }

    // A save outlasted the wait of a way out; it goes on, and nothing was lost.
    function saveStillRunning(seconds) {
        _which = "saveStillRunning"
        ask(StandardIcon.Information, qsTr("Information"), qsTr("The save is still running."), "", StandardButton.Ok,
            qsTr("The save did not end within %1 s. It goes on, and the image counts as saved once it is written.")
            .arg(seconds))
    }

    function imageChanged() {
        _which = "imageChanged"
        ask(StandardIcon.Warning, qsTr("Warning"), qsTr("Image changed. Do you want to save the change?"), "",
            StandardButton.Yes | StandardButton.No | StandardButton.Cancel)
    }

    function dragDropImageChanged(fileUrl) {
        _which = "dragDropImageChanged"
        dragDropFileUrl = fileUrl
        ask(StandardIcon.Warning, qsTr("Warning"), qsTr("Image changed. Do you want to save the change?"), "",
            StandardButton.Yes | StandardButton.No | StandardButton.Cancel)
    }

    function exitWarning() {
        _which = "exitWarning"
        ask(StandardIcon.Warning, qsTr("Warning"), qsTr("Image changed. Do you want to save the change before exit?"), "",
            StandardButton.Yes | StandardButton.No | StandardButton.Cancel)
    }

    function exitWarningOnUserClickCancelInPSPlugin() {
        _which = "exitWarningOnUserClickCancelInPSPlugin"
        ask(StandardIcon.Warning, qsTr("Warning"),
            qsTr("Image changed. Do you want to save the change before exiting back to Photoshop?"), "",
            StandardButton.Yes | StandardButton.No | StandardButton.Cancel)
    }

    // The message comes from the caller and is shown unchanged.
    function serverError(msg) {
        _which = "serverError"
        ask(StandardIcon.Critical, qsTr("Program will close due to system requirements not met:"), msg,
            tNodeProcServer.openGLInfo, StandardButton.Close)
    }

    // The preset store was damaged at start-up and a new one was made.
    function storeReplaced(keptAs, salvaged) {
        _which = "storeReplaced"
        ask(StandardIcon.Warning, qsTr("Warning"), qsTr("The preset store was damaged, so a new one was made."), "",
            StandardButton.Ok,
            qsTr("%n of your presets could be brought back into it.", "", salvaged) + "\n"
            + qsTr("The damaged store is kept as %1").arg(keptAs))
    }

    // Undo steps whose images were removed from the disk behind the
    // program's back: texts are the steps' titles; places, given when the
    // titles alone cannot tell the steps apart, their places in the history
    // (1 the first), which then name them.
    function historyStepsLost(texts, places) {
        _which = "historyStepsLost"
        var byPlace = places && places.length > 0
        var names = byPlace ? [] : texts
        for (var i = 0; byPlace && i < places.length; ++i)
            names.push(qsTr("the %1 step").arg(ordinal(places[i])))
        var text
        if (names.length > 1)
            text = qsTr("The images of %1 Undo steps (%2) were removed or damaged on the disk while the program ran: those steps are lost.")
                   .arg(names.length).arg(names.join(", "))
        else if (byPlace)
            text = qsTr("The image of one Undo step (%1) was removed or damaged on the disk while the program ran: that step is lost.").arg(names[0])
        else
            text = qsTr("The image of the Undo step \"%1\" was removed or damaged on the disk while the program ran: that step is lost.").arg(names[0])
        ask(StandardIcon.Warning, qsTr("Warning"), text, "", StandardButton.Ok, qsTr("The other steps are kept."))
    }

    // 1st, 2nd, 3rd, 4th ... 11th, 12th, 13th ... 21st.
    function ordinal(n) {
        var suffix = qsTr("th")
        if (Math.floor(n / 10) % 10 !== 1) {
            if (n % 10 === 1)
                suffix = qsTr("st")
            else if (n % 10 === 2)
                suffix = qsTr("nd")
            else if (n % 10 === 3)
                suffix = qsTr("rd")
        }
        return n + suffix
    }

    // The Undo steps cannot be written to the disk any more.
    function historyCacheUnwritable(diskFull) {
        _which = "historyCacheUnwritable"
        ask(StandardIcon.Warning, qsTr("Warning"),
            diskFull ? qsTr("The disk is full: further Undo steps are kept in memory.")
                     : qsTr("The disk cannot be written: further Undo steps are kept in memory."), "",
            StandardButton.Ok, qsTr("Each further step takes the memory of a whole image until the program is closed."))
    }

    function deleteZantherPreset() {
        _which = "deleteZantherPreset"
        ask(StandardIcon.Warning, qsTr("Warning"),
            qsTr("This is an installed preset, are you sure that you want to delete it?"), "",
            StandardButton.Yes | StandardButton.No)
    }

    function moduleActions() {
        return moduleLoader.item.actions
    }

    // Yes saves through the top-level actions: the loaded screen's own save
    // for its own change, else the top-level Save Image.
    onYes: {
        switch (_which) {
        case "imageChanged":
        case "dragDropImageChanged":
            globalActions.saveChange()
            break
        case "exitWarning":
            _exitAfterSave = true
            globalActions.saveChange()
            break
        case "exitWarningOnUserClickCancelInPSPlugin":
            _exitAfterSave = true
            moduleActions().actApply.trigger()
            break
        }
    }

    // No to "exitWarning" is the shell's: its instance adds its own handler.
    onNo: {
        switch (_which) {
        case "imageChanged":
            _exitAfterSave = false
            _which = ""
            globalActions.actOpenNew.trigger()
            break
        case "dragDropImageChanged":
            globalActions.newProject(dragDropFileUrl)
            break
        case "exitWarningOnUserClickCancelInPSPlugin":
            znMain.prepareToQuitApp()
            break
        }
    }

    onRejected: {
        console.log("TMessageDialog onRejected")
        if (_which === "serverError")
            znMain.prepareToQuitApp()
    }
}
