import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtQuick.Dialogs 1.2
import TBase 1.0
import TControls 1.0

// The light-through-mask panel: the mask picture, the relation with its
// position controls, the scattering method and its decay, the first
// generation's common controls (their own placement hidden for this node)
// and the glow's fall-off.
TNodeGUIStd {
    id: _top

    title: "Light Through Mask"

    FlareImageFileControls {
        objectName: "imageFile"
        tnode: _top.tnode
    }
    FlareAttachmentControls {
        objectName: "attachment"
        tnode: _top.tnode; previewOverlayLoader: _top.previewOverlayLoader
    }
    FlareParamComboBox {
        id: methodcomboboxid
        tnode: _top.tnode; key: "methodIndex"
        model: ["Regular Effect", "More Continuous Effect"]
        boxWidth: 200
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "decay"
        text: "decay"; minimumValue: 0; maximumValue: 1; defaultValue: 0.95
    }
    LightFlareEleNodeCommonGUI {
        objectName: "common"
        tnode: _top.tnode; previewOverlayLoader: _top.previewOverlayLoader
        scaleidalias.maximumValue: 3
        scaleidalias.defaultValue: 2
        brightnessidalias.maximumValue: 3
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "kl_lastSegment"
        text: "Falloff Linear"; minimumValue: 0.2; maximumValue: 10; defaultValue: 2
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "kq_lastSegment"
        text: "Falloff Quad"; minimumValue: 2; maximumValue: 175; defaultValue: 10
    }
}
