import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0

// The image layer's panel: the picture, the attachment, size and turn, the
// colour cast and the softness.
TENodeGUIStd {
    id: _top

    title: "Load Texture"

    LFImageFileControls {
        id: file
        objectName: "imageFile"
        tnode: _top.tnode; teffect: _top.teffect
    }
    ColumnLayout {
        spacing: 4
        Layout.preferredWidth: parent ? parent.width : 0

        LFAttachmentControls {
            tnode: _top.tnode; teffect: _top.teffect; previewOverlayLoader: _top.previewOverlayLoader
        }
        LFParamSlider {
            id: scaleid
            tnode: _top.tnode; teffect: _top.teffect; key: "scaleToSprite"
            text: "Scale"; minimumValue: 0; maximumValue: 2; defaultValue: 0.5
        }
        LFParamSlider {
            id: aspectid
            tnode: _top.tnode; teffect: _top.teffect; key: "aspectRatio"
            text: "Aspect"; minimumValue: -1; maximumValue: 1; defaultValue: 0
        }
        LFParamSlider {
            id: orientationid
            tnode: _top.tnode; teffect: _top.teffect; key: "orientationToSprite"
            text: "Rotation"; minimumValue: -180; maximumValue: 180; defaultValue: 0
        }
        LFParamSlider {
            id: brightnessid
            tnode: _top.tnode; teffect: _top.teffect; key: "brightnessToSprite"
            text: "Cast Strength"; minimumValue: 0; maximumValue: 1; defaultValue: 0
        }
        LFParamSlider {
            id: hueid
            tnode: _top.tnode; teffect: _top.teffect; key: "hue"
            text: "Cast Hue"; minimumValue: 0; maximumValue: 1; defaultValue: 0
        }
        LFParamSlider {
            id: saturationid
            tnode: _top.tnode; teffect: _top.teffect; key: "saturation"
            text: "Cast Saturation"; minimumValue: -1; maximumValue: 1; defaultValue: 0.5
        }
        LFParamSlider {
            id: rainbowfrequencyid
            tnode: _top.tnode; teffect: _top.teffect; key: "rainbowfrequency"
            text: "Rainbow Frequency"; minimumValue: 0; maximumValue: 10; defaultValue: 0
        }
        LFParamSlider {
            id: softnessid
            tnode: _top.tnode; teffect: _top.teffect; key: "gaussianSigmaRelative"
            text: "Softness"; minimumValue: 0; maximumValue: 1; defaultValue: 0
        }
    }
}
