import QtQuick 2.5
import QtQml 2.15
import QtQuick.Controls 1.4
import QtQuick.Window 2.2
import QtQuick.Dialogs 1.2
import Qt.labs.settings 1.0
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import TEImageIO 1.0
import TEVelarte 1.0
import TEApplyHistory 1.0
import TLightFlare 1.0
import TMosarco 1.0
import ZnAppDelegate 1.0
import "qrc:/TBase/QvConfigure.js" as TC

ApplicationWindow {
    id: znMain

    readonly property string topLevelModuleUrl: "qrc:/TEApplyHistory/TModuleEntry.qml"
    readonly property string painterlyModuleUrl: "qrc:/TEVelarte/TModuleEntry.qml"

    property real fontSizeStd: Math.round(fontScale * 11)
    property string fileName: ""
    property alias mainKeyHandler: _keyHandler
    property var globalActions
    property var tDatabase
    property var tLogin
    property var tImportBrush
    property var tViewWelcomeToCommunity
    // Test-only: while true the start stays at the splash (the preset store is
    // taken over once it turns false), so that a test sees the splash however
    // fast the start is. Nothing but a test root sets it.
    property bool holdSplash: false

    width: 1024
    height: 572
    minimumWidth: 705
    minimumHeight: 335
    color: TC.colorPanel
    visible: true

    function currentEffect() {
        return moduleLoader.item ? moduleLoader.item.teffect : null
    }

    // With an effect the module quits once the effect is ready to; without
    // one the application quits here.
    function prepareToQuitApp() {
        var effect = currentEffect()
        if (effect) {
            effect.prepareToQuit()
            return
        }
        console.log("Qt.quit called directly ____________")
        Qt.quit()
    }

    function loadEffectModule(moduleUrl) {
        tDatabase.setModuleUid(moduleUrl)
        moduleLoader.setSource(moduleUrl, {"input": topLevelLoader.item.output})
    }

    // The preset store is loaded: the splash goes, the store's objects become
    // the window's, and the top-level module follows once the server is ready.
    function takeDatabase() {
        splashLoader.source = ""
        var item = databaseLoader.item
        znMain.tDatabase = item.tDatabase
        znMain.tLogin = item.tLogin
        znMain.tImportBrush = item.tImportBrush
        znMain.tViewWelcomeToCommunity = item.tViewWelcomeToCommunity
        var store = item.tDatabase.local
        if (store.damagedStoreKeptAs !== "" && !tAppDelegate.silentMode)
            tMessageDialog.storeReplaced(store.damagedStoreKeptAs, store.salvagedPresets)
        if (tNodeProcServer.isReady)
            loadTopLevelModule()
    }

    function databaseTaken() {
        return databaseLoader.status === Loader.Ready && !holdSplash
    }

    onHoldSplashChanged: {
        if (databaseTaken())
            takeDatabase()
    }

    function loadTopLevelModule() {
        topLevelLoader.source = topLevelModuleUrl
        TUtils.processEvents()
    }

    // A frame module's preview tool bar keeps the title in step with the
    // file and its zoom; without one (the chooser, the editors) the title
    // names the opened file, and does so again once the module is left.
    Binding {
        target: znMain
        property: "title"
        when: !(moduleLoader.item && moduleLoader.item.actions)
        value: tAppDelegate.getAppName() + " V" + tAppDelegate.getAppVersion()
               + (znMain.fileName === "" ? "" : " - " + znMain.fileName)
        restoreMode: Binding.RestoreNone
    }

    onClosing: {
        console.log("Main.qml onClosing - ")
        close.accepted = false
        if (globalActions)
            globalActions.actExit.trigger()
    }

    Component.onCompleted: {
        TUtils.processEvents()
        console.debug(TUtils.systemUid)
    }

    TImpServer {
        id: tNodeProcServer

        Component.onCompleted: {
            console.log("ImpServer complete - start loading module")
            databaseLoader.source = "qrc:/TDataBaseEntry.qml"
            TUtils.processEvents()
            splashLoader.source = "qrc:/TSplash.qml"
        }

        onIsReadyChanged: {
            console.log("ImpServer Ready - start loading module")
            TUtils.processEvents()
            if (databaseTaken())
                loadTopLevelModule()
        }
    }

    TEStartupBase {
        id: tStartup
        z: 100
        visible: false
    }

    Loader {
        id: topLevelLoader
        anchors.fill: parent

        onLoaded: {
            globalActions = item.mainActions
            znMain.menuBar = item.mainMenu
            console.log("--- toplevel module loaded -", source)
            item.loadModule.connect(function (moduleUrl) {
                console.log("------ START loading module: ", moduleUrl)
                loadEffectModule(moduleUrl)
            })
            if (mainSettings.showStartupWindow)
                tStartup.visible = true

            switch (tAppDelegate.editorMode) {
            case ZnAppDelegate.Standalone:
                if (tAppDelegate.getAppName() !== "Zanther Velarte 2")
                    break
                if (mainSettings.useExampleImage)
                    globalActions.newProject(TUtils.stringToUrl(tAppDelegate.getAppResourceDirPath() + "images/example.jpg"))
                else
                    globalActions.actNewProject.trigger()
                loadEffectModule(painterlyModuleUrl)
                break
            case ZnAppDelegate.PhotoshopPlugin:
                if (!tPSImageData.loadPSImage())
                    console.log("Error: failed to load PS image data!")
                znMain.fileName = "PhotoshopPlugin"
                loadEffectModule(painterlyModuleUrl)
                break
            case ZnAppDelegate.ExternalEditor:
                var imageUrl = TUtils.stringToUrl(tAppDelegate.fileName)
                globalActions.newProject(imageUrl)
                znMain.fileName = TUtils.urlToFileName(imageUrl)
                loadEffectModule(painterlyModuleUrl)
                break
            }
        }
    }

    Loader {
        id: moduleLoader
        anchors.fill: parent

        function moduleExit(isApplied) {
            console.log("applied: ", isApplied)
            var output = item.output
            switch (tAppDelegate.editorMode) {
            case ZnAppDelegate.Standalone:
                if (tAppDelegate.getAppName() === "Filter Mosarco") {
                    if (isApplied)
                        topLevelLoader.item.pushImage(output, "applied")
                    source = ""
                    tDatabase.setModuleUid(topLevelModuleUrl)
                } else if (isApplied) {
                    topLevelLoader.item.pushImage(output, "applied")
                    globalActions.actSaveImage.trigger()
                } else {
                    globalActions.actExit.trigger()
                }
                break
            case ZnAppDelegate.PhotoshopPlugin:
                if (isApplied) {
                    tPSImageData.savePSImage(output)
                } else {
                    tAppDelegate.errorCode = ZnAppDelegate.ERR_USERCANCELLED
                    globalActions.quitApp()
                }
                break
            case ZnAppDelegate.ExternalEditor:
                if (isApplied)
                    item.saveImageToLr(tAppDelegate.fileName)
                else
                    globalActions.quitApp()
                break
            }
        }

        onLoaded: {
            tStartup.visible = false
            item.input = Qt.binding(function () { return topLevelLoader.item.output })
            znMain.menuBar = item.mainMenu
            item.finished.connect(moduleExit)
            console.log("------ DONE loading module: ", source)
        }

        onStatusChanged: {
            if (status === Loader.Null && topLevelLoader.item)
                znMain.menuBar = topLevelLoader.item.mainMenu
        }
    }

    Loader {
        id: databaseLoader
        anchors.fill: parent
        asynchronous: true

        onLoaded: {
            if (!holdSplash)
                takeDatabase()
        }
    }

    Loader {
        id: splashLoader
        anchors.centerIn: parent
    }

    Settings {
        id: mainSettings
        category: "appMain"

        property alias znMain_x: znMain.x
        property alias znMain_y: znMain.y
        property alias znMain_width: znMain.width
        property alias znMain_height: znMain.height
        property bool showStartupWindow: true
        property bool startWithPresetPanel: true
        property bool useExampleImage: true
        property bool showPainting: true
        property bool lowResolutionMode: false
        property url openPath: tAppDelegate.getUserPictureDirUrl()
        property url savePath: tAppDelegate.getUserPictureDirUrl()
        property int savedCategory: 3
        property bool showWelcomeCloud: true
    }

    // Shown from the moment a save is asked until it ends, on every screen,
    // and while a way out (exit, close, open) waits for a running save.
    Rectangle {
        z: 200
        anchors.centerIn: parent
        visible: !!globalActions && (globalActions.savingFileName !== "" || globalActions.wayOutHeld)
        width: savingTexts.width + 2 * savingTexts.margin
        height: savingTexts.height + 2 * savingTexts.margin
        color: TC.colorPanel
        border.color: TC.colorImageBorder
        radius: 4

        Column {
            id: savingTexts

            readonly property int margin: Math.round(fontSizeStd * 1.5)

            anchors.centerIn: parent
            spacing: Math.round(fontSizeStd / 2)

            Text {
                objectName: "savingNotice"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Saving the image...")
                color: TC.colorText
                font.pixelSize: Math.round(fontSizeStd * 1.5)
            }
            Text {
                objectName: "savingFileName"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, znMain.width * 0.6)
                visible: text !== ""
                text: globalActions ? globalActions.savingFileName : ""
                elide: Text.ElideMiddle
                color: TC.colorText
                font.pixelSize: fontSizeStd
            }
        }
    }

    // Shown while a photo opens, on every screen: its name, a strip that
    // moves while the open runs, and Cancel, which ends the open and keeps
    // the photo being edited.
    Rectangle {
        z: 200
        anchors.centerIn: parent
        visible: !!globalActions && globalActions.openingFileName !== ""
        width: openingTexts.width + 2 * openingTexts.margin
        height: openingTexts.height + 2 * openingTexts.margin
        color: TC.colorPanel
        border.color: TC.colorImageBorder
        radius: 4

        Column {
            id: openingTexts

            readonly property int margin: Math.round(fontSizeStd * 1.5)
            readonly property real stripRun: Math.round(fontSizeStd * 6)

            anchors.centerIn: parent
            spacing: Math.round(fontSizeStd / 2)

            Text {
                objectName: "openingNotice"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Opening")
                color: TC.colorText
                font.pixelSize: Math.round(fontSizeStd * 1.5)
            }
            Text {
                objectName: "openingFileName"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, znMain.width * 0.6)
                text: globalActions ? globalActions.openingFileName : ""
                elide: Text.ElideMiddle
                color: TC.colorText
                font.pixelSize: fontSizeStd
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.round(fontSizeStd * 8)
                height: Math.max(2, Math.round(fontSizeStd / 4))
                color: TC.colorImageBorder

                Rectangle {
                    width: parent.width / 4
                    height: parent.height
                    color: TC.colorText

                    SequentialAnimation on x {
                        running: openingTexts.visible
                        loops: Animation.Infinite
                        NumberAnimation { from: 0; to: openingTexts.stripRun; duration: 600 }
                        NumberAnimation { from: openingTexts.stripRun; to: 0; duration: 600 }
                    }
                }
            }
            Button {
                objectName: "openingCancel"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Cancel")
                onClicked: globalActions.cancelOpen()
            }
        }
    }

    Item {
        id: _keyHandler
        focus: true

        Keys.onPressed: {
            if (moduleLoader.item)
                moduleLoader.item.handleKeyPressedEvent(event)
        }
        Keys.onReleased: {
            if (moduleLoader.item)
                moduleLoader.item.handleKeyReleasedEvent(event)
        }
    }

    ZnDynamicObjectCreator {
        id: dynamicObjectCreator
        objectName: "dynamicDialogCreator_main_mainapp"
        parentWindow: znMain
    }

    TMessageDialog {
        id: tMessageDialog
        title: qsTr("May I have your attention, please?")

        // The top-level actions quit, asking about applied steps still unsaved.
        onNo: {
            if (_which === "exitWarning")
                globalActions.exitDeclined()
        }
    }

    // Host-filter result: listens only while the host started the program.
    Connections {
        target: tAppDelegate.editorMode === ZnAppDelegate.PhotoshopPlugin ? tPSImageData : null

        function onPsImageSaved(bSaved) {
            var effect = currentEffect()
            if (bSaved) {
                tDatabase.preset.storeLastAppliedPreset(TUtils.presetToString(effect.getPreset()))
                tPSImageData.savePresetIdToPS(tDatabase.preset.getLastAppliedPresetGuid())
                tAppDelegate.errorCode = ZnAppDelegate.ERR_NONE
            } else {
                tAppDelegate.errorCode = ZnAppDelegate.ERR_UNKNOWN
            }
            effect.prepareToQuit()
        }
    }

    // External-editor hand-over while running.
    Connections {
        target: tAppDelegate

        function onFileNameChanged(fileName) {
            console.log("tAppDelegage onFileNameChanged: ", fileName)
            if (tAppDelegate.editorMode !== ZnAppDelegate.ExternalEditor)
                return
            console.log("Lightroom case: tAppDelegage onFileNameChanged: ", fileName)
            globalActions.newProject(TUtils.stringToUrl(fileName))
            loadEffectModule(painterlyModuleUrl)
        }

        function onEditorModeChanged(mode) {
            if (mode !== ZnAppDelegate.Standalone)
                console.log("EditorMode changed to : ", mode)
        }
    }
}
