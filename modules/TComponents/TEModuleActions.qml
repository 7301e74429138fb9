import QtQuick 2.5
import QtQuick.Controls 1.4
import Qt.labs.settings 1.0
import TBase 1.0
import TControls 1.0
import ZnAppDelegate 1.0
import "qrc:/TBase/Jsutils.js" as JS
import "qrc:/TControls/ExportOptions.js" as ExportOptions

// The commands of one effect module's screen, its save sequence and the test
// for unsaved changes. The screen's state is its undo step and the parameters
// shown over it when they differ from the step's (a wheel or key change
// records no step); unsaved is a state other than the one last saved, or than
// the photo's first step as opened. Changes count as saved only once the
// export of a confirmed save (a Save As, a Ctrl+S re-save) has succeeded,
// and mark the state as it was when that save started; a top-level Save
// Image marks the state it took (currentState) through markSaved. An exit
// attempt (Yes to the exit warning) ends with its export or when the user
// drops out of the save dialogs; the exit flags are reset then, but never
// while the output of a host-mode Apply is still awaited. Each save carries
// its own token from its full-size render to the end of its export, so
// saves made one after another each render and write their own file, in
// order, and each ends in one saveEnded; saveRunning holds while any runs.
// A destination that cannot be written is refused before the render.
// Cancel taken meanwhile waits for them through the main actions. In the
// catalogue host's mode OK renders nothing: the main window saves the result
// back over the handed-over file (saveImage), and the program ends once it
// is written.
Item {
    id: _actions

    property bool debug: false
    property TEffect teffect
    property var imPreview: null
    property var imExport
    property string splitViewMode: "single.view.overlap"
    property bool _bActionWillExitModule: false
    property bool _bActionWillExitApp: false

    readonly property bool saveRunning: p.saveRunning
    // The file the newest running save writes, "" while none runs.
    readonly property string savingFileName: p.saveRunning ? TUtils.urlToFileName(p.lastSaveUrl) : ""

    signal saveEnded(bool isSuccess)

    readonly property bool _isStandalone: tAppDelegate.editorMode === ZnAppDelegate.Standalone
    readonly property bool _isSavingBack: tAppDelegate.editorMode === ZnAppDelegate.ExternalEditor
    readonly property bool _isNodeEditor: tAppDelegate.getAppName() === "Filter Mosarco"
    readonly property bool _hasInput: !!teffect && TUtils.tsmatSize(teffect.input).width !== 0

    property Action actApply: Action {
        text: _isNodeEditor ? qsTr("Apply") : (_isStandalone ? qsTr("Save As") : qsTr("OK"))
        tooltip: _isStandalone ? qsTr("Save changes") : qsTr("Apply changes")
        iconSource: "qrc:/TComponents/icons/save.png"
        enabled: !_isStandalone || _hasInput
        onTriggered: {
            dlog("actApply")
            if (_isStandalone && !_isNodeEditor) {
                actSaveAs.trigger()
                _bActionWillExitApp = false
                return
            }
            if (_isSavingBack) {
                // The main window saves the result back (saveImage), rendered for that save.
                _bActionWillExitApp = true
                finished(true)
                return
            }
            p.applyOutputPending = true
            teffect.procOutput()
            _bActionWillExitModule = true
            _bActionWillExitApp = !_isStandalone
        }
    }
    property Action actCancel: Action {
        text: (_isStandalone && !_isNodeEditor) ? qsTr("Exit") : qsTr("Cancel")
        tooltip: _isStandalone ? qsTr("Exit application") : qsTr("Cancel changes")
        shortcut: StandardKey.Cancel
        iconSource: "qrc:/TComponents/icons/close-white.png"
        onTriggered: {
            dlog("actCancel")
            if (globalActions.waitsForSave(function () { actCancel.trigger() }))
                return
            if (_isStandalone && shouldShowExitWarning()) {
                tMessageDialog.exitWarning()
                return
            }
            finished(false)
        }
    }
    property Action actSaveImage: Action {
        text: qsTr("Save As...")
        shortcut: qsTr("Ctrl+S")
        onTriggered: {
            dlog("actSaveImage " + p.lastSaveUrl)
            if (p.lastSaveUrl === "")
                actSaveAs.trigger()
            else
                saveImage(p.lastSaveUrl, p.lastSaveOptions)
        }
    }
    property Action actSaveAs: Action {
        text: qsTr("Save As...")
        shortcut: "Ctrl+Shift+S"
        enabled: _isStandalone && _hasInput
        onTriggered: {
            dlog("actSaveAs")
            p.startSaveAs()
        }
    }
    property Action actUndo: Action {
        text: qsTr("Undo")
        shortcut: StandardKey.Undo
        tooltip: qsTr("Undo last action")
        enabled: !!teffect && teffect.canUndo
        onTriggered: {
            dlog("actUndo")
            teffect.undo()
            teffect.procPreview()
        }
    }
    property Action actRedo: Action {
        text: qsTr("Redo")
        shortcut: "Ctrl+Shift+Z"
        tooltip: qsTr("Redo last action")
        enabled: !!teffect && teffect.canRedo
        onTriggered: {
            dlog("actRedo")
            teffect.redo()
            teffect.procPreview()
        }
    }
    property Action actZoomIn: Action {
        text: qsTr("In")
        shortcut: StandardKey.ZoomIn
        tooltip: qsTr("Increase preview image size")
        enabled: !!imPreview && imPreview.zoom < imPreview.maxScale
        onTriggered: {
            dlog("actZoomIn")
            imPreview.zoomIn()
        }
    }
    property Action actZoomOut: Action {
        text: qsTr("Out")
        shortcut: StandardKey.ZoomOut
        tooltip: qsTr("Decrease preview image size")
        enabled: !!imPreview && imPreview.zoom > imPreview.minScale
        onTriggered: {
            dlog("actZoomOut")
            imPreview.zoomOut()
        }
    }
    property Action actZoom100: Action {
        text: "100%"
        shortcut: "Ctrl+1"
        tooltip: qsTr("View preview image at 100%")
        enabled: !!imPreview && imPreview.zoom !== 1
        onTriggered: {
            dlog("actZoom100")
            imPreview.zoom100()
        }
    }
    property Action actZoomFit: Action {
        text: "Fit"
        shortcut: "Ctrl+0"
        tooltip: qsTr("Fit preview image to window")
        enabled: !!imPreview && imPreview.zoom !== imPreview.fitScale
        onTriggered: {
            dlog("actZoomFit")
            imPreview.zoomFit()
        }
    }
    property Action actPreviewBefore: Action {
        text: qsTr("Original")
        iconSource: "qrc:/TComponents/icons/original_ffffff_25.png"
        tooltip: checked ? qsTr("View processed image") : qsTr("View original image")
        checkable: true
        checked: _actions.beforeShown()
        enabled: !!imPreview && imPreview.state === "single.view.overlap"
        onToggled: {
            dlog("actPreviewBefore " + checked)
            imPreview.setShowAfter(!checked)
            // A click set checked by hand; follow the view again.
            checked = Qt.binding(_actions.beforeShown)
        }
    }
    property Action actSingleView: Action {
        shortcut: "Alt+Shift+1"
        iconSource: "qrc:/TControls/icons/single.png"
        checkable: true
        checked: true
        onTriggered: selectViewMode(this, "single.view.overlap")
    }
    property Action actSingleHSplitView: Action {
        shortcut: "Alt+Shift+2"
        iconSource: "qrc:/TControls/icons/single-split-horizontal.png"
        checkable: true
        checked: true
        onTriggered: selectViewMode(this, "single.view.overlap.split.horizontal")
    }
    property Action actSingleVSplitView: Action {
        shortcut: "Alt+Shift+3"
        iconSource: "qrc:/TControls/icons/single-split-vertical.png"
        checkable: true
        checked: true
        onTriggered: selectViewMode(this, "single.view.overlap.split.vertical")
    }
    property Action actHorizontalSplitView: Action {
        shortcut: "Alt+Shift+4"
        iconSource: "qrc:/TControls/icons/split-horizontal.png"
        checkable: true
        checked: true
        onTriggered: selectViewMode(this, "split.view.horizontal")
    }
    property Action actVerticalSplitView: Action {
        shortcut: "Alt+Shift+5"
        iconSource: "qrc:/TControls/icons/split-vertical.png"
        checkable: true
        checked: true
        onTriggered: selectViewMode(this, "split.view.vertical")
    }
    property Action actShowEditing: Action {
        id: _actShowEditing
        text: qsTr("Editing")
        checkable: true
        exclusiveGroup: editGroup
    }
    property Action actShowPreset: Action {
        id: _actShowPreset
        text: qsTr("Preset")
        checkable: true
        exclusiveGroup: editGroup
    }
    property Action actResetParams: Action {
        text: qsTr("Reset")
        shortcut: "Ctrl+R"
        iconSource: "qrc:/TComponents/icons/reset.png"
        tooltip: qsTr("Reset parameters to default values")
        onTriggered: {
            dlog("actResetParams")
            teffect.resetParams()
            teffect.setUndoPoint()
        }
    }

    ExclusiveGroup {
        id: editGroup
    }

    // The first undo step of an image is the photo as opened.
    TSavedState {
        id: savedState
        savedStep: 1
    }

    Settings {
        category: "TEVelarte"
        property alias aShowPreset_checked: _actShowPreset.checked
        property alias aShowEditing_checked: _actShowEditing.checked
    }

    // Whether the loaded view shows the unprocessed image.
    function beforeShown() {
        return !!imPreview && !!imPreview.view && !!imPreview.view.item && !imPreview.view.item.showAfter
    }

    function selectViewMode(action, mode) {
        dlog("selectViewMode " + mode)
        splitViewMode = mode
        action.checked = true
        imPreview.setSplitViewMode(splitViewMode)
    }

    function actionWillExitModule() {
        dlog("actionWillExitModule " + _bActionWillExitModule)
        return _bActionWillExitModule
    }

    function actionWillExitApp() {
        dlog("actionWillExitApp " + _bActionWillExitApp)
        return _bActionWillExitApp
    }

    function shouldShowExitWarning() {
        var result = !!teffect && teffect.hasUndoHistory() && hasChangeSinceSave() && imageLoaded()
        dlog("shouldShowExitWarning " + result)
        return result
    }

    // Whether the screen's state differs from the one last saved or opened.
    function hasChangeSinceSave() {
        var result = savedState.differs(teffect.undoStepId(), p.changeText())
        dlog("hasChangeSinceSave " + teffect.undoStepId() + " saved " + savedState.savedStep + ": " + result)
        return result
    }

    function imageLoaded() {
        if (!imPreview)
            return false
        var size = imPreview.imageSize
        dlog("imageLoaded " + size)
        return !(size.height === 0 || size.height === -1 || size.width === 0 || size.width === -1)
    }

    // The screen's state now: its undo step and the settings shown over it.
    function currentState() {
        return {"step": teffect.undoStepId(), "settings": p.changeText()}
    }

    // A state that another save wrote (currentState() as it started) counts as saved.
    function markSaved(state) {
        dlog("markSaved " + state.step)
        savedState.mark(state.step, state.settings)
    }

    // A newly opened image: its first undo step counts as saved.
    function markOpened() {
        dlog("markOpened")
        savedState.mark(1, "")
    }

    // The frame: the output of an Apply has arrived.
    function applyOutputArrived() {
        p.applyOutputPending = false
    }

    // Whether a save still waits for its full-size render.
    function saveOutputPending() {
        return p.saves.some(function (save) { return !save.rendered })
    }

    // The frame: the effect's request `token` has ended. False when no save
    // carries it. A save's render that succeeded goes on to its export with
    // the output it rendered; one that failed is the frame's to end
    // (exportDone).
    function renderEnded(token, isSuccess) {
        var save = p.saveOf(token)
        if (!save || save.rendered)
            return false
        dlog("renderEnded " + token + " " + isSuccess)
        save.rendered = true
        if (isSuccess) {
            imExport.destUrl = save.url
            imExport.metaData = save.options
            imExport.procOutput(token)
        }
        return true
    }

    // The frame: the save `token` has ended. A success makes it count.
    function exportDone(token, isSuccess) {
        dlog("exportDone " + token + " " + isSuccess)
        savedState.exportEnded(token, isSuccess)
        var save = p.saveOf(token)
        if (!save)
            return
        p.saves.splice(p.saves.indexOf(save), 1)
        p.saveRunning = p.saves.length > 0
        _actions.saveEnded(isSuccess)
    }

    // Renders the screen's state at full size and writes it to imageUrl with
    // the export options (by default those of the options dialogs as they
    // stand). False when the destination cannot be written: that is said
    // before the render, as a failed export says it.
    function saveImage(imageUrl, options) {
        var refusal = TUtils.saveRefusal(imageUrl)
        if (refusal !== "") {
            exitAttemptEnded()
            tMessageDialog.cannotSaveFile(refusal)
            return false
        }
        var token = savedState.exportStarted(teffect.undoStepId(), p.changeText())
        dlog("saveImage " + imageUrl + " " + token)
        p.lastSaveUrl = imageUrl
        p.lastSaveOptions = options
        p.saves.push({"token": token, "url": imageUrl, "rendered": false,
                      "options": options || ExportOptions.map(imageUrl, tSaveJPegDialog, tSaveTiffDialog,
                                                              tSavePngDialog)})
        p.saveRunning = true
        teffect.procOutput(token)
        return true
    }

    // An exit attempt has ended without the application closing.
    function exitAttemptEnded() {
        dlog("exitAttemptEnded, apply output awaited: " + p.applyOutputPending)
        if (p.applyOutputPending)
            return
        _bActionWillExitModule = false
        _bActionWillExitApp = false
        tMessageDialog._exitAfterSave = false
    }

    function dlog(msg) {
        if (debug)
            console.log("<@><@><@><@><@>TEModuleActions::" + msg)
    }

    Item {
        id: p

        property string saveFilePath: ""
        // The file the last save wrote and the options it was given: Ctrl+S writes it again.
        property string lastSaveUrl: ""
        property var lastSaveOptions
        // The saves under way, oldest first: {"token", "url", "options", "rendered"}.
        property var saves: []
        property bool applyOutputPending: false
        property bool saveRunning: false

        function saveOf(token) {
            for (var i = 0; i < saves.length; ++i) {
                if (saves[i].token === token)
                    return saves[i]
            }
            return null
        }

        // The preset text while the parameters differ from the undo step's, else "".
        function changeText() {
            return teffect.hasChangeSinceUndoPoint() ? TUtils.presetToString(teffect.getPreset()) : ""
        }

        function startSaveAs() {
            saveFilePath = tAppDelegate.getSaveFileName(znMain.fileName, TUtils.urlToLocalFilePath(mainSettings.savePath),
                                                        "JPEG Images (*.jpg *.jpeg);;  TIFF Images (*.tif *.tiff);; PNG Images (*.png)")
            dlog("startSaveAs " + saveFilePath)
            if (saveFilePath === "") {
                exitAttemptEnded()
                return
            }
            var ext = JS.getFileExt(saveFilePath)
            if (ext === "TIFF" || ext === "TIF")
                tSaveTiffDialog.visible = true
            else if (ext === "PNG")
                tSavePngDialog.visible = true
            else
                tSaveJPegDialog.visible = true
            mainSettings.savePath = tAppDelegate.getSaveFolderUrl(saveFilePath)
        }

        function confirmOptions() {
            dlog("confirmOptions " + saveFilePath)
            if (saveImage(saveFilePath))
                globalActions.onExitSaveImageDialogDetermineNextProgramState()
        }

        TSaveJPEGDialog {
            id: tSaveJPegDialog

            objectName: "tSaveJPegDialog"
            visible: false
            onOkClicked: p.confirmOptions()
            onCancelClicked: exitAttemptEnded()
        }
        TSaveTiffDialog {
            id: tSaveTiffDialog
            objectName: "tSaveTiffDialog"
            visible: false
            onOkClicked: p.confirmOptions()
            onCancelClicked: exitAttemptEnded()
        }
        TSavePngDialog {
            id: tSavePngDialog
            objectName: "tSavePngDialog"
            visible: false
            onOkClicked: p.confirmOptions()
            onCancelClicked: exitAttemptEnded()
        }
    }
}
