import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0

// The chroma hoop's panel: the common controls reset to the hoop's own
// defaults, the inner circle, the arc and the density of the spikes.
TENodeGUIStd {
    id: _top

    title: "Chroma Hoop"

    LightFlareToThePxlEleNodeCommonGUI {
        id: common
        tnode: _top.tnode; teffect: _top.teffect; previewOverlayLoader: _top.previewOverlayLoader
        scaleidalias.defaultValue: 1.0
        brightnessidalias.defaultValue: 0.65
        saturationidalias.defaultValue: 0.25
        rainbowfrequencyidalias.defaultValue: 1.0
        softnessidalias.defaultValue: 0.14
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "circle_d1"
        text: "Inner Circle Diameter"; minimumValue: 0; maximumValue: 1; defaultValue: 0.8
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "fanHalfAngle"
        text: "Arc"; minimumValue: 0.2; maximumValue: 180; defaultValue: 135
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "singleSpikeAngle"
        text: "Density"; minimumValue: 0; maximumValue: 1; defaultValue: 0.95
    }
}
