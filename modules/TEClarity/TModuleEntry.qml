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
import TEClarity 1.0
import "qrc:/TBase/QvConfigure.js" as TC
import "qrc:/TBase/Jsutils.js" as JS

// The clarity module in the effect module frame: one slider for the blur size.
TEModuleBase {
    id: top

    teffect: TClarity {}

    PmSlider {
        objectName: "blurSlider"
        text: qsTr("Blur Size")
        defaultValue: 0.0
        minimumValue: 0.0
        value: top.teffect.blur
        onUpdateValue: {
            top.teffect.blur = value
            top.teffect.procPreview()
        }
        onUndoPoint: top.teffect.setUndoPoint()
    }
}
