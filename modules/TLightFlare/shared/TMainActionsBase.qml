import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.2
import Qt.labs.settings 1.0
import TBase 1.0
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC
import "qrc:/TBase/Jsutils.js" as JS
import "qrc:/TControls/ExportOptions.js" as ExportOptions

// The editors' action set: Save Image with per-format options, the project
// placeholders, Exit, Preference, and the open and save folders and recent
// files both editors share (settings "TMainAction.qml"). `root` is the node
// whose output is saved; `preference` the editor's preference loader;
// `fileDialogLogName` names the file dialog in the save log lines.
// acceptOpen(fileUrl) takes a file accepted in open mode without isProject.
// The editor's work is unsaved while root's tree differs from the one last
// opened or written by Save Image (the tree as the save started); the node
// that trialNode() names is only on trial (a hovered preview): it counts for
// neither and no save writes it. The save renders and writes on the image
// server while the window goes on; its end comes back from root with the
// token the save was given (a root destroyed first ends its saves as failed). saveRunning and saveEnded tell the
// top-level actions, which hold a way out taken meanwhile. Exit leaves
// through them; they ask first.
Item {
    id: top

    property var procServer: null
    property var root: null
    property var preference: null
    property string fileDialogLogName: "FileDialog"
    property var acceptOpen: function (fileUrl) {}
    property var trialNode: function () { return null }

    property alias actSaveImage: aSaveImage
    property alias actOpenProject: aOpenProject
    property alias actSaveProject: aSaveProject
    property alias actExit: aExit
    property alias actPreference: aPreference
    property var preferenceSettings: preference ? preference.settings : null
    property alias recentFilesModel: mrecentFilesModel
    property alias fileDialog: p.fdialg
    property alias settings: p.settings
    property alias saveJpegDialog: p.tSaveJPegDialog
    property alias saveTiffDialog: p.tSaveTiffDialog
    property alias savePngDialog: p.tSavePngDialog

    readonly property bool saveRunning: p.savesRunning > 0
    // The shortcuts shared with the top-level actions are these actions'
    // only while the top level takes them for the loaded editor's, never
    // both at once: two holders of one key would leave it to neither.
    readonly property bool holdsShortcuts: globalActions.loadedEditorActions === top
    // The file the newest running save writes, "" while none runs.
    readonly property string savingFileName: saveRunning ? TUtils.urlToFileName(p.savingUrl) : ""
    // The file the image server opens as the editor's source, "" while none.
    readonly property string openingFileName: procServer && procServer.openingFileName ? procServer.openingFileName : ""

    signal saveEnded(bool isSuccess)

    // The tree as presets hold it, without the source image and the node on trial.
    function treeText() {
        var preset = root.preset()
        delete preset.imageUrl
        var path = p.pathTo(root, trialNode())
        if (path.length > 0) {
            var parent = preset
            for (var i = 0; i < path.length - 1; ++i)
                parent = parent._children_[path[i]]
            parent._children_.splice(path[path.length - 1], 1)
        }
        return TUtils.presetToString(preset)
    }

    // Ends the server's open under way, the one openingFileName names.
    function cancelOpen() {
        procServer.cancelOpen()
    }

    // The tree as it is now counts as saved: a photo was opened.
    function markOpened() {
        savedState.mark(0, treeText())
    }

    function hasUnsavedChange() {
        return !!root && savedState.differs(0, treeText())
    }

    function openProject(projectUrl) {}
    function saveProject(projectUrl) {}

    // The export options map for the file's extension; empty for an unknown one.
    function exportOptions(imageUrl) {
        return ExportOptions.map(imageUrl, p.tSaveJPegDialog, p.tSaveTiffDialog, p.tSavePngDialog)
    }

    // Starts writing root's full-resolution result without the node on
    // trial, confirmed in the options (the dialogs' unless given); its end (saveEnded) shows a
    // failure with the writer's reason, and a save that a question asked for
    // goes on from there.
    function saveImage(imageUrl, options) {
        console.log("saveImage called - " + imageUrl)
        // A destination that cannot be written is refused before the render.
        var refusal = TUtils.saveRefusal(imageUrl)
        if (refusal !== "") {
            tMessageDialog.cannotSaveFile(refusal)
            globalActions.askedSaveDropped()
            return
        }
        p.savingUrl = imageUrl
        var exported = savedState.exportStarted(0, treeText())
        p.saves[top.root.saveOutputToFile(imageUrl, options || exportOptions(imageUrl), trialNode())] = exported
        p.savesRunning++
    }

    // The end of the save given that token.
    function saveFinished(token, isSuccess, failure) {
        var exported = p.saves[token]
        delete p.saves[token]
        p.savesRunning--
        savedState.exportEnded(exported, isSuccess)
        if (!isSuccess)
            tMessageDialog.cannotSaveFile(failure)
        saveEnded(isSuccess)
        if (isSuccess)
            globalActions.askedSaveSucceeded()
        else
            globalActions.askedSaveDropped()
    }

    function openFileDialog(title, selectExisting, filters, folder, isProject) {
        p.fdialg.title = title
        p.fdialg.selectExisting = selectExisting
        p.fdialg.nameFilters = filters
        if (folder.toString() !== "")
            p.fdialg.folder = folder
        p.fdialg.isProject = isProject
        p.fdialg.open()
    }

    Action {
        id: aSaveImage
        text: "&Save Image..."
        shortcut: top.holdsShortcuts ? qsTr("Ctrl+S") : ""
        iconSource: "qrc:/TControls/icons/center-white.png"
        onTriggered: top.openFileDialog(qsTr("Save Image"), false, ["Image files (*.jpg *.jpeg *.tif *.tiff *.png)"],
                                        p.settings.savePath, false)
    }
    Action {
        id: aOpenProject
        text: "Open Project..."
        iconSource: "qrc:/TControls/icons/center-white.png"
        onTriggered: top.openFileDialog(qsTr("Open project"), true, ["Project files (*.tfx)"], p.settings.openPath, true)
    }
    Action {
        id: aSaveProject
        text: "Save Project..."
        iconSource: "qrc:/TControls/icons/center-white.png"
        onTriggered: top.openFileDialog(qsTr("Save project"), false, ["Project files (*.tfx)"], p.settings.savePath,
                                        true)
    }
    Action {
        id: aExit
        text: "E&xit"
        shortcut: top.holdsShortcuts ? qsTr("Ctrl+Q") : ""
        iconSource: "qrc:/TControls/icons/center-white.png"
        onTriggered: globalActions.quitApp()
    }
    Action {
        id: aPreference
        text: "Preference..."
        shortcut: top.holdsShortcuts ? StandardKey.Preferences : ""
        iconSource: "qrc:/TControls/icons/center-white.png"
        onTriggered: top.preference.open()
    }
    // The preference loader in the item tree: its dialog belongs to the
    // window the actions are in and opens centred over it.
    Binding {
        target: top.preference
        property: "parent"
        value: top
    }

    ListModel {
        id: mrecentFilesModel

        // The stored list; a text that is no JSON array counts as empty.
        function storedList() {
            try {
                var list = JSON.parse(p.settings.recentFiles)
                return Array.isArray(list) ? list : []
            } catch (e) {
                console.warn("recentFiles is no valid list; it counts as empty: " + e)
                return []
            }
        }

        function push(fileUrl) {
            var list = storedList()
            if (fileUrl !== undefined) {
                var name = TUtils.urlToFileName(fileUrl)
                list.unshift({"name": name, "path": TUtils.urlToString(fileUrl)})
                for (var i = 1; i < list.length; ++i) {
                    if (list[i].name === name) {
                        list.splice(i, 1)
                        break
                    }
                }
                if (list.length > TC.maxRecentFiles)
                    list.splice(TC.maxRecentFiles, 1)
            }
            clear()
            for (var j = 0; j < list.length; ++j)
                append({"name": list[j].name, "path": list[j].path})
            if (fileUrl !== undefined)
                p.settings.recentFiles = JSON.stringify(list)
        }

        Component.onCompleted: push()
    }

    Component.onCompleted: {
        if (root)
            markOpened()
    }

    TSavedState {
        id: savedState
    }

    // Another holder of root may save it too: only our saves end here.
    Connections {
        target: top.root

        function onSaveEnded(token, isSuccess, failure) {
            if (p.saves.hasOwnProperty(token))
                top.saveFinished(token, isSuccess, failure)
        }
    }

    Item {
        id: p

        property url saveFileUrl
        property url savingUrl
        property int savesRunning: 0
        property var saves: ({}) // by the token of each running save: its saved-state token
        property alias fdialg: fdialg
        property alias settings: settings
        property alias tSaveJPegDialog: tSaveJPegDialog
        property alias tSaveTiffDialog: tSaveTiffDialog
        property alias tSavePngDialog: tSavePngDialog

        // The child indexes from node down to target; empty when target is none below it.
        function pathTo(node, target) {
            if (!node || !target)
                return []
            var children = node.childrenList
            for (var i = 0; i < children.length; ++i) {
                if (children[i] === target)
                    return [i]
                var below = pathTo(children[i], target)
                if (below.length > 0)
                    return [i].concat(below)
            }
            return []
        }

        FileDialog {
            id: fdialg
            objectName: "fdialg"
            property bool isProject: false
            onAccepted: {
                if (selectExisting) {
                    if (isProject)
                        top.openProject(fileUrl)
                    else
                        top.acceptOpen(fileUrl)
                    settings.openPath = folder
                } else if (isProject) {
                    top.saveProject(fileUrl)
                    settings.savePath = folder
                } else {
                    p.saveFileUrl = fileUrl
                    var ext = JS.getFileExt(fileUrl.toString())
                    console.log(top.fileDialogLogName + ", save file name:", fileUrl.toString(), ext)
                    console.log(top.fileDialogLogName + ", save file ext:", ext)
                    if (ext === "TIFF" || ext === "TIF")
                        tSaveTiffDialog.visible = true
                    else if (ext === "PNG")
                        tSavePngDialog.visible = true
                    else
                        tSaveJPegDialog.visible = true
                    settings.savePath = folder
                }
            }
            onRejected: {
                if (!selectExisting && !isProject)
                    globalActions.askedSaveDropped()
            }
        }

        TSaveJPEGDialog {
            id: tSaveJPegDialog
            objectName: "tSaveJPegDialog"
            onOkClicked: top.saveImage(p.saveFileUrl)
            onCancelClicked: globalActions.askedSaveDropped()
        }
        TSaveTiffDialog {
            id: tSaveTiffDialog
            objectName: "tSaveTiffDialog"
            onOkClicked: top.saveImage(p.saveFileUrl)
            onCancelClicked: globalActions.askedSaveDropped()
        }
        TSavePngDialog {
            id: tSavePngDialog
            objectName: "tSavePngDialog"
            onOkClicked: top.saveImage(p.saveFileUrl)
            onCancelClicked: globalActions.askedSaveDropped()
        }

        Settings {
            id: settings
            category: "TMainAction.qml"
            property url openPath
            property url savePath
            property string recentFiles: "[]"
        }
    }

    Connections {
        target: top.procServer
        ignoreUnknownSignals: true

        function onOpenFailed(message) {
            globalActions.reportOpenFailure(top.procServer.imageList.imageUrl, message)
        }
    }
}
