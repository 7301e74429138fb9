import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.2
import TBase 1.0
import TControls 1.0
import TEImageIO 1.0
import TEApplyHistory 1.0
import ZnAppDelegate 1.0
import "qrc:/TBase/Jsutils.js" as JS
import "qrc:/TControls/ExportOptions.js" as ExportOptions

// The top-level module's actions, published by the main window as
// globalActions. Opening and saving only start the import and export effects;
// both run on the image server and report through them.
//
// A save counts as saved only once the export reports success; each export
// carries its own token to its report, and marks the state it wrote: the
// applied result and the loaded module's state as they were when it started.
// A module's own successful save writes what its screen shows over the
// applied result, which then counts as saved too.
// openImageSuccessful is emitted only after an image was opened: the masking
// panel clears the user's mask on it. The reason of a warning
// (tMessageDialog._which) is cleared once its dialog is answered: on Cancel,
// and after the confirmed save has continued the interrupted request, so an
// old reason never reopens the open dialog.
//
// Unsaved work, standalone only, is the loaded screen's own change (its own
// save asks and saves it) or else an applied result that Save Image has not
// written (the top-level save asks and saves it). A save that a question
// asked for goes on with the interrupted request only once it succeeded.
//
// A way out taken while a save runs (leaving the program or the screen,
// opening another image) waits for the save, Save Image's or the loaded
// screen's own (an editor's included), and is taken again once it has
// succeeded; an open then asks again if the screen changed meanwhile. After a
// failure the program stays with the failure's box, and a way out taken while
// that box is up is dropped too: input that a save held back arrives then.
// A save that has not ended within 120 s lets go of the way out:
// a box says it still runs, and the save goes on and counts once it ends.
//
// No to the exit question leaves the loaded screen's own change unsaved, but
// applied steps that Save Image has not written are asked about once more,
// as Exit asks about them. The node editor opens images into its own tree:
// opening goes there while it is loaded, and the editor's actions that share
// a role with these hold the shortcut alone.
Item {
    id: _top

    property bool debug: false
    property TImageImport imImport
    property TApplyHistory imHistory
    property var imPreview
    property TImageExport imExport
    property var currentModule: moduleLoader.item
    // The loaded editor's (light flare, node editor) actions, or null. The
    // shortcuts it shares with these pass to it and back in one change of
    // this property: it holds them from the moment the loader has it, these
    // until then, also while it loads.
    readonly property var loadedEditorActions: currentModule && currentModule.editorActions
                                               ? currentModule.editorActions : null

    readonly property bool isStandalone: tAppDelegate.editorMode === ZnAppDelegate.Standalone
    // The step is the history's current entry; the screen shows no settings of its own.
    readonly property bool historyUnsaved: !!imHistory && savedEntry.differs(imHistory.currentEntryId, "")
    // A way out waits for a running save; the main window says the program is saving.
    readonly property bool wayOutHeld: p.wayOutAfterSave !== null
    // The file the newest running save writes (Save Image's, else the loaded
    // screen's own), "" while none runs: the main window names it.
    readonly property string savingFileName: {
        var screen = moduleActions() || editorActions()
        return p.savingFileName || (screen && screen.savingFileName ? screen.savingFileName : "")
    }

    // The file an open under way reads (the import's, else the loaded
    // editor's own), "" while none runs: the main window names it.
    readonly property string openingFileName: {
        var editor = editorActions()
        return p.openingFileName || (editor && editor.openingFileName ? editor.openingFileName : "")
    }

    // Ends the open that openingFileName names, and only that one; the
    // photo being edited stays.
    function cancelOpen() {
        dlog("cancelOpen")
        if (p.openingFileName !== "")
            imImport.cancelOpen()
        else if (editorActions())
            editorActions().cancelOpen()
    }

    // An open that failed, told as the import's failures are.
    function reportOpenFailure(imageUrl, msg) {
        p.openFailed(imageUrl, msg)
    }

    // The dialogs, reachable so that a test can inspect and confirm them.
    readonly property alias fileDialog: fdialg
    readonly property alias jpegOptionsDialog: tSaveJPegDialog
    readonly property alias tiffOptionsDialog: tSaveTiffDialog
    readonly property alias pngOptionsDialog: tSavePngDialog

    property Action actNewProject: Action {
        text: "&Open Image..."
        shortcut: _top.editorHolds("actNewProject") ? "" : qsTr("Ctrl+O")
        enabled: _top.isStandalone
        onTriggered: {
            dlog("actNewProject")
            if (_top.waitsForSave(function () { _top.actNewProject.trigger() }))
                return
            if (_top.wantsSave())
                tMessageDialog.imageChanged()
            else
                _top.actOpenNew.trigger()
        }
    }

    property Action actOpenNew: Action {
        text: "&Open Image..."
        iconSource: "qrc:/TComponents/icons/file-picture.png"
        enabled: _top.isStandalone
        onTriggered: {
            dlog("actOpenNew")
            if (_top.editorHolds("actNewProject")) {
                _top.editorActions().showOpenDialog()
                return
            }
            fdialg.title = qsTr("Open an Image")
            fdialg.selectExisting = true
            fdialg.nameFilters = ["Image files (*.jpg *.jpeg *.tif *.tiff *.png)"]
            fdialg.open()
            if (mainSettings.openPath.toString() !== "")
                fdialg.folder = mainSettings.openPath
        }
    }

    property Action actSaveImage: Action {
        text: "&Save Image..."
        // A loaded module's own Ctrl+S would be ambiguous, and neither would fire.
        shortcut: _top.currentModule ? "" : qsTr("Ctrl+S")
        iconSource: "qrc:/TComponents/icons/file-picture-add.png"
        enabled: _top.isStandalone
        // The native save dialog proposes "<base name>-Edit" in the save
        // folder, never the opened file itself.
        onTriggered: {
            dlog("actSaveImage")
            var path = tAppDelegate.getSaveFileName(znMain.fileName, TUtils.urlToLocalFilePath(mainSettings.savePath),
                                                    p.saveFilters.join(";;"), qsTr("Save Image"))
            if (path === "") {
                dlog("save dialog cancelled")
                _top.askedSaveDropped()
                return
            }
            _top.saveFileChosen(TUtils.localFilePathToUrl(path), tAppDelegate.getSaveFolderUrl(path))
        }
    }

    property Action actExit: Action {
        text: "Exit"
        shortcut: _top.editorHolds("actExit") ? "" : qsTr("Ctrl+Q")
        enabled: _top.isStandalone
        onTriggered: {
            dlog("actExit")
            _top.quitApp()
        }
    }

    property Action actZoomIn: Action {
        text: qsTr("In")
        tooltip: qsTr("Increase preview image size")
        iconSource: "qrc:/TComponents/icons/in_ffffff_25.png"
        onTriggered: {
            dlog("actZoomIn")
            imPreview.zoom = imPreview.zoom * 1.25
            if (imPreview.zoom > imPreview.maxZoom)
                imPreview.zoom = imPreview.maxZoom
        }
    }

    property Action actZoomOut: Action {
        text: qsTr("Out")
        iconSource: "qrc:/TComponents/icons/out_ffffff_25.png"
        onTriggered: {
            dlog("actZoomOut")
            imPreview.zoom = imPreview.zoom / 1.25
            if (imPreview.zoom < imPreview.minZoom)
                imPreview.zoom = imPreview.minZoom
        }
    }

    property Action actZoom100: Action {
        text: "100%"
        iconSource: "qrc:/TComponents/icons/100_ffffff_25.png"
        onTriggered: {
            dlog("actZoom100")
            imPreview.zoom = 1
        }
    }

    property Action actZoomFit: Action {
        text: "Fit"
        iconSource: "qrc:/TComponents/icons/fit_ffffff_25.png"
        onTriggered: {
            dlog("actZoomFit")
            imPreview.zoom = imPreview.fitZoom
            imPreview.resetPannning()
        }
    }

    property Action actPanning: Action {
        text: "Panning"
        iconSource: "qrc:/TControls/icons/hand-white.png"
        checkable: true
        onToggled: {
            dlog("actPanning")
            imPreview.panningEnabled = checked
        }
    }

    property Action actPrevImage: Action {
        text: qsTr("Undo")
        iconSource: "qrc:/TComponents/icons/undo.png"
        enabled: _top.imHistory ? _top.imHistory.canBackward : false
        onTriggered: {
            dlog("actPrevImage")
            imHistory.backward()
        }
    }

    property Action actNextImage: Action {
        text: qsTr("Redo")
        iconSource: "qrc:/TComponents/icons/redo.png"
        enabled: _top.imHistory ? _top.imHistory.canForward : false
        onTriggered: {
            dlog("actNextImage")
            imHistory.forward()
        }
    }

    property Action actPreference: Action {
        text: "Preference..."
        shortcut: _top.editorHolds("actPreference") ? "" : StandardKey.Preferences
        onTriggered: {
            dlog("actPreference")
            var moduleName = tDatabase.module_uid === "TVelarte" ? "TEVelarte" : tDatabase.module_uid
            var settings = moduleName === "TEApplyHistory" ? mainSettings : _top.currentModule.settings
            var dialog = dynamicObjectCreator.create("qrc:///" + moduleName + "/TMainPreferenceDialog.qml",
                                                     {"moduleSettings": settings})
            if (dialog)
                dialog.open()
        }
    }

    signal openImageSuccessful()

    function dlog(msg) {
        if (debug)
            console.log("<!!><!!><!!><!!>TEApplyHistory::TMainActions::" + msg)
    }

    function moduleActions() {
        return currentModule && currentModule.actions ? currentModule.actions : null
    }

    function editorActions() {
        return loadedEditorActions
    }

    // Whether the loaded editor has an action of that name.
    function editorHolds(actionName) {
        var editor = editorActions()
        return !!editor && !!editor[actionName]
    }

    // The loaded screen's own save when the screen has an unsaved change of
    // its own that the user has not declined, else null: a frame module's
    // Save As, an editor's Save Image.
    function ownSaveAction() {
        if (p.screenChangeDeclined)
            return null
        var actions = moduleActions()
        if (actions)
            return actions.shouldShowExitWarning() ? actions.actSaveAs : null
        var editor = editorActions()
        return editor && editor.hasUnsavedChange() ? editor.actSaveImage : null
    }

    // Whether leaving or opening another image would lose work.
    function wantsSave() {
        return isStandalone && (ownSaveAction() !== null || historyUnsaved)
    }

    // Yes to a question: the loaded screen saves its own change, else Save
    // Image writes the applied result.
    function saveChange() {
        dlog("saveChange")
        var own = ownSaveAction()
        if (own)
            own.trigger()
        else
            actSaveImage.trigger()
    }

    // The opened image is the saved state of the new history.
    function historyStarted() {
        savedEntry.mark(imHistory.currentEntryId, "")
    }

    // A save that a question asked for has succeeded: leave after Yes to the
    // exit question, else go on with the interrupted open.
    function askedSaveSucceeded() {
        dlog("askedSaveSucceeded")
        p.screenChangeDeclined = false
        if (tMessageDialog._exitAfterSave && tMessageDialog._which === "exitWarning")
            znMain.prepareToQuitApp()
        else
            onExitSaveImageDialogDetermineNextProgramState()
    }

    // Saving was cancelled or failed: the program stays and the interrupted
    // request is dropped.
    function askedSaveDropped() {
        dlog("askedSaveDropped")
        tMessageDialog._exitAfterSave = false
        p.screenChangeDeclined = false
        p.forgetOpenRequest()
    }

    // The new file counts as opened only once the import has read it: a file
    // that cannot be read is reported and leaves the image, its history and
    // the module as they were.
    function newProject(imageUrl) {
        dlog("newProject")
        if (waitsForSave(function () { _top.openAsking(imageUrl) }))
            return
        if (editorHolds("actNewProject")) {
            editorActions().takeImage(imageUrl)
            return
        }
        imImport.srcUrl = imageUrl
        p.opensAsked = p.opensAsked.concat([imageUrl])
        imImport.procOutput(p.openTag)
    }

    // An image to open in place of the photo, as a drop or a recent file asks
    // for it: once a running save has ended, unsaved work is asked about
    // first, as the open action does (an open held for a save asks about a
    // change made since).
    function openAsking(imageUrl) {
        dlog("openAsking")
        if (waitsForSave(function () { _top.openAsking(imageUrl) }))
            return
        if (wantsSave())
            tMessageDialog.dragDropImageChanged(imageUrl)
        else
            newProject(imageUrl)
    }

    function quitApp() {
        dlog("quitApp")
        if (waitsForSave(function () { _top.quitApp() }))
            return
        if (wantsSave())
            tMessageDialog.exitWarning()
        else
            znMain.prepareToQuitApp()
    }

    // No to the exit question: the screen's own change goes unsaved, and
    // applied steps still unsaved are asked about before the program ends.
    function exitDeclined() {
        dlog("exitDeclined")
        if (ownSaveAction() !== null && historyUnsaved) {
            Qt.callLater(p.askAboutSteps)
            return
        }
        p.screenChangeDeclined = false
        znMain.prepareToQuitApp()
    }

    // Whether a save is under way: Save Image's or the loaded screen's own.
    function saveRunning() {
        var actions = moduleActions()
        var editor = editorActions()
        return savedEntry.exporting.length > 0 || (!!actions && !!actions.saveRunning)
                || (!!editor && !!editor.saveRunning)
    }

    // While a save runs the way out is kept (the last one taken) for the
    // save's end; while a save's failure is shown it is dropped. True in
    // both cases: the caller goes no further.
    function waitsForSave(wayOut) {
        if (saveRunning()) {
            dlog("waitsForSave")
            p.wayOutAfterSave = wayOut
            return true
        }
        if (tMessageDialog.visible && tMessageDialog._which === "cannotSaveFile") {
            dlog("way out dropped: a save's failure is shown")
            return true
        }
        return false
    }

    // Continues the request that the unsaved-changes warning interrupted, then
    // forgets its reason.
    function onExitSaveImageDialogDetermineNextProgramState() {
        dlog("onExitSaveImageDialogDetermineNextProgramState")
        switch (tMessageDialog._which) {
        case "imageChanged":
            tMessageDialog._which = ""
            _top.actOpenNew.trigger()
            break
        case "dragDropImageChanged":
            tMessageDialog._which = ""
            newProject(tMessageDialog.dragDropFileUrl)
            break
        }
    }

    // What an accepted open dialog does with its choice (the dialog calls it).
    function openFileChosen(fileUrl, folder) {
        newProject(fileUrl)
        mainSettings.openPath = folder
    }

    // What an accepted save dialog does: the format options dialog follows the
    // file's extension (the one typed, else the chosen filter's).
    function saveFileChosen(fileUrl, folder) {
        p.saveFileUrl = fileUrl
        var ext = JS.getFileExt(fileUrl.toString())
        console.log("TFileDialog, save file name:", fileUrl.toString(), ext)
        console.log("TFileDialog, save file ext:", ext)
        if (ext === "TIFF" || ext === "TIF")
            tSaveTiffDialog.visible = true
        else if (ext === "PNG")
            tSavePngDialog.visible = true
        else
            tSaveJPegDialog.visible = true
        mainSettings.savePath = folder
    }

    Item {
        id: p

        property url saveFileUrl
        property string savingFileName: ""
        // The opens asked of the import and not yet ended, oldest first: each
        // ends once, in turn, and each one asked ends those before it
        // (cancelled, told to nobody). The notice names the last one asked.
        property var opensAsked: []
        readonly property string openingFileName: opensAsked.length > 0
                                                  ? TUtils.urlToFileName(opensAsked[opensAsked.length - 1]) : ""
        property var wayOutAfterSave: null
        // No was answered about the loaded screen's own change on the way out.
        property bool screenChangeDeclined: false
        // The applied result as the loaded module's own save started.
        property var moduleSaveEntry
        readonly property var saveFilters: ["JPEG Images (*.jpg *.jpeg)", "TIFF Images (*.tif *.tiff)",
                                            "PNG Images (*.png)"]

        readonly property string openTag: "newProject"
        readonly property string wrongScheme: "ERROR - URL in wrong scheme!!!"

        function opened(imageUrl) {
            var actions = _top.moduleActions()
            if (actions)
                actions.markOpened()
            znMain.fileName = TUtils.urlToFileName(imageUrl)
            _top.openImageSuccessful()
        }

        // In the external-editor mode the handed-over file is the whole run:
        // the program ends with its error exit once the message is closed.
        function openFailed(imageUrl, msg) {
            var text = msg === wrongScheme
                    ? qsTr("Cannot open \"%1\": it is not a file on this computer.").arg(TUtils.urlToFileName(imageUrl))
                    : msg
            var dialog = dynamicObjectCreator.create("qrc:///TControls/TErrorDialog.qml")
            if (tAppDelegate.editorMode === ZnAppDelegate.ExternalEditor)
                dialog.closed.connect(function () { Qt.exit(-1) })
            dialog.open(text)
        }

        function saveImage(imageUrl, token) {
            savingFileName = TUtils.urlToFileName(imageUrl)
            imExport.destUrl = imageUrl.toString()
            imExport.metaData = ExportOptions.map(imageUrl, tSaveJPegDialog, tSaveTiffDialog, tSavePngDialog)
            imExport.procOutput(token)
        }

        // The export writes the applied result and the loaded module's state
        // as they are now; a destination that cannot be written is refused
        // before it starts.
        function optionsConfirmed() {
            var refusal = TUtils.saveRefusal(p.saveFileUrl)
            if (refusal !== "") {
                _top.askedSaveDropped()
                tMessageDialog.cannotSaveFile(refusal)
                return
            }
            var actions = _top.moduleActions()
            var state = actions ? actions.currentState() : null
            var token = savedEntry.exportStarted(_top.imHistory.currentEntryId, "", state ? function () {
                if (_top.moduleActions() === actions)
                    actions.markSaved(state)
            } : null)
            p.saveImage(p.saveFileUrl, token)
        }

        // At the next turn, once the save's own handlers have run: the way
        // out kept is taken after the last running save, if that succeeded.
        function saveEnded(isSuccess) {
            Qt.callLater(takeWayOut, isSuccess)
        }

        function takeWayOut(isSuccess) {
            if (!wayOutAfterSave || _top.saveRunning())
                return
            var wayOut = wayOutAfterSave
            wayOutAfterSave = null
            if (isSuccess)
                wayOut()
        }

        // The saves under way outlast the bound: the way out is let go, so
        // the program does not wait unseen, and the box says the save goes on.
        function saveOutlastedBound() {
            _top.dlog("saveOutlastedBound")
            wayOutAfterSave = null
            _top.askedSaveDropped()
            tMessageDialog.saveStillRunning(Math.ceil(saveReportWatch.interval / 1000))
        }

        // The exit question once more, about the applied steps alone. Only
        // once the answered box has closed: a box shown again from its own
        // answer would close with it, and closing reports a rejection too.
        function askAboutSteps() {
            screenChangeDeclined = true
            tMessageDialog.exitWarning()
        }

        function forgetOpenRequest() {
            var which = tMessageDialog._which
            if (which === "imageChanged" || which === "dragDropImageChanged")
                tMessageDialog._which = ""
        }

        // The entry the last successful save wrote (Save Image's or the loaded
        // module's own); the opened image counts as saved.
        TSavedState {
            id: savedEntry
        }

        // The widget file dialog drops a folder set before it is shown, so the
        // actions set it after open().
        FileDialog {
            id: fdialg
            onAccepted: _top.openFileChosen(fileUrl, folder)
            onRejected: _top.dlog("file dialog cancelled")
        }

        TSaveJPEGDialog {
            id: tSaveJPegDialog

            objectName: "tSaveJPegDialog"
            onOkClicked: p.optionsConfirmed()
            onCancelClicked: _top.askedSaveDropped()
        }

        TSaveTiffDialog {
            id: tSaveTiffDialog

            objectName: "tSaveTiffDialog"
            onOkClicked: p.optionsConfirmed()
            onCancelClicked: _top.askedSaveDropped()
        }

        TSavePngDialog {
            id: tSavePngDialog

            objectName: "tSavePngDialog"
            onOkClicked: p.optionsConfirmed()
            onCancelClicked: _top.askedSaveDropped()
        }

        Connections {
            target: _top.imExport

            function onProcDone(reqTag, isSuccess, msg) {
                if (!savedEntry.exportEnded(reqTag, isSuccess))
                    return
                if (savedEntry.exporting.length === 0)
                    p.savingFileName = ""
                if (!isSuccess) {
                    _top.askedSaveDropped()
                    tMessageDialog.cannotSaveFile(msg)
                    return
                }
                _top.askedSaveSucceeded()
            }
        }

        Connections {
            target: _top.imExport

            function onProcDone(reqTag, isSuccess, msg) {
                p.saveEnded(isSuccess)
            }
        }

        Connections {
            target: _top.moduleActions()
            ignoreUnknownSignals: true

            function onSaveRunningChanged() {
                if (target.saveRunning && _top.imHistory)
                    p.moduleSaveEntry = _top.imHistory.currentEntryId
            }

            function onSaveEnded(isSuccess) {
                var entry = p.moduleSaveEntry
                if (!target.saveRunning)
                    p.moduleSaveEntry = undefined
                if (isSuccess && entry !== undefined)
                    savedEntry.mark(entry, "")
                p.saveEnded(isSuccess)
            }
        }

        Connections {
            target: _top.editorActions()
            ignoreUnknownSignals: true

            function onSaveEnded(isSuccess) {
                p.saveEnded(isSuccess)
            }
        }

        Timer {
            id: saveReportWatch
            objectName: "saveReportWatch"
            interval: 120000
            running: _top.wayOutHeld
            onTriggered: p.saveOutlastedBound()
        }

        Connections {
            target: _top.imImport

            // An open that succeeds may still have something to say (a
            // damaged colour profile left out).
            function onProcDone(reqTag, isSuccess, msg) {
                if (reqTag !== p.openTag)
                    return
                var imageUrl = p.opensAsked[0]
                p.opensAsked = p.opensAsked.slice(1)
                if (!isSuccess) {
                    if (target.outcome !== ImageReaderProcess.Cancelled)
                        p.openFailed(imageUrl, msg)
                    return
                }
                p.opened(imageUrl)
                if (msg)
                    tMessageDialog.openedWithNotice(msg)
            }
        }

        Connections {
            target: tMessageDialog

            // Cancel drops the interrupted open, drop or exit.
            function onRejected() {
                p.forgetOpenRequest()
                p.screenChangeDeclined = false
                if (tMessageDialog._which === "exitWarning")
                    tMessageDialog._exitAfterSave = false
            }
        }
    }
}
