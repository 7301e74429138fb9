import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtQuick.Dialogs 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NTexture 1.0

// The panel of the texture layers: a texture browser of the layer's category
// group, then the colour rows the layer has (Detail, Saturation, Color
// Strength, Color). A pick stores a "TextureEffectV1" resource of the texture.
TENodeGUIStd {
    id: _top

    property string textureCategoryGroupUID: ""
    property string myTexturesName: ""
    // The colour rows of the layer, in order.
    property var rowKeys: ["grungy", "Sat", "CastStrength", "CastHue"]

    TextureBrowser {
        id: textureBrowser
        objectName: "textureBrowser"
        textureCategoryGroupUID: _top.textureCategoryGroupUID
        overlayLoader: _top.previewOverlayLoader
        updateOnHover: true
        value: _top.tnode ? _top.tnode.textureGuid.guid : ""
        _tnode: _top.tnode
        _teffect: _top.teffect
        myTexturesName: _top.myTexturesName
        onUpdateValue: {
            _top.tnode.textureGuid = TUtils.tresource(value, "TextureEffectV1")
            _top.teffect.procPreview()
        }
        onUndoPoint: _top.teffect.setUndoPoint()
    }
    PmSeparator {}
    Repeater {
        model: _top.rowKeys
        delegate: TENodeParamSlider {
            readonly property var entry: _p.rows[modelData]
            tnode: _top.tnode
            teffect: _top.teffect
            key: modelData
            text: entry.text
            minimumValue: entry.min
            maximumValue: 1
            defaultValue: 0
            backgroundImage: entry.image
        }
    }

    QtObject {
        id: _p
        readonly property var rows: ({
            "grungy": { text: qsTr("Detail"), min: -1, image: "" },
            "Sat": { text: qsTr("Saturation"), min: -1, image: "icons/Slider-saturation.png" },
            "CastStrength": { text: qsTr("Color Strength"), min: 0, image: "" },
            "CastHue": { text: qsTr("Color"), min: 0, image: "icons/Slider-hue.png" }
        })
    }
}
