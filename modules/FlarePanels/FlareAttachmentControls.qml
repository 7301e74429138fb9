import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2

// How an element is attached to its flare or group: the relation combo box
// and the position controls of the chosen relation (the others are hidden,
// their values kept).
ColumnLayout {
    id: _top

    property var tnode: null
    property var teffect: null
    property Loader previewOverlayLoader: null

    property alias combobox: comboboxid
    property alias positionOnRay: rid
    property alias positionOnHorizontalLine: r_horizontalid
    property alias location: elementLocationid

    spacing: 4
    Layout.preferredWidth: parent ? parent.width : 0

    FlareParamComboBox {
        id: comboboxid
        tnode: _top.tnode; teffect: _top.teffect; key: "comboboxcurrentindex"
        model: ["Attach to Ray", "Attach to Horizontal", "Relative to Source", "Attatch to Image"]
    }
    FlareParamSlider {
        id: rid
        tnode: _top.tnode; teffect: _top.teffect; key: "r"
        text: "Position On Ray"; minimumValue: -1; maximumValue: 1; defaultValue: 0
        isEnabled: comboboxid.value === 0
    }
    FlareParamSlider {
        id: r_horizontalid
        tnode: _top.tnode; teffect: _top.teffect; key: "r_horizontal"
        text: "Position On Horizontal Line"; minimumValue: -1; maximumValue: 1; defaultValue: 0
        isEnabled: comboboxid.value === 1
    }
    FlareParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "x_offset"
        text: "X Offset"; minimumValue: -1; maximumValue: 1; defaultValue: 0
        isEnabled: comboboxid.value === 2
    }
    FlareParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "y_offset"
        text: "Y Offset"; minimumValue: -1; maximumValue: 1; defaultValue: 0
        isEnabled: comboboxid.value === 2
    }
    FlareLocationPicker {
        id: elementLocationid
        tnode: _top.tnode; teffect: _top.teffect; key: "elementLocation"
        text: "Attatch to Image"
        overlayLoader: _top.previewOverlayLoader
        visible: comboboxid.value === 3
    }
}
