import QtQuick 2.5
import TControls 1.0

// The "Lumora Type" switch of one panel: Light (0, false) or Dark (1, true)
// for the bool parameter named by key, reset to the effect's default.
PmToggleButtonStd {
    property string key: ""

    labelText: qsTr("Lumora Type")
    leftText: qsTr("Light")
    rightText: qsTr("Dark")
    sliderWidth: 125
    sliderHeight: 25
    value: teffect && teffect[key] ? 1 : 0
    defaultValue: teffect && teffect.defaultValue(key) ? 1 : 0

    onUpdateValue: {
        teffect[key] = value === 1
        teffect.procPreview()
    }
    onUndoPoint: teffect.setUndoPoint()
}
