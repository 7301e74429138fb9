import QtQuick 2.5

// The HSL control for an effect: the same channels, with slider groups that
// write the effect's properties and ask for a preview.
PmHSLCtrl {
    id: _top

    property var teffect: null

    sliderGroup: Component {
        PmHSLSildersTE { teffect: _top.teffect }
    }
}
