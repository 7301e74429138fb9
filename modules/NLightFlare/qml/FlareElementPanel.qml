import QtQuick 2.5
import QtQuick.Layouts 1.2
import TControls 1.0

// The panel of a disc, ring or streak element: the kind box of a
// combination node, the common element controls, then one slider per row of
// the panel's table ({text, key, mark, min, max, step where not 0.01}). Its
// sliders write values inside their ranges: a mark below a range resets to
// the minimum.
TNodeGUIStd {
    id: _top

    property var rows: []
    // A combination node's kinds in index order; none: no kind box.
    property var kinds: []
    property int kindsWidth: 125
    property bool softnessShown: true
    property bool rainbowFrequencyShown: true

    Loader {
        active: _top.kinds.length > 0
        visible: active
        Layout.leftMargin: 20
        sourceComponent: FlareParamComboBox {
            tnode: _top.tnode; key: "comboboxcurrentindex"
            model: _top.kinds; boxWidth: _top.kindsWidth
        }
    }
    LightFlareEleNodeCommonGUI {
        tnode: _top.tnode; previewOverlayLoader: _top.previewOverlayLoader
        softnessidalias.isEnabled: _top.softnessShown
        rainbowfrequencyidalias.isEnabled: _top.rainbowFrequencyShown
    }
    Repeater {
        model: _top.rows
        FlareParamSlider { tnode: _top.tnode; row: modelData; writesInRange: true }
    }
}
