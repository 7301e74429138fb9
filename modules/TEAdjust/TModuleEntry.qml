import QtQuick 2.5
import QtQuick.Layouts 1.2
import TControls 1.0
import TComponents 1.0
import TEAdjust 1.0
// The node libraries whose layers the node tree's "Add.." menu offers.
import NTexture 1.0
import Adjust 1.0

// The adjust module's screen: the frame around one TAdjust. Every slider shows
// one parameter of the effect, writes the user's changes into it and asks for
// a preview; a finished gesture marks one undo step. "ADDITIONAL" holds the
// effect's node tree and stays 50 higher than it.
TEModuleBase {
    id: top

    teffect: TAdjust {}

    TParamPanel {
        objectName: "essentialPanel"
        panelTitle: qsTr("Essential")
        state: "collapsed"

        TEParamSlider { key: "brightness"; objectName: key; text: "Brightness"; minimumValue: -1; defaultValue: 0 }
        TEParamSlider { key: "clarity"; objectName: key; text: "Clarity"; minimumValue: -1 }
        TEParamSlider { key: "shadow"; objectName: key; text: "Shadow"; defaultValue: 0 }
        TEParamSlider { key: "highlight"; objectName: key; text: "Highlight"; defaultValue: 0 }
        PmSeparator {}
        TEParamSlider { key: "temperature"; objectName: key; text: "Temperature"; minimumValue: -1; defaultValue: 0 }
        TEParamSlider { key: "tint"; objectName: key; text: "Tint"; minimumValue: -1; defaultValue: 0 }
        TEParamSlider { key: "saturation"; objectName: key; text: "Saturation"; minimumValue: -1 }
        PmSeparator {}
        TEParamSlider { key: "denoiseY"; objectName: key; text: "Noise" }
        TEParamSlider { key: "denoiseColor"; objectName: key; text: "Color Noise"; minimumValue: -1; defaultValue: 0 }
        TEParamSlider { key: "denoiseDeblur"; objectName: key; text: "Reduce Blur" }
    }

    TParamPanel {
        objectName: "cropPanel"
        panelTitle: qsTr("Crop/Straighten")
        state: "collapsed"
    }

    TParamPanel {
        objectName: "objectsPanel"
        panelTitle: qsTr("Add/Remove Objects")
        state: "collapsed"
    }

    TParamPanel {
        objectName: "additionalPanel"
        panelTitle: qsTr("ADDITIONAL")
        state: "expanded"
        Layout.preferredHeight: treepan.height + 50

        TENodeTreePmPan {
            id: treepan
            objectName: "treepan"
            teffect: top.teffect
            previewOverlayLoader: top.previewOverlayLoader
        }
    }
}
