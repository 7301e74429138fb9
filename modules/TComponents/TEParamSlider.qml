import QtQuick 2.5
import TControls 1.0

// The slider of an effect's parameter: the effect is the module entry's
// teffect, found by name. Every write asks for a preview; the end of a
// gesture is one undo step of the effect; without one it shows 0. Most
// sliders run from 0 to 1; panels set -1 where one runs from -1.
TParamSlider {
    target: teffect
    effect: teffect
    emptyValue: 0
    minimumValue: row ? row.min : 0
}
