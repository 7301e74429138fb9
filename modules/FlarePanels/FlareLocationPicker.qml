import QtQuick 2.5
import QtQuick.Layouts 1.2
import TControls 1.0
import "qrc:/TControls/ParamWrites.js" as ParamWrites

// A location picker over one point parameter of a flare layer or node, as
// FlareParamSlider: it writes on a pick and records the end of a pick. The
// picker's uid is named after the library that serves this file.
PmLocationPicker {
    property var tnode: null
    property var teffect: null
    property string key: ""
    property point fallback: Qt.point(0.2, 0.3)

    objectName: key
    locationPickerUID: String(Qt.resolvedUrl(".")).split("/").slice(-2)[0] + "." + key
    Layout.leftMargin: 20
    Layout.alignment: Qt.AlignLeft
    value: tnode ? tnode[key] : fallback

    onLocationPicked: if (tnode) ParamWrites.write(tnode, teffect, key, locationPoint)
    onUndoPoint: ParamWrites.undoPoint(tnode, teffect)
}
