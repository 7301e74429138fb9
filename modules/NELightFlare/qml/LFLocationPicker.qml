import QtQuick 2.5
import QtQuick.Layouts 1.2
import TControls 1.0

// A location picker over one point parameter of a flare layer, as
// LFParamSlider: it writes on a pick and records the end of a pick.
PmLocationPicker {
    property var tnode: null
    property var teffect: null
    property string key: ""
    property point fallback: Qt.point(0.2, 0.3)

    objectName: key
    locationPickerUID: "NELightFlare." + key
    Layout.leftMargin: 20
    value: tnode ? tnode[key] : fallback

    onLocationPicked: {
        if (!tnode)
            return
        tnode[key] = locationPoint
        if (teffect)
            teffect.procPreview()
    }
    onUndoPoint: if (teffect) teffect.setUndoPoint()
}
