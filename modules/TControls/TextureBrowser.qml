import QtQuick 2.5
import QtQml 2.15
import QtQuick.Layouts 1.2

// Picks one texture of a texture category group: a tool bar (category chooser
// and texture manager button, both off unless switched on) over a grid of the
// group's thumbnails. value is the GUID of the chosen texture's image record.
ColumnLayout {
    id: _browser

    property string textureCategoryGroupUID
    property string value
    property bool canSelectCategoryToView: false
    property bool canOpenTextureManager: false
    // What a layer panel hands the browser along with its group: the preview's
    // overlay loader, the layer and its effect, whether hovering previews,
    // and the name of the user's own textures of the kind ("My Borders").
    property var overlayLoader: null
    property bool updateOnHover: false
    property var _tnode: null
    property var _teffect: null
    property string myTexturesName: ""

    // A pick: the GUID of the texture the user clicked, then its commit.
    signal updateValue(string value)
    signal undoPoint()

    Layout.preferredWidth: parent ? parent.width - 30 : 0
    Layout.preferredHeight: 270
    Layout.alignment: Qt.AlignHCenter
    spacing: 5
    clip: true

    // A click hands the texture out through value without removing the
    // user's binding of value: the pick holds value while the change handlers
    // run, then the binding is back and value follows the parameter again.
    Binding {
        id: pickedValue
        target: _browser
        property: "value"
        when: false
        restoreMode: Binding.RestoreBinding
    }

    function selectTexture(guid) {
        pickedValue.value = guid
        pickedValue.when = true
        pickedValue.when = false
        updateValue(guid)
        undoPoint()
    }

    TextureBrowserToolBar {
        id: toolbar
        objectName: "toolbar"
        Layout.fillWidth: true
        textureCategoryGroupUID: _browser.textureCategoryGroupUID
        canSelectCategoryToView: _browser.canSelectCategoryToView
        canOpenTextureManager: _browser.canOpenTextureManager
    }

    TextureBrowserThumbnailGallery {
        id: thumbnailGallery
        objectName: "thumbnailGallery"
        textureCategoryGroupUID: _browser.textureCategoryGroupUID
        currentCategory: _browser.canSelectCategoryToView ? toolbar.currentCategory : ""
        currentTexture: _browser.value
        onTextureSelected: _browser.selectTexture(guid)
    }
}
