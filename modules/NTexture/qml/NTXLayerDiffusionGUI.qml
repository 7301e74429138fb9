import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtQuick.Dialogs 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NTexture 1.0

// The diffusion layer's panel.
TENodeGUIStd {
    id: _top

    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "diffusion_strength"; text: "Strength"
        minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "diffusion_softness"; text: "Softness"
        minimumValue: 0; maximumValue: 1; defaultValue: 0.25
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "diffusion_blur"; text: "Blur"
        minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
}
