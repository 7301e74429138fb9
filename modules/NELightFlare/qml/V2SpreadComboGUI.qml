import QtQuick 2.5
import TComponents 1.0

// The spread's panel.
TENodeGUIStd {
    id: _top

    title: "Spread Combo"

    LFScatterControls {
        tnode: _top.tnode; teffect: _top.teffect
        kindKey: "spreadcomboboxcurrentindex"
        closestElement: true
    }
}
