import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.2
import Qt.labs.settings 1.0
import QtQml.Models 2.2
import TBase 1.0
import TControls 1.0
import TEImageIO 1.0
import TEApplyHistory 1.0
import ZnAppDelegate 1.0
import "qrc:/TBase/QvConfigure.js" as TC
import "qrc:/TBase/Jsutils.js" as JS

// The top-level module of every run: the import feeds the apply history, whose
// current image is this module's output (the input of every loaded effect
// module) and the export's input. Opening a file starts a new history.
Item {
    id: top

    property var output
    property alias mainActions: tMainActions
    property alias mainMenu: tMainMenu

    signal loadModule(url moduleUrl)

    function pushImage(image, text) {
        imagehistory.push(image, text)
    }

    TImageImport {
        id: imageimport
        // Every open that succeeds starts a new history, also one of the file
        // read last, whose image comes back unchanged.
        onProcDone: {
            if (!isSuccess)
                return
            imagehistory.clear()
            imagehistory.push(imageimport.output, TUtils.urlToFileName(imageimport.srcUrl))
            tMainActions.historyStarted()
        }
        onReadyToQuit: {
            console.log("TImageImport onReadyToQuit")
            Qt.quit()
        }
    }

    // The image of the image-editing host, in its filter mode only.
    Connections {
        target: tAppDelegate.editorMode === ZnAppDelegate.PhotoshopPlugin ? tPSImageData : null

        function onPsImageLoaded(inImage) {
            imagehistory.push(inImage, "Photoshop Image")
        }
    }

    TApplyHistory {
        id: imagehistory
        previewerUid: imagePreview.outputViewerUid
        onOutputChanged: {
            imagehistory.procPreview()
            top.output = imagehistory.output
        }
        onEntriesLost: tMessageDialog.historyStepsLost(texts, places)
        onCacheUnwritable: tMessageDialog.historyCacheUnwritable(diskFull)
        onReadyToQuit: {
            console.log("TApplyHistory onReadyToQuit")
            Qt.quit()
        }
    }

    TImageExport {
        id: imageexport
        objectName: "imageExport"
        input: imagehistory.output
        onReadyToQuit: {
            console.log("TImageExport onReadyToQuit")
            Qt.quit()
        }
    }

    TMainActions {
        id: tMainActions
        imImport: imageimport
        imHistory: imagehistory
        imExport: imageexport
        imPreview: imagePreview
    }

    TMainMenu {
        id: tMainMenu
        actions: tMainActions
    }

    SplitView {
        id: mainWindow
        anchors.fill: parent
        orientation: Qt.Horizontal

        Item {
            id: leftPanel
            Layout.fillWidth: true
            Layout.fillHeight: true

            TMainToolBar {
                id: mainToolBar
                objectName: "mainToolBar"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                actions: tMainActions
                imageText: imagehistory.outputText
            }

            TProgressBar {
                id: progressBar
                objectName: "progressBar"
                z: 10
                height: 4
                anchors.top: mainToolBar.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                inProgress: imagehistory.isBusy
            }

            TEImageView {
                id: imagePreview
                anchors.top: progressBar.bottom
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                color: TC.colorImageBG
                // Fitted to the view itself, below the tool bar and the busy
                // strip, as the modules' previews are.
                fitZoom: computeFitZoom(imagehistory.output, width, height)
            }
        }

        TPanEditing {
            id: rightPanel
            objectName: "rightPanel"
            Layout.minimumWidth: TC.widthRightPan
            Layout.maximumWidth: TC.widthRightPan
            Layout.fillHeight: true
            actions: tMainActions
            loadModuleUrl: top.loadModule
        }
    }
}
