import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TControls 1.0

// How an element is attached to its flare: the attachment combo box and the
// position controls of the chosen attachment (the others are hidden).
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

    LFParamComboBox {
        id: comboboxid
        tnode: _top.tnode; teffect: _top.teffect; key: "comboboxcurrentindex"
        model: ["Attach to Ray", "Attach to Horizontal", "Relative to Source", "Attatch to Image"]
    }

    LFParamSlider {
        id: rid
        tnode: _top.tnode; teffect: _top.teffect; key: "r"
        text: "Position On Ray"; minimumValue: -1; maximumValue: 1; defaultValue: 0
        isEnabled: comboboxid.value === 0
    }
    LFParamSlider {
        id: r_horizontalid
        tnode: _top.tnode; teffect: _top.teffect; key: "r_horizontal"
        text: "Position On Horizontal Line"; minimumValue: -1; maximumValue: 1; defaultValue: 0
        isEnabled: comboboxid.value === 1
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "x_offset"
        text: "X Offset"; minimumValue: -1; maximumValue: 1; defaultValue: 0
        isEnabled: comboboxid.value === 2
    }
    LFParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "y_offset"
        text: "Y Offset"; minimumValue: -1; maximumValue: 1; defaultValue: 0
        isEnabled: comboboxid.value === 2
    }
    LFLocationPicker {
        id: elementLocationid
        tnode: _top.tnode; teffect: _top.teffect; key: "elementLocation"
        text: "Attatch to Image"
        overlayLoader: _top.previewOverlayLoader
        visible: comboboxid.value === 3
    }
}
