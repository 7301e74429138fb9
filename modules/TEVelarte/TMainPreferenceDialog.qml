import QtQuick 2.5
import QtQuick.Controls 1.4
import TComponents 1.0

// The painterly module's Preferences dialog: the frame's four keys and the
// painting progress, which only high-resolution processing shows.
TEModulePreferenceDialog {
    id: _dialog

    onWritingModuleOptions: mainSettings.showPainting = showPaintingBox.checked

    processingOptions: [
        CheckBox {
            id: showPaintingBox
            objectName: "showPaintingBox"
            text: qsTr("Show Painting Progress")
            style: _dialog.labelStyle
            enabled: _dialog.highResolutionBox.checked
            opacity: enabled ? 1 : 0.4
            checked: mainSettings.showPainting
        }
    ]
}
