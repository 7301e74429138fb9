import QtQuick 2.5
import TControls 1.0

// A slider bound to the painterly parameter named by key: it shows the
// effect's value, resets to the effect's default, writes every change and
// asks for a preview, and marks an undo step on release. The effect is the
// entry's teffect, found by name. Most painterly sliders run from 0 to 1; the
// panels set -1 where a slider runs from -1.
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
