import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtQuick.Dialogs 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NTexture 1.0

// The posterize layer's panel.
TENodeGUIStd {
    id: _top

    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "posterize_depth"; text: "Depth"
        minimumValue: 2; maximumValue: 16; defaultValue: 5; stepSize: 1
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "posterize_details"; text: "Details"
        minimumValue: 0; maximumValue: 1; defaultValue: 0.8
    }
}
