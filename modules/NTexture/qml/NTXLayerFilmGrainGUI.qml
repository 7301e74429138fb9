import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtQuick.Dialogs 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NTexture 1.0

// The film grain layer's panel; Size and Strength reset to 0, not to the
// layer's own defaults.
TENodeGUIStd {
    id: _top

    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "filmgrain_size"; text: "Size"
        minimumValue: 0; maximumValue: 8; defaultValue: 0
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "filmgrain_strength"; text: "Strength"
        minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "filmgrain_randomizer"; text: "Randomizer"
        minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
}
