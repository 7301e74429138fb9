import QtQuick 2.5
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0

// The collapsible "Blending" panel: the opacity and blend-mode control, which
// works on the teffect of this panel's scope.
TParamPanel {
    id: _panel

    property TEffect teffect: null

    panelTitle: "Blending"
    state: "collapsed"
    height: blendingModeAndOpacityPanelColumnLayout.implicitHeight

    ColumnLayout {
        id: blendingModeAndOpacityPanelColumnLayout
        PmBlendingControl {}
    }
}
