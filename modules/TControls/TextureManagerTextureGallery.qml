import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.2
import TBase 1.0
import "qrc:/TBase/Jsutils.js" as JS
import "qrc:/TBase/DebugTools.js" as DBG
import "TextureFiles.js" as Files

// The texture manager's texture pane: the thumbnails of the selected
// category, deleting imported textures and importing picture files.
TextureManagerPane {
    id: _gallery

    property int currentCategoryIndex: -1
    property var currentCategory
    property var currentTextures: []
    readonly property bool importRunning: p.importRunning
    readonly property string zmrcPath: Files.resourceFolderUrl()

    heading: qsTr("Textures")
    list: GridView {
        id: textureGrid
        objectName: "textureGrid"
        cellWidth: 80
        cellHeight: 80
        model: _gallery.currentTextures
        delegate: textureCell
    }

    onCurrentCategoryIndexChanged: {
        if (currentCategoryIndex < 0 || !currentCategory)
            return
        DBG.prettyPrintObject(currentCategory, "MAH CATEGORY")
        try {
            currentTextures = loadTextures()
        } catch (error) {
            JS.errorDialog(error.message || error)
        }
    }

    QtObject {
        id: p
        property bool importRunning: false
    }

    function loadTextures() {
        return tDatabase.resource.getTexturesForCategory(currentCategory)
    }

    // The picture of a texture record's thumbnail file; "" when the store has none.
    function thumbnailUrl(texture) {
        try {
            var guid = texture.image.guid
            return TUtils.boundedImageUrl(zmrcPath + guid + tDatabase.resource.image.find(guid).getExtension("thumbnail").uid)
        } catch (error) {
            console.log("TextureManagerTextureGallery::thumbnailUrl(): " + (error.message || error))
            return ""
        }
    }

    function deleteTexture(guid) {
        try {
            tDatabase.resource.deleteTexture(guid)
            currentTextures = loadTextures()
        } catch (error) {
            console.log(error.message || error)
        }
    }

    function openImport() {
        if (currentCategory && !importRunning)
            importTextureDialog.open()
    }

    // Why a file was not imported, naming it.
    function failureLine(fileUrl, error) {
        return "Cannot import \"" + TUtils.urlToFileName(fileUrl) + "\": " + (error.reason || error.message || error) + "."
    }

    // Imports the files one by one into the current category, each one's
    // pictures written off the GUI thread: the progress dialog draws on
    // meanwhile, and its Cancel ends the file under way and the import.
    function importFiles(fileUrls) {
        copyingTextureDialog.totalFiles = String(fileUrls.length)
        copyingTextureDialog.filesCopied = "0"
        copyingTextureDialog.status = ""
        importTextureDialog.cancelPress = false
        copyingTextureDialog.open()
        p.importRunning = true
        console.log("begin sql debug output: ")
        importFrom(fileUrls, 0, [], [])
    }

    function importFrom(fileUrls, i, collected, failures) {
        if (i >= fileUrls.length || importTextureDialog.cancelPress)
            return importEnded(collected, failures)
        tDatabase.resource.startImportTexture(TUtils.urlToLocalFilePath(fileUrls[i]), currentCategory,
                                              function (text, error) {
            if (error === undefined) {
                collected.push(text + "\n\n")
            } else if (!error.cancelled) {
                console.log(error.message || error)
                failures.push(failureLine(fileUrls[i], error))
            }
            if (!importTextureDialog.cancelPress)
                copyingTextureDialog.filesCopied = String(i + 1)
            importFrom(fileUrls, i + 1, collected, failures)
        })
    }

    function importEnded(collected, failures) {
        p.importRunning = false
        collected.forEach(function (text) { console.log(text) })
        var status = "Successfully imported " + collected.length + " textures."
        if (failures.length > 0)
            status += "\nWith " + failures.length + " error" + (failures.length > 1 ? "s" : "") + ".\n" + failures.join("\n")
        copyingTextureDialog.status = status
        try {
            currentTextures = loadTextures()
        } catch (error) {
            console.log(error.message || error)
        }
    }

    function cancelImport() {
        importTextureDialog.cancelPress = true
        tDatabase.resource.cancelImport()
    }

    Component {
        id: textureCell
        Item {
            objectName: "textureCell" + index
            width: 80
            height: 80

            Image {
                id: previewImageThumb
                objectName: "previewImageThumb"
                anchors.centerIn: parent
                width: 75
                height: 75
                fillMode: Image.PreserveAspectFit
                clip: true
                asynchronous: true
                source: _gallery.thumbnailUrl(modelData)
                opacity: thumbArea.containsMouse ? 0.8 : 1
                onStatusChanged: {
                    if (status === Image.Error)
                        console.log("TextureManagerTextureGallery::previewImageThumb::onStatusChanged(): Error: texture "
                                    + "manager texture gallery thumbmail image " + source + "not found")
                }

                Rectangle {
                    objectName: "nameTag"
                    anchors.top: parent.top
                    width: parent.width
                    height: 20
                    color: "black"
                    visible: thumbArea.containsMouse
                    Text {
                        anchors.centerIn: parent
                        width: parent.width
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        color: "white"
                        text: modelData.name
                    }
                }
            }
            MouseArea {
                id: thumbArea
                anchors.fill: parent
                hoverEnabled: true
            }
            Image {
                id: deleteCorner
                objectName: "deleteCorner"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 40
                height: 40
                source: "qrc:///TControls/icons/corner-triangle.png"
                visible: modelData.userCreated == 1
                enabled: !_gallery.importRunning

                Image {
                    id: cornerTrash
                    anchors.right: parent.right
                    anchors.rightMargin: 5
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 5
                    width: 12
                    height: 16
                    source: "qrc:///TControls/icons/trash.png"
                }
                MouseArea {
                    id: cornerArea
                    objectName: "deleteCornerArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        deleteTextureDialog.textureGuid = modelData.guid
                        deleteTextureDialog.open()
                    }
                }

                states: State {
                    name: "hovered"
                    when: cornerArea.containsMouse
                    PropertyChanges { target: deleteCorner; width: 60; height: 60 }
                    PropertyChanges { target: cornerTrash; width: 20; height: 24 }
                }
                transitions: Transition {
                    NumberAnimation { properties: "width,height"; duration: 100 }
                }
            }
        }
    }

    Rectangle {
        objectName: "importBox"
        Layout.fillWidth: true
        Layout.fillHeight: true
        color: "#474a4a"
        radius: 3
        border.width: 1
        border.color: "black"

        TToolButton {
            id: importButton
            objectName: "importButton"
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            buttonWidth: 75
            text: qsTr("Import")
            enabled: !_gallery.importRunning
            onClicked: _gallery.openImport()
        }
    }

    FileDialog {
        id: importTextureDialog
        objectName: "importTextureDialog"
        property bool cancelPress: false
        selectMultiple: true
        folder: shortcuts.home
        onAccepted: _gallery.importFiles(fileUrls)
    }

    TextureManagerDeleteDialog {
        id: deleteTextureDialog
        objectName: "deleteTextureDialog"
        property string textureGuid
        text: "The texture you are trying to delete may be used by effects on your computer. "
              + "Deleting the texture will also delete those effects."
        onAccepted: _gallery.deleteTexture(textureGuid)
    }

    Dialog {
        id: copyingTextureDialog
        objectName: "copyingTextureDialog"
        property string totalFiles: "0"
        property string filesCopied: "0"
        property alias status: statusLine.text
        title: qsTr("Copying Textures...")
        width: 300
        // Room for two status lines; taller while it says why files were not
        // imported.
        height: 150 + Math.max(0, statusView.height - 2 * statusMetrics.height)
        standardButtons: status === "" ? StandardButton.Cancel : StandardButton.Ok
        onRejected: _gallery.cancelImport()

        Item {
            id: progressContent
            // As wide as the dialog's content area, inside its margins.
            width: parent ? parent.width : implicitWidth
            implicitWidth: 300
            implicitHeight: 100
            Text {
                id: copyingText
                x: 10
                text: qsTr("Copying textures...")
            }
            Row {
                anchors.top: copyingText.bottom
                anchors.topMargin: 10
                x: 10
                Text { objectName: "filesCopiedText"; text: copyingTextureDialog.filesCopied }
                Text { text: " / " + copyingTextureDialog.totalFiles }
            }
            Rectangle {
                id: progressBar
                objectName: "progressBar"
                x: 10
                y: 50
                height: 6
                color: "#49f"
                width: Math.max(0, progressContent.width * Number(copyingTextureDialog.filesCopied)
                                   / Math.max(1, Number(copyingTextureDialog.totalFiles)) - 20)
            }
            // Moves while a file is imported, as the notice of an open does.
            Rectangle {
                objectName: "importStrip"
                y: progressBar.y
                height: progressBar.height
                width: 30
                color: "#9cf"
                visible: _gallery.importRunning

                NumberAnimation on x {
                    running: _gallery.importRunning
                    loops: Animation.Infinite
                    from: 10
                    to: Math.max(10, progressContent.width - 40)
                    duration: 1200
                }
            }
            FontMetrics {
                id: statusMetrics
                font: statusLine.font
            }
            ScrollView {
                id: statusView
                objectName: "statusView"
                anchors.top: progressBar.bottom
                anchors.topMargin: 10
                x: 10
                width: progressContent.width - 20
                height: Math.min(statusLine.implicitHeight, 200)
                horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
                Text {
                    id: statusLine
                    objectName: "statusLine"
                    width: statusView.viewport.width
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
