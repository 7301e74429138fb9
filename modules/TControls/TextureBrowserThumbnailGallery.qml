import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/TBase/Jsutils.js" as JS
import "qrc:/TBase/QvConfigure.js" as TC
import "TextureFiles.js" as Files

// The framed, scrolling grid of a group's thumbnails; the texture named by
// currentTexture carries the highlight. Only a click selects.
Rectangle {
    id: _gallery

    property string textureCategoryGroupUID: ""
    property string currentCategory
    property string currentTexture
    property var textures
    property alias currentIndex: textureGalleryGrid.currentIndex

    signal textureSelected(string guid)

    Layout.preferredWidth: parent ? parent.width : 0
    Layout.preferredHeight: 240
    Layout.alignment: Qt.AlignHCenter
    radius: 3
    color: "#494b4b"

    // The group's records as a list model; nothing while a category is
    // chosen or when the store refuses.
    function getTextures() {
        if (currentCategory !== "")
            return undefined
        try {
            return JS.toQMLModel(tDatabase.resource.getTexturesForCategoryGroup(textureCategoryGroupUID), _gallery)
        } catch (error) {
            console.log(error.message || error)
            return undefined
        }
    }

    function reloadTextures() {
        var old = textures
        textures = getTextures()
        if (old)
            old.destroy()
    }

    onTextureCategoryGroupUIDChanged: reloadTextures()
    onCurrentCategoryChanged: reloadTextures()
    Component.onCompleted: reloadTextures()

    function getThumbnailIndex(textureGuid) {
        if (!textureGuid) {
            console.log("TextureBrowser::ThumbnailGallery::getThumbnailIndex(textureGuid): textureGuid is undefined.")
            return 0
        }
        for (var i = 0; i < textures.count; ++i) {
            if (textures.get(i).image.guid === textureGuid)
                return i
        }
        console.log("TextureBrowser::ThumbnailGallery::getThumbnailIndex(textureGuid): no texture for guid: " + textureGuid)
        return 0
    }

    Connections {
        target: typeof tImportBrush !== "undefined" ? tImportBrush : null
        ignoreUnknownSignals: true
        function onTexturesChanged() {
            _gallery.reloadTextures()
        }
    }

    ScrollView {
        anchors.fill: parent
        anchors.leftMargin: 1
        style: TScrollViewStyle {}

        GridView {
            id: textureGalleryGrid
            objectName: "textureGalleryGrid"

            readonly property string zmrcPath: Files.resourceFolderUrl()

            width: parent ? parent.width : 0
            clip: true
            cellWidth: 87
            cellHeight: 87
            model: _gallery.textures
            focus: true
            z: 1
            currentIndex: _gallery.textures ? _gallery.getThumbnailIndex(_gallery.currentTexture) : 0
            highlight: Rectangle {
                color: TC.colorSliderAccent
            }

            delegate: TextureBrowserThumbnailDelegate {
                textureGuid: image.guid
                textureExtension: extension
                textureName: name
                zmrcPath: textureGalleryGrid.zmrcPath
                onThumbnailClicked: _gallery.textureSelected(textureGuid)
            }
        }
    }
}
