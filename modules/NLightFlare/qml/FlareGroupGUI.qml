import QtQuick 2.5
import TControls 1.0

// The panel of both group nodes: the light source and the flare's overall
// scale and brightness. The 0.2 reset mark of "spriteScale" is not the
// value a group starts with (1.0).
TNodeGUIStd {
    id: _top

    FlareLocationPicker {
        tnode: _top.tnode; key: "center"
        text: "Location"
        overlayLoader: _top.previewOverlayLoader
    }
    FlareParamSlider {
        tnode: _top.tnode; key: "spriteScale"
        text: "spriteScale"; minimumValue: 0.01; maximumValue: 2; defaultValue: 0.2
    }
    FlareParamSlider {
        tnode: _top.tnode; key: "brightness"
        text: "brightness"; minimumValue: 0; maximumValue: 2; defaultValue: 1
    }
}
