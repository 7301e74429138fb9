import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.2
import Qt.labs.settings 1.0
import QtQml.Models 2.2
import TBase 1.0
import TControls 1.0
import TPresets 1.0
import TComponents 1.0
import TEColorReMap 1.0
import "qrc:/TBase/QvConfigure.js" as TC
import "qrc:/TBase/Jsutils.js" as JS

// The colour re-map module in the effect module frame: one slider per colour.
TEModuleBase {
    id: top

    teffect: TColorReMap {}

    PmSlider {
        objectName: "color1Slider"
        text: qsTr("Color 1")
        defaultValue: 0.0
        minimumValue: 0.0
        value: top.teffect.color1
        onUpdateValue: {
            top.teffect.color1 = value
            top.teffect.procPreview()
        }
        onUndoPoint: top.teffect.setUndoPoint()
    }

    PmSlider {
        objectName: "color2Slider"
        text: qsTr("Color 2")
        defaultValue: 0.0
        minimumValue: 0.0
        value: top.teffect.color2
        onUpdateValue: {
            top.teffect.color2 = value
            top.teffect.procPreview()
        }
        onUndoPoint: top.teffect.setUndoPoint()
    }
}
