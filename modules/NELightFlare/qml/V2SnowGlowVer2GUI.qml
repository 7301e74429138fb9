import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0

// The snow glow's panel: the common controls, the rays and their layout
// seeds, and the halo's brightness.
TENodeGUIStd {
    id: _top

    title: "Snow Glow"

    LightFlareToThePxlEleNodeCommonGUI {
        id: common
        tnode: _top.tnode; teffect: _top.teffect; previewOverlayLoader: _top.previewOverlayLoader
        scaleidalias.defaultValue: 0.2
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
        tnode: _top.tnode; teffect: _top.teffect; key: "backgroundBrightness"
        text: "Background Brightness"; minimumValue: 0; maximumValue: 1; defaultValue: 0.3
    }
}
