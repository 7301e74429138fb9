import QtQuick 2.5

// The slider of an older-framework node's key: writes go into the node,
// which renders on its own parameter write; the end of a gesture is one undo
// step of the node. Most run from 0 to 1; without a node it shows 0. shown
// hides the slider through its own enabled state, so the widget's states
// never override the rule.
TParamSlider {
    property var tnode: null
    property bool shown: true

    target: tnode
    emptyValue: 0
    minimumValue: row ? row.min : 0
    maximumValue: row ? row.max : 1
    isEnabled: shown
}
