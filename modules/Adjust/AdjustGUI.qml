import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0
import TComponents 1.0

// The Basic Adjustment layer's panel: white balance, tone and presence.
TENodeGUIStd {
    id: _top

    title: "Basic Adjust"

    PmSeparator { barWidth: _top.width - 30; barHeight: 2; barColor: "#e2e2e2"; text: qsTr("WB") }
    TENodeParamSlider { tnode: _top.tnode; teffect: _top.teffect; key: "temperature"; text: "Temperature" }
    TENodeParamSlider { tnode: _top.tnode; teffect: _top.teffect; key: "tint"; text: "Tint" }
    PmSeparator { barWidth: _top.width - 30; barHeight: 2; barColor: "#e2e2e2"; text: qsTr("Tone") }
    TENodeParamSlider { tnode: _top.tnode; teffect: _top.teffect; key: "exposure"; text: "Exposure" }
    TENodeParamSlider { tnode: _top.tnode; teffect: _top.teffect; key: "contrast"; text: "Contrast" }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "highlight"; text: "Protect Highlight"; minimumValue: 0
    }
    TENodeParamSlider { tnode: _top.tnode; teffect: _top.teffect; key: "shadow"; text: "Open Shadow"; minimumValue: 0 }
    PmSeparator { barWidth: _top.width - 30; barHeight: 2; barColor: "#e2e2e2"; text: qsTr("Presence") }
    TENodeParamSlider { tnode: _top.tnode; teffect: _top.teffect; key: "clarity"; text: "Clarity"; minimumValue: 0 }
    TENodeParamSlider { tnode: _top.tnode; teffect: _top.teffect; key: "vibrance"; text: "Vibrance" }
    TENodeParamSlider { tnode: _top.tnode; teffect: _top.teffect; key: "saturation"; text: "Saturation" }
}
