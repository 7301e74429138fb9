import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtQuick.Dialogs 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NTexture 1.0

// The image layer's panel: the picture's size and aspect, and the picture
// itself from a file (one undo step right after its preview).
TENodeGUIStd {
    id: _top

    title: "Image Layer"

    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "size"; text: "Size"
        minimumValue: 0; maximumValue: 2; defaultValue: 1
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "aspect"; text: "Aspect"
        minimumValue: 0.5; maximumValue: 2; defaultValue: 1
    }
    Button {
        objectName: "openImageButton"
        text: "Open an image..."
        onClicked: openImage.open()

        FileDialog {
            id: openImage
            objectName: "openImage"
            selectExisting: true
            nameFilters: ["Image (*.jpg *png)", "Texture (*.dds *.pvr *.ktx)"]
            title: "Please choose an image"
            onAccepted: {
                _top.tnode.file = fileUrl
                _top.teffect.procPreview()
                _top.teffect.setUndoPoint()
            }
        }
    }
}
