import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0

// The chroma hoop: the spikes' inner circle, arc and density; the common
// controls reset to the hoop's own defaults.
TNodeGUIStd {
    id: _top

    title: "Chroma Hoop"

    LightFlareToThePxlEleNodeCommonGUI {
        objectName: "common"
        tnode: _top.tnode; previewOverlayLoader: _top.previewOverlayLoader
        scaleidalias.defaultValue: 1.0
        brightnessidalias.defaultValue: 0.65
        saturationidalias.defaultValue: 0.25
        rainbowfrequencyidalias.defaultValue: 1.0
        softnessidalias.defaultValue: 0.14
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "circle_d1"
        text: "Inner Circle Diameter"; minimumValue: 0; maximumValue: 1; defaultValue: 0.8
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "fanHalfAngle"
        text: "Arc"; minimumValue: 0.2; maximumValue: 180; defaultValue: 135
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "singleSpikeAngle"
        text: "Density"; minimumValue: 0; maximumValue: 1; defaultValue: 0.95
    }
}
