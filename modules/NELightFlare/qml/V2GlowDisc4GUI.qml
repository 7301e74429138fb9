import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0

// The developer glow disc's panel: the common controls and every profile value under its key.
TENodeGUIStd {
    id: _top

    title: "Glow Disc DeveloperUse"

    LightFlareToThePxlEleNodeCommonGUI {
        id: common
        tnode: _top.tnode; teffect: _top.teffect; previewOverlayLoader: _top.previewOverlayLoader
    }
    Repeater {
        model: ["r1", "r2", "r3", "r4", "r5", "r6", "v0", "v1", "v2", "v3", "v4", "v5", "v6"]
        LFParamSlider {
            tnode: _top.tnode; teffect: _top.teffect; key: modelData
            text: modelData; minimumValue: 0; maximumValue: 1; defaultValue: 1
        }
    }
    Repeater {
        model: ["powerVal01", "powerVal12", "powerVal23", "powerVal34", "powerVal45"]
        LFParamSlider {
            tnode: _top.tnode; teffect: _top.teffect; key: modelData
            text: modelData; minimumValue: 0.1; maximumValue: 5; defaultValue: 1
        }
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "kl_lastSegment"
        text: "kl_lastSegment"; minimumValue: 0.2; maximumValue: 10; defaultValue: 1
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "kq_lastSegment"
        text: "kq_lastSegment"; minimumValue: 2; maximumValue: 175; defaultValue: 1
    }
}
