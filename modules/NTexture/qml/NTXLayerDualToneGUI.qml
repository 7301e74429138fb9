import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtQuick.Dialogs 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NTexture 1.0

// The split-tone layer's panel: highlight and shadow tints and their balance.
TENodeGUIStd {
    id: _top

    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "hlSat"; text: "Highlight Saturation"
        minimumValue: 0; maximumValue: 1; defaultValue: 0; backgroundImage: "icons/Slider-saturation.png"
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "hlHue"; text: "Highlight Hue"
        minimumValue: 0; maximumValue: 1; defaultValue: 0; backgroundImage: "icons/Slider-hue.png"
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "sdSat"; text: "Shadow Saturation"
        minimumValue: 0; maximumValue: 1; defaultValue: 0; backgroundImage: "icons/Slider-saturation.png"
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "sdHue"; text: "Shadow Hue"
        minimumValue: 0; maximumValue: 1; defaultValue: 0.5; backgroundImage: "icons/Slider-hue.png"
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "hsMidp"; text: "Balance"
        minimumValue: -1; maximumValue: 1; defaultValue: 0; backgroundImage: "icons/Slider-white to black.png"
    }
}
