import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0

// The light-through-mask panel: the mask picture, the attachment, the
// sampling method and its decay, the common controls (which show the
// attachment again) and the glow's fall-off.
TENodeGUIStd {
    id: _top

    title: "Light Through Mask"

    LFImageFileControls {
        id: file
        objectName: "imageFile"
        tnode: _top.tnode; teffect: _top.teffect
    }
    LFAttachmentControls {
        id: attachment
        objectName: "attachment"
        tnode: _top.tnode; teffect: _top.teffect; previewOverlayLoader: _top.previewOverlayLoader
    }
    LFParamComboBox {
        id: methodcomboboxid
        tnode: _top.tnode; teffect: _top.teffect; key: "methodIndex"
        model: ["Regular Effect", "More Continuous Effect"]
        boxWidth: 200
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "decay"
        text: "decay"; minimumValue: 0; maximumValue: 1; defaultValue: 0.95
    }
    LightFlareToThePxlEleNodeCommonGUI {
        id: common
        objectName: "common"
        tnode: _top.tnode; teffect: _top.teffect; previewOverlayLoader: _top.previewOverlayLoader
        scaleidalias.defaultValue: 2
        scaleidalias.maximumValue: 3
        brightnessidalias.maximumValue: 3
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "kl_lastSegment"
        text: "Falloff Linear"; minimumValue: 0.2; maximumValue: 10; defaultValue: 2
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "kq_lastSegment"
        text: "Falloff Quad"; minimumValue: 2; maximumValue: 175; defaultValue: 10
    }
}
