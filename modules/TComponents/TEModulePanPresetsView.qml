import QtQuick 2.5
import TBase 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// STAND-IN for the preset gallery, which arrives with the preset store: it
// offers the members the frame uses and holds no presets, so moving the
// selection does nothing. Replaced as a whole by the real gallery.
Rectangle {
    id: _gallery

    property TEffect teffect: null
    property var actions: null
    property var selectedPreset: null
    property int currentIndex: -1
    property bool presetEdited: false
    property int resetCount: 0
    // The drop-downs' current indices: category (0 "All", 1 "My Effects",
    // 2 "Favorite", from 3 on the module's categories) and community
    // (0 "Local", 1 "Community", 2 "Both").
    property int categoryIndex: 0
    property int communityIndex: 0
    property alias topToolbar: _topToolbar

    signal expandGalleryButtonClicked()
    signal goToPresetEditingPanel()

    color: TC.colorToolbarPanel

    // Where the sort, community, category and search controls sit.
    Item {
        id: _topToolbar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: TC.heightTopBar
    }

    onEnabledChanged: {
        if (!enabled)
            goToPresetEditingPanel()
    }

    function reset() {
        resetCount++
        currentIndex = -1
    }

    function setCurrentCategoryByIndex(index) {
        console.debug("TEModulePanPresetsView::setCurrentCategoryByIndex", index)
        categoryIndex = index
        mainSettings.savedCategory = index
    }

    function setCommunityDropDownToIndex(index) {
        console.log("boop")
        communityIndex = index
    }

    function clickExpandGalleryButton() {
        expandGalleryButtonClicked()
    }

    function upKeyPressed() {}

    function downKeyPressed() {}

    function escapeKeyPressed() {
        currentIndex = -1
        selectedPreset = null
        teffect.resetParams()
        teffect.procPreview()
        teffect.setUndoPoint()
    }
}
