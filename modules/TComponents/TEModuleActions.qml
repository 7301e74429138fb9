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
// while the output of a host-mode Apply is still awaited. A save runs from
// the render of its output to the end of its export (saveRunning, then
// saveEnded); Cancel taken meanwhile waits for it through the main actions,
// which may give up on a save that never ends (abandonSave).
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

    signal saveEnded(bool isSuccess)

    readonly property bool _isStandalone: tAppDelegate.editorMode === ZnAppDelegate.Standalone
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
            dlog("actSaveImage, output awaited for a save: " + p.saveOutputPending)
            if (p.saveOutputPending) {
                p.saveOutputPending = false
                imExport.procOutput()
            } else if (!imExport.destUrl) {
                actSaveAs.trigger()
            } else {
                p.saveImage(imExport.destUrl)
            }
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

    // The frame: whether an arriving output was rendered for a save.
    function saveOutputPending() {
        return p.saveOutputPending
    }

    // The frame: the output a save waited for could not be rendered; the
    // save ends there, failed.
    function saveRenderFailed() {
        dlog("saveRenderFailed")
        p.saveOutputPending = false
        if (!p.saveRunning)
            return
        p.saveRunning = false
        _actions.saveEnded(false)
    }

    // The save under way will never report (the main actions gave up
    // waiting): it ends failed, and a late report counts for nothing.
    function abandonSave() {
        dlog("abandonSave")
        p.saveOutputPending = false
        p.saveRunning = false
        savedState.forgetExports()
    }

    // The frame: the export has ended. A success makes the confirmed save count.
    function exportDone(isSuccess) {
        dlog("exportDone " + isSuccess)
        savedState.exportEnded(isSuccess)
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
        property bool saveOutputPending: false
        property bool applyOutputPending: false
        property bool saveRunning: false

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
            saveImage(saveFilePath)
            globalActions.onExitSaveImageDialogDetermineNextProgramState()
        }


        function saveImage(imageUrl) {
            dlog("saveImage " + imageUrl)
            imExport.destUrl = imageUrl
            imExport.metaData = ExportOptions.map(imageUrl, tSaveJPegDialog, tSaveTiffDialog, tSavePngDialog)
            savedState.exportStarted(teffect.undoStepId(), changeText())
            saveOutputPending = true
            saveRunning = true
            teffect.procOutput()
        }

        Connections {
            target: imExport

            function onProcDone(reqTag, isSuccess, msg) {
                if (!p.saveRunning)
                    return
                p.saveRunning = false
                _actions.saveEnded(isSuccess)
            }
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
