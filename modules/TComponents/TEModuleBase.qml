import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import Qt.labs.settings 1.0
import TBase 1.0
import TControls 1.0
import TEImageIO 1.0
import ZnAppDelegate 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// The root of every effect module's entry screen. Components find the frame's
// members by name (teffect, input, imagePreview, tMainMenu, walkThroughLoader,
// tAboutDialog, finished, the key handlers); the frame finds the entry's
// maskingCollapsiblePanel and blendModePanel and the shell's global objects
// the same way.
//
// An output that arrives while neither Apply, the silent host-filter run nor a
// save is waiting for it is ignored: the save action would otherwise start a
// new output for it, over and over. A failed export shows its error and closes
// nothing; a silent host-filter run whose preset cannot be applied ends with
// ERR_UNKNOWN instead of waiting for a user who is not there.
Item {
    id: _top

    property bool debug: false
    property TEffect teffect: null
    property var input
    property var output
    readonly property bool editingPanelActive: tMainActions.actShowEditing.checked
    property bool pendingReset: false
    property var previewOverlayLoader: imagePreview.view.item ? imagePreview.previewOverlayLoader() : null
    property var currentParams
    property real maxScale: 4.0
    property string productInfoUrl: "https://www.zanther.com/mosarco"
    property string usersGuideUrl: "https://www.zanther.com/mosarco/guide"
    property string tutorialUrl: "https://www.zanther.com/mosarco/tutorials"
    property string galleryUrl: "https://www.zanther.com/mosarco/gallery"
    property string staticOverlaySource: ""
    property bool _bPSLastFilterCalled: false

    property alias mainMenu: tMainMenu
    property alias paramPan: tPanEditing
    property alias presetPan: tPanPresets
    property alias rightPanel: rightPan
    property alias bottomToolBar: bottomToolBar
    property alias actions: tMainActions
    property alias selectedPreset: tPanPresets.selectedPreset
    // The module's preference settings, handed to its preference dialog.
    property alias settings: moduleSettings
    default property alias paramList: tPanEditing.paramList

    signal finished(bool isApplied)

    TEWelcomeScreenLoader {
        id: welcomeScreenLoader
    }

    TEWalkThroughLoader {
        id: walkThroughLoader
    }

    TImageExport {
        id: imageExport
        objectName: "imageExport"
        input: _top.teffect ? _top.teffect.output : TUtils.tsmatEmpty()
        onProcDone: _top.onExportDone(reqTag, isSuccess, msg)
    }

    // Takes every press and wheel event that nothing above takes, so none
    // reaches the top-level module's screen beneath the frame.
    MouseArea {
        anchors.fill: parent
        onCanceled: {}
        onClicked: {}
        onDoubleClicked: {}
        onEntered: {}
        onExited: {}
        onPositionChanged: {}
        onPressAndHold: {}
        onPressed: {}
        onReleased: {}
        onWheel: {}
    }

    TEModuleActions {
        id: tMainActions
        teffect: _top.teffect
        imPreview: imagePreview
        imExport: imageExport
    }

    TEModuleMenu {
        id: tMainMenu
        actions: tMainActions
        module: _top
    }

    SplitView {
        id: mainWindow
        anchors.fill: parent
        orientation: Qt.Horizontal

        Item {
            id: leftPanel
            Layout.fillWidth: true
            height: parent.height

            TEModuleToolBar {
                id: mainToolBar
                objectName: "mainToolBar"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                actions: tMainActions
            }

            TProgressBar {
                id: progressBar
                objectName: "progressBar"
                anchors.top: mainToolBar.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                height: 2
                z: 10
                inProgress: !!_top.teffect && _top.teffect.isBusy
            }

            TEModBaseImageView {
                id: imagePreview
                objectName: "imagePreview"
                anchors.top: progressBar.bottom
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                color: TC.colorImagePanel
                module: _top
            }

            BusyIndicator {
                id: busyIndicatorSpinningWheel
                anchors.centerIn: parent
                running: false
            }

            Text {
                id: busyIndicatorMessage
                objectName: "busyIndicatorMessage"
                anchors.top: busyIndicatorSpinningWheel.bottom
                anchors.topMargin: 8
                anchors.horizontalCenter: busyIndicatorSpinningWheel.horizontalCenter
                color: "#D7DCDE"
                text: ""
            }
        }

        Item {
            id: rightPan
            property int minWidth: TC.widthRightPan
            property int maxWidth: tMainActions.actShowPreset.checked ? 0.8 * mainWindow.width : TC.widthRightPan
            height: parent.height
            Layout.minimumWidth: TC.widthRightPan
            Layout.maximumWidth: tMainActions.actShowPreset.checked ? mainWindow.width - 385 : TC.widthRightPan

            Item {
                id: rightArea
                width: rightPan.width
                anchors.top: parent.top
                anchors.bottom: bottomToolBar.top

                TEModulePanPresetsView {
                    id: tPanPresets
                    objectName: "tPanPresets"
                    anchors.fill: parent
                    enabled: tMainActions.actShowPreset.checked
                    teffect: _top.teffect
                    actions: tMainActions
                    presetEdited: tPanEditing.presetEdited
                    onExpandGalleryButtonClicked: _top.expandGallery()
                }

                TEModulePanEditingView {
                    id: tPanEditing
                    objectName: "tPanEditing"
                    anchors.fill: parent
                    visible: !tMainActions.actShowPreset.checked
                    teffect: _top.teffect
                    actions: tMainActions
                }

                Component.onCompleted: tPanPresets.goToPresetEditingPanel.connect(tPanEditing.onPanelVisible)
            }

            TEModuleRightPanelBottomToolBar {
                id: bottomToolBar
                objectName: "bottomToolBar"
                width: rightPan.width
                anchors.bottom: parent.bottom
                actions: tMainActions
            }
        }
    }

    TAboutDialog {
        id: tAboutDialog
    }

    Settings {
        id: moduleSettings
        category: "Preference"
    }

    Connections {
        id: tAppDelegateConnections
        target: tAppDelegate
        function onDeviceProfileUpdated() {
            _top.onDeviceProfileUpdated()
        }
    }

    Item {
        id: blockingElement
        objectName: "blockingElement"
        anchors.fill: parent
        z: 500
        visible: false

        MouseArea {
            id: blockingElementMouseArea
            anchors.fill: parent
            hoverEnabled: true
            onEntered: {}
            onClicked: {}
        }
    }

    onTeffectChanged: {
        dlog("_top::onTeffectChanged()")
        if (!teffect)
            return
        teffect.inputChanged.connect(function() { _top.teffect.procPreview(true) })
        teffect.outputChanged.connect(function(image) { _top.onProcOutputDone(image) })
        teffect.procDone.connect(function(reqTag, isSuccess, msg) { _top.onProcDone(reqTag, isSuccess, msg) })
        teffect.isProcPresetActive = Qt.binding(function() { return !_top.editingPanelActive })
        // The shell's quit asks the effect to finish; once it has, the program ends.
        teffect.readyToQuit.connect(function() {
            console.log("TEModuleBase readyToQuit received - will call Qt.quit()")
            Qt.quit()
        })
    }

    onInputChanged: {
        dlog("_top::onInputChanged()")
        if (!teffect)
            return
        var size = TUtils.tsmatSize(input)
        if (size.width !== 0 && size.height !== 0) {
            teffect.clearProcQueue()
            teffect.input = input
            imagePreview.drawImage(size)
            teffect.clearUndoHistory()
            teffect.setUndoPoint()
            if (tAppDelegate.editorMode === ZnAppDelegate.PhotoshopPlugin) {
                applyLastAppliedPreset()
                console.log("TEModuleBase::onInputChanged(): applyLastAppliedPreset() in plugin mode;")
            } else {
                dlog("TEModuleBase::onInputChanged(): tPanPresets.reset(); in standalone mode")
                tPanPresets.reset()
            }
        } else {
            teffect.input = TUtils.tsmatEmpty()
            reloadViewMode()
        }
    }

    onEditingPanelActiveChanged: {
        if (editingPanelActive)
            return
        dlog("_top::onEditingPanelActiveChanged(): We are displaying the preset panel")
        if (pendingReset) {
            tPanPresets.reset()
            pendingReset = false
        }
    }

    Component.onCompleted: {
        if (teffect)
            teffect.blockingBusy.connect(blocking)
    }

    function onProcOutputDone(output) {
        dlog("_top::onProcOutputDone()")
        if (tMainActions.actionWillExitModule() || _bPSLastFilterCalled) {
            tMainActions.applyOutputArrived()
            _top.output = output
            finished(true)
        }
    }

    // A save's render goes on to its export; one that failed ends the save
    // as a failed export does. Previews and thumbnails carry tags of their own.
    function onProcDone(reqTag, isSuccess, msg) {
        if (!tMainActions.renderEnded(reqTag, isSuccess) || isSuccess)
            return
        onExportDone(reqTag, false, msg || qsTr("The image could not be rendered at full size."))
    }

    // The catalogue host's save back: the result over the handed-over file,
    // in that file's own format, saved as any save is; the program ends once
    // it is written.
    function saveImageToLr(imageUrl) {
        console.log("saveImageToLr called - ", imageUrl)
        tMainActions.saveImage(imageUrl, {"FILE_URL": imageUrl})
    }

    function onExportDone(reqTag, isSuccess, msg) {
        dlog("imageExport::onProcDone()")
        console.log("imageExport, procDone, tag, result:", reqTag, isSuccess)
        tMainActions.exportDone(reqTag, isSuccess)
        if (!isSuccess) {
            console.log("Fail to save image. " + msg)
            tMainActions.exitAttemptEnded()
            tMessageDialog.cannotSaveFile(msg)
            return
        }
        if (tMainActions.actionWillExitApp() || tMessageDialog._exitAfterSave) {
            znMain.prepareToQuitApp()
        } else if (tMessageDialog._which === "imageChanged") {
            globalActions.actOpenNew.trigger()
            tMessageDialog._which = ""
        }
    }

    function applyLastAppliedPreset() {
        dlog("_top::applyLastAppliedPreset()")
        var pid = tPSImageData.getPresetIdFromPS()
        if (pid === "") {
            dlog("_top::applyLastAppliedPreset: called reset bc pid was ''")
            tPanPresets.reset()
            endSilentRunWithoutPreset()
            return
        }
        tMainActions.actShowEditing.checked = true
        tPanPresets.currentIndex = -1
        var preset = tDatabase.preset.getLastAppliedPreset()
        var error = teffect.setPreset(String(preset.params))
        if (error === "") {
            if (tAppDelegate.silentMode) {
                teffect.procOutput()
                _bPSLastFilterCalled = true
            } else {
                teffect.procPreview()
                teffect.setUndoPoint()
            }
        } else {
            console.log("setPreset:: " + error)
            endSilentRunWithoutPreset()
        }
        dlog("_top::applyLastAppliedPreset: pendingReset")
        pendingReset = true
    }

    // A silent host-filter run has no user to pick a preset: without one it
    // ends at once and tells the host that it failed.
    function endSilentRunWithoutPreset() {
        if (!tAppDelegate.silentMode)
            return
        console.log("TEModuleBase::applyLastAppliedPreset(): silent run without an applicable preset")
        tAppDelegate.errorCode = ZnAppDelegate.ERR_UNKNOWN
        znMain.prepareToQuitApp()
    }

    function handleKeyPressedEvent(keyEvent) {
        dlog("TEModuleBase, handleKeyPressedEvent")
        if (!keyEvent || keyEvent.key === undefined)
            return
        var key = keyEvent.key
        var mods = keyEvent.modifiers
        var presetShown = tMainActions.actShowPreset.checked
        if (key === Qt.Key_Space) {
            imagePreview.setShowAfter(false)
        } else if (key === Qt.Key_Equal && (mods & Qt.ControlModifier)) {
            imagePreview.zoomIn()
        } else if (key === Qt.Key_P) {
            if (presetShown)
                tMainActions.actShowEditing.checked = true
            else
                tMainActions.actShowPreset.checked = true
        } else if (key === Qt.Key_Down) {
            if (presetShown)
                tPanPresets.downKeyPressed()
        } else if (key === Qt.Key_Up) {
            if (presetShown)
                tPanPresets.upKeyPressed()
        } else if (key === Qt.Key_Escape) {
            if (presetShown) {
                tPanPresets.escapeKeyPressed()
                keyEvent.accepted = true
            }
        } else if (key === Qt.Key_Z && (mods & Qt.ControlModifier) && (mods & Qt.ShiftModifier)) {
            tMainActions.actRedo.trigger()
        } else if (key === Qt.Key_Z && (mods & Qt.ControlModifier)) {
            tMainActions.actUndo.trigger()
        }
    }

    function handleKeyReleasedEvent(keyEvent) {
        dlog("TEModuleBase, handleKeyReleasedEvent")
        if (keyEvent && keyEvent.key === Qt.Key_Space)
            imagePreview.setShowAfter(true)
    }

    function blocking(percent, message) {
        dlog("_top::blocking() " + percent + " " + message)
        blockingElement.visible = true
        busyIndicatorSpinningWheel.running = true
        busyIndicatorMessage.text = "Painting..."
        busyIndicatorMessage.visible = true
        if (percent >= 100) {
            blockingElement.visible = false
            busyIndicatorSpinningWheel.running = false
            busyIndicatorMessage.visible = false
            busyIndicatorMessage.text = ""
        }
    }

    function presetPanelVisible() {
        dlog("_top::presetPanelVisible() " + tMainActions.actShowPreset.checked)
        return tMainActions.actShowPreset.checked
    }

    function expandBlendModePanel() {
        dlog("_top::expandBlendModePanel()")
        if (typeof blendModePanel !== "undefined" && blendModePanel)
            blendModePanel.state = "expanded"
    }

    function expandGallery() {
        dlog("_top::onExpandGalleryButtonClicked()")
        if (2 * rightPan.width > rightPan.maxWidth)
            rightPan.width = rightPan.minWidth
        else
            rightPan.width = 2 * rightPan.width
    }

    function reloadViewMode() {
        var mode = imagePreview.state
        imagePreview.state = ""
        imagePreview.state = mode
    }

    function onDeviceProfileUpdated() {
        dlog("_top::onDeviceProfileUpdated()")
        var mode = imagePreview.state
        imagePreview.state = ""
        if (typeof maskingCollapsiblePanel !== "undefined" && maskingCollapsiblePanel) {
            maskingCollapsiblePanel.unloadThumbnail()
            maskingCollapsiblePanel.reloadThumbnail()
        }
        imagePreview.state = mode
    }

    function dlog(msg) {
        if (debug)
            console.log("<$><$><$><$><$>TEModuleBase::" + msg)
    }
}
