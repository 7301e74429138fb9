import QtQuick 2.5
import TControls 1.0

// A slider over one parameter of a flare layer (with its teffect) or a flare
// node (without), under the sliders' one write rule.
TParamSlider {
    property var tnode: null
    property var teffect: null

    target: tnode
    effect: teffect
}
