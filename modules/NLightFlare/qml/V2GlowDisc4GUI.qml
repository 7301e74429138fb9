import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0

// The developer glow disc: its profile point by point, each slider labelled
// with the property it writes. Every reset value is 1 (kq_lastSegment's is
// written as its range's lower end, 2).
TNodeGUIStd {
    id: _top

    title: "Glow Disc DeveloperUse"

    LightFlareToThePxlEleNodeCommonGUI {
        objectName: "common"
        tnode: _top.tnode; previewOverlayLoader: _top.previewOverlayLoader
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "r1"
        text: "r1"; minimumValue: 0; maximumValue: 1; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "r2"
        text: "r2"; minimumValue: 0; maximumValue: 1; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "r3"
        text: "r3"; minimumValue: 0; maximumValue: 1; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "r4"
        text: "r4"; minimumValue: 0; maximumValue: 1; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "r5"
        text: "r5"; minimumValue: 0; maximumValue: 1; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "r6"
        text: "r6"; minimumValue: 0; maximumValue: 1; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "v0"
        text: "v0"; minimumValue: 0; maximumValue: 1; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "v1"
        text: "v1"; minimumValue: 0; maximumValue: 1; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "v2"
        text: "v2"; minimumValue: 0; maximumValue: 1; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "v3"
        text: "v3"; minimumValue: 0; maximumValue: 1; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "v4"
        text: "v4"; minimumValue: 0; maximumValue: 1; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "v5"
        text: "v5"; minimumValue: 0; maximumValue: 1; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "v6"
        text: "v6"; minimumValue: 0; maximumValue: 1; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "powerVal01"
        text: "powerVal01"; minimumValue: 0.1; maximumValue: 5; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "powerVal12"
        text: "powerVal12"; minimumValue: 0.1; maximumValue: 5; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "powerVal23"
        text: "powerVal23"; minimumValue: 0.1; maximumValue: 5; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "powerVal34"
        text: "powerVal34"; minimumValue: 0.1; maximumValue: 5; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "powerVal45"
        text: "powerVal45"; minimumValue: 0.1; maximumValue: 5; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "kl_lastSegment"
        text: "kl_lastSegment"; minimumValue: 0.2; maximumValue: 10; defaultValue: 1
    }
    V2ParamSlider {
        tnode: _top.tnode; key: "kq_lastSegment"
        text: "kq_lastSegment"; minimumValue: 2; maximumValue: 175; defaultValue: 1
    }
}
