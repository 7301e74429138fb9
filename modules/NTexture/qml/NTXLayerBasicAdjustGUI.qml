import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtQuick.Dialogs 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NTexture 1.0

// The Basic Adjustment layer's panel: tones above the separator, colours below.
TENodeGUIStd {
    id: _top

    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "midtone"; text: qsTr("Brightness")
        minimumValue: -1; maximumValue: 1
        backgroundImage: "icons/Slider-black to white.png"
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "shadow"; text: qsTr("Shadow")
        minimumValue: -1; maximumValue: 1
        backgroundImage: "icons/Slider-shadows.png"
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "highlight"; text: qsTr("Highlight")
        minimumValue: -1; maximumValue: 1
        backgroundImage: "icons/Slider-highlights.png"
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "details"; text: qsTr("Clarity")
        minimumValue: -1; maximumValue: 1
        backgroundImage: "icons/Slider-clarity.png"
    }
    PmSeparator {}
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "saturation"; text: qsTr("Saturation")
        minimumValue: -1; maximumValue: 1
        backgroundImage: "icons/Slider-saturation.png"
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "temperature"; text: qsTr("Temperature")
        minimumValue: -1; maximumValue: 1
        backgroundImage: "icons/Slider-temp.png"
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "tint"; text: qsTr("Tint")
        minimumValue: -1; maximumValue: 1
        backgroundImage: "icons/Slider-tint.png"
    }
}
