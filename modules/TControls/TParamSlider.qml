import QtQuick 2.5
import "ParamWrites.js" as ParamWrites

// A slider over one key of a target, under the one write rule of every
// parameter slider: it shows the target's value (emptyValue without a
// target) and writes only what the user gives through updateValue (a drag,
// a typed number, a label click or the Reset); a value that comes in from
// the target, after an undo or a preset, is never written back. A panel row
// ({text, key, mark, min, max, step}) gives text, key, reset mark and range;
// without one the reset mark is the target's declared default (0 when it
// declares none) unless the panel gives another.
// With an effect every write asks it for a preview (a node renders on its
// own parameter write); the end of a gesture is one undo step of undoOwner.
PmSlider {
    property var target: null
    property var effect: null
    property var undoOwner: ParamWrites.undoOwner(target, effect)
    property var row: null
    property string key: row ? row.key : ""
    // What the slider shows without a target: the reset mark unless a
    // panel says otherwise.
    property real emptyValue: defaultValue
    // True: a value outside the range (a Reset mark) is written as the
    // range's nearer end.
    property bool writesInRange: false

    // Just before a user's value is written into the target.
    signal writing(real value)

    objectName: key
    text: row ? row.text : ""
    minimumValue: row ? row.min : -1
    maximumValue: row ? row.max : 1
    stepSize: row && row.step !== undefined ? row.step : 0.01
    defaultValue: row ? row.mark : declaredDefault(target, key)
    value: target ? target[key] : emptyValue

    function declaredDefault(target, key) {
        var declared = target && typeof target.defaultValue === "function" ? target.defaultValue(key) : undefined
        return declared !== undefined ? declared : 0
    }

    onUpdateValue: {
        if (!target)
            return
        var written = writesInRange ? Math.min(Math.max(value, minimumValue), maximumValue) : value
        writing(written)
        ParamWrites.write(target, effect, key, written)
    }
    onUndoPoint: if (undoOwner) undoOwner.setUndoPoint()
}
