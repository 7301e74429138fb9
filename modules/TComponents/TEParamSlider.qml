import QtQuick 2.5
import TControls 1.0

// A slider bound to the effect parameter named by key: it shows the effect's
// value, resets to the effect's default unless the panel gives another,
// writes every change the user makes and asks for a preview, and marks an
// undo step when the gesture ends. The effect is the module entry's teffect,
// found by name. Most sliders run from 0 to 1; panels set -1 where one runs
// from -1.
PmSlider {
    property string key: ""

    minimumValue: 0
    value: teffect ? teffect[key] : 0
    defaultValue: teffect ? teffect.defaultValue(key) : 0

    onUpdateValue: {
        teffect[key] = value
        teffect.procPreview()
    }
    onUndoPoint: teffect.setUndoPoint()
}
