import QtQuick 2.5
import TControls 1.0

// The slider of a layer's parameter (a node of an effect's tree): writes go
// into the layer and ask the effect for a preview; the end of a gesture is
// one undo step of the effect. Without a node it shows 0 and writes nothing.
TParamSlider {
    property var tnode: null
    property var teffect: null

    target: tnode
    effect: teffect
    emptyValue: 0
    undoOwner: teffect
}
