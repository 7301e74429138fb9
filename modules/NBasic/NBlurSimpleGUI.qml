import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NBasic 1.0

// The simple blur layer's panel; its worker reads none of these.
TENodeGUIStd {
    id: _top

    title: "Simple Blur"

    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "radius"; text: "Radius"
        minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "tempGuidedFilterRadius"; text: "tempGuidedFilterRadius"
        minimumValue: 0; maximumValue: 200; defaultValue: 4
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "tempGuidedFilterSqrtEps"; text: "tempGuidedFilterSqrtEps"
        minimumValue: 0; maximumValue: 1; defaultValue: 0.01
    }
}
