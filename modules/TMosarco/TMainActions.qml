import QtQuick 2.5
import QtQuick.Controls 1.4
import TBase 1.0

// The node editor's action set: Open Image as a new project besides the
// shared actions. Every image it opens goes to the front of the recent
// list both editors show. Open Image and a recent file, over a tree changed
// since it was opened or saved, ask first; the answer goes on through the
// top-level actions, which open into this editor while it is loaded.
TMainActionsBase {
    id: top

    property alias actNewProject: aNewProject

    // A recent file. True when the image was taken; taken while a save
    // runs, it waits for the save, and over a changed tree it asks (false
    // then).
    function newProject(imageUrl) {
        if (globalActions.waitsForSave(function () { top.newProject(imageUrl) }))
            return false
        if (hasUnsavedChange()) {
            tMessageDialog.dragDropImageChanged(imageUrl)
            return false
        }
        return takeImage(imageUrl)
    }

    // True when the open of the image started, false when it names no local
    // file. Once the server has read it, the tree is emptied and the image
    // goes to the front of the recent list; a cancelled or failed open (told
    // by the server) leaves tree, photo and list.
    function takeImage(imageUrl) {
        console.log("open image: " + imageUrl)
        if (!TUtils.fileExists(TUtils.urlToLocalFilePath(imageUrl)))
            return false
        procServer.openEmptied(imageUrl)
        return true
    }

    // The photo open on the top-level screen, handed over as pixels, as the
    // source of an emptied tree; false when it holds none.
    function takePhoto(photo) {
        if (!(TUtils.tsmatSize(photo).width > 0))
            return false
        procServer.tnodeModel.clear()
        procServer.takeSource(photo)
        markOpened()
        return true
    }

    function showOpenDialog() {
        top.openFileDialog(qsTr("Open an Image"), true, ["Image files (*.jpg *.png *.tif)"], top.settings.openPath,
                           false)
    }

    root: procServer ? procServer.tnodeModel.rootNode : null
    preference: TMainPreferrence {}
    fileDialogLogName: "TFileDialog"
    acceptOpen: function (fileUrl) { top.takeImage(fileUrl) }

    Connections {
        target: top.procServer

        function onOpenedEmptied(url) {
            top.recentFilesModel.push(url)
            top.markOpened()
        }
    }

    Action {
        id: aNewProject
        text: "&Open Image..."
        shortcut: top.holdsShortcuts ? qsTr("Ctrl+O") : ""
        iconSource: "qrc:/TControls/icons/center-white.png"
        onTriggered: {
            if (globalActions.waitsForSave(function () { aNewProject.trigger() }))
                return
            if (top.hasUnsavedChange())
                tMessageDialog.imageChanged()
            else
                top.showOpenDialog()
        }
    }
}
