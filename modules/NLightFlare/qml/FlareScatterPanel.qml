import QtQuick 2.5
import QtQuick.Layouts 1.2
import TControls 1.0

// The panel of a spread or a lens texture: the kind box of a combination
// node ("Disc", "Polygon", "Ring", "Edge Rings"), then one slider per row of
// the panel's table ({text, key, mark, min, max, step where not 0.01}); no
// common element block. Reset writes each mark inside its slider's range.
TNodeGUIStd {
    id: _top

    property var rows: []
    property bool hasKinds: false

    Loader {
        active: _top.hasKinds
        visible: active
        Layout.leftMargin: 20
        sourceComponent: FlareParamComboBox {
            tnode: _top.tnode; key: "comboboxcurrentindex"
            model: ["Disc", "Polygon", "Ring", "Edge Rings"]; boxWidth: 100
        }
    }
    Repeater {
        model: _top.rows
        FlareParamSlider { tnode: _top.tnode; row: modelData; writesInRange: true }
    }
}
