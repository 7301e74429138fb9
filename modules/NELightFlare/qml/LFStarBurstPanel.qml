import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0

// The panel of a star-burst layer: the common controls (the panel adapts
// their marks through common), then one slider per row of sliders,
// [label, parameter, minimum, maximum, mark, step]; without a step the
// slider moves in hundredths.
TENodeGUIStd {
    id: _top

    property var sliders: []
    property alias common: commonid

    LightFlareToThePxlEleNodeCommonGUI {
        id: commonid
        tnode: _top.tnode; teffect: _top.teffect; previewOverlayLoader: _top.previewOverlayLoader
    }
    Repeater {
        model: _top.sliders
        LFParamSlider {
            tnode: _top.tnode; teffect: _top.teffect; key: modelData[1]
            text: modelData[0]; minimumValue: modelData[2]; maximumValue: modelData[3]
            defaultValue: modelData[4]; stepSize: modelData.length > 5 ? modelData[5] : 0.01
        }
    }
}
