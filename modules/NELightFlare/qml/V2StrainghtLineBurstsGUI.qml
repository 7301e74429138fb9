import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0

// The straight-line bursts' panel: the common controls, the rays and their
// layout seeds, the ray width, the stored fall-off pair and the dark centre.
TENodeGUIStd {
    id: _top

    title: "Striaght Line Bursts"

    LightFlareToThePxlEleNodeCommonGUI {
        id: common
        tnode: _top.tnode; teffect: _top.teffect; previewOverlayLoader: _top.previewOverlayLoader
        scaleidalias.defaultValue: 2.0
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "spikeNum"
        text: "Ray Num"; minimumValue: 6; maximumValue: 16; defaultValue: 14; stepSize: 2
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "subrayNumPerPrimaryAxis"
        text: "Subray Num"; minimumValue: 1; maximumValue: 10; defaultValue: 2; stepSize: 1
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "spikeLengthPatternIndex"
        text: "Pattern"; minimumValue: 1; maximumValue: 7; defaultValue: 1; stepSize: 1
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "srandSeedForOrientation"
        text: "Ray Orientation Rand"; minimumValue: 1; maximumValue: 20; defaultValue: 1; stepSize: 1
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "srandSeedForScale"
        text: "Ray Length Rand"; minimumValue: 1; maximumValue: 20; defaultValue: 1; stepSize: 1
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "rayWidth"
        text: "Ray Width"; minimumValue: 0; maximumValue: 10; defaultValue: 3
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "kl_lastSegment"
        text: "Falloff Linear"; minimumValue: 0.01; maximumValue: 10; defaultValue: 4.5
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "kq_lastSegment"
        text: "Falloff Quad"; minimumValue: 0; maximumValue: 175; defaultValue: 75
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "fading_r_relative01"
        text: "Fading Radius"; minimumValue: 0; maximumValue: 1; defaultValue: 0.2
    }
}
