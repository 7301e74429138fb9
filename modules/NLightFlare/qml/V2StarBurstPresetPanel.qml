import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0

// The panel of a ready-made second-generation star burst: the common
// controls with the preset's marks, then the preset's rows (text, key,
// mark, range and step, 0.01 unless given).
TNodeGUIStd {
    id: _top

    property var rows: []
    property alias common: _common

    LightFlareToThePxlEleNodeCommonGUI {
        id: _common
        objectName: "common"
        tnode: _top.tnode; previewOverlayLoader: _top.previewOverlayLoader
    }
    Repeater {
        model: _top.rows
        FlareParamSlider { tnode: _top.tnode; row: modelData; writesInRange: true }
    }
}
