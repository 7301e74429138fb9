import QtQuick 2.5
import TComponents 1.0

// The lens texture's panel: the spread's without the closest element.
TENodeGUIStd {
    id: _top

    title: "Lens Texture Combo"

    LFScatterControls {
        tnode: _top.tnode; teffect: _top.teffect
        kindKey: "lenstexturecomboboxcurrentindex"
    }
}
