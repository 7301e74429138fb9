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

    signal expandGalleryButtonClicked()
    signal goToPresetEditingPanel()

    color: TC.colorToolbarPanel

    onEnabledChanged: {
        if (!enabled)
            goToPresetEditingPanel()
    }

    function reset() {
        resetCount++
        currentIndex = -1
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
