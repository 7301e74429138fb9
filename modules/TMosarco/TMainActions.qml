import QtQuick 2.5
import QtQuick.Controls 1.4
import TBase 1.0

// The node editor's action set: Open Image as a new project besides the
// shared actions. Every image it accepts goes to the front of the recent
// list both editors show.
TMainActionsBase {
    id: top

    property alias actNewProject: aNewProject

    // True when the image was taken: the tree emptied first, then the image
    // set as the server's source. Taken while a save runs, it waits for the
    // save (false then).
    function newProject(imageUrl) {
        if (globalActions.waitsForSave(function () { top.newProject(imageUrl) }))
            return false
        var size = TUtils.getUrlImageSize(imageUrl)
        console.log("open image: " + imageUrl, size.width, size.height)
        if (!(size.width > 0 && size.height > 0))
            return false
        procServer.tnodeModel.clear()
        procServer.imageList.imageUrl = imageUrl
        recentFilesModel.push(imageUrl)
        markOpened()
        return true
    }

    root: procServer ? procServer.tnodeModel.rootNode : null
    preference: TMainPreferrence {}
    fileDialogLogName: "TFileDialog"
    acceptOpen: function (fileUrl) { top.newProject(fileUrl) }

    Action {
        id: aNewProject
        text: "&Open Image..."
        shortcut: qsTr("Ctrl+O")
        iconSource: "qrc:/TControls/icons/center-white.png"
        onTriggered: {
            if (globalActions.waitsForSave(function () { aNewProject.trigger() }))
                return
            top.openFileDialog(qsTr("Open an Image"), true, ["Image files (*.jpg *.png *.tif)"],
                               top.settings.openPath, false)
        }
    }
}
