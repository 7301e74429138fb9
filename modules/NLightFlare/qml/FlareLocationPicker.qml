import QtQuick 2.5
import QtQuick.Layouts 1.2
import TControls 1.0

// A location picker over one point parameter of a flare node, as
// FlareParamSlider: it writes on a pick and records the end of a pick.
PmLocationPicker {
    property var tnode: null
    property string key: ""
    property point fallback: Qt.point(0.2, 0.3)

    objectName: key
    locationPickerUID: "NLightFlare." + key
    Layout.leftMargin: 20
    Layout.alignment: Qt.AlignLeft
    value: tnode ? tnode[key] : fallback

    onLocationPicked: if (tnode) tnode[key] = locationPoint
    onUndoPoint: if (tnode) tnode.setUndoPoint()
}
