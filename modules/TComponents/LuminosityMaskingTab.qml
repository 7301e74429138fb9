import QtQuick 2.5
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0

// The "Luminosity" masking tab: luminosity, range and inversion of the luminosity mask.
ColumnLayout {
    id: _tab

    property TEffect teffect: null
    property string overlaySource: ""

    signal undoPoint()

    Layout.preferredWidth: parent ? parent.width - 16 : 0
    Layout.alignment: Qt.AlignHCenter

    Item { Layout.preferredHeight: 10; width: 1 }

    RowLayout {
        Layout.preferredWidth: _tab.parent ? _tab.parent.width : 0
        Item { Layout.fillWidth: true }
        TToolButtonIcon {
            id: invertLUM
            objectName: "invertLUM"
            text: qsTr("Invert")
            tooltip: qsTr("Invert mask")
            iconSource: "qrc:/TControls/icons/inverse-white.png"
            checkable: true
            checked: !!_tab.teffect && _tab.teffect.selInvertLUM
            Layout.alignment: Qt.AlignLeft
            onClicked: {
                _tab.teffect.selInvertLUM = checked
                _tab.teffect.procPreview()
                _tab.undoPoint()
            }
        }
        TToolButtonIcon {
            text: qsTr("Reset")
            tooltip: qsTr("Reset mask")
            iconSource: "qrc:/TComponents/icons/reset.png"
            onClicked: {
                _tab.clearMask()
                _tab.undoPoint()
            }
        }
        Item { width: 10 }
    }

    ColumnLayout {
        // The sliders' own width gives them the parameter panels' insets.
        Layout.preferredWidth: _tab.parent ? _tab.parent.width : 0
        PmSlider {
            text: "Luminosity"
            objectName: "luminositySlider"
            minimumValue: 0
            maximumValue: 1
            backgroundImage: "qrc:/TControls/icons/Slider-black to white.png"
            defaultValue: _tab.teffect ? _tab.teffect.defaultValue("selValueLUM") : 0
            value: _tab.teffect ? _tab.teffect.selValueLUM : 0
            onUpdateValue: _tab.writeKey("selValueLUM", value)
            onUndoPoint: _tab.undoPoint()
        }
        PmSlider {
            text: "Range"
            objectName: "rangeSlider"
            minimumValue: 0
            maximumValue: 1
            defaultValue: _tab.teffect ? _tab.teffect.defaultValue("selRangeLUM") : 0
            value: _tab.teffect ? _tab.teffect.selRangeLUM : 0
            // A slider shows and hides itself by isEnabled.
            isEnabled: !!_tab.teffect && _tab.teffect.maskType === 3
            onUpdateValue: _tab.writeKey("selRangeLUM", value)
            onUndoPoint: _tab.undoPoint()
        }
    }

    Item { Layout.preferredHeight: 40; width: 1 }

    Connections {
        target: _tab.teffect
        function onSelInvertLUMChanged(selInvertLUM) {
            if (invertLUM.checked !== selInvertLUM) invertLUM.checked = selInvertLUM
        }
    }

    function writeKey(key, value) {
        if (!teffect)
            return
        teffect[key] = value
        teffect.procPreview()
    }

    function clearMask() {
        teffect.selValueLUM = teffect.defaultValue("selValueLUM")
        teffect.selRangeLUM = teffect.defaultValue("selRangeLUM")
        teffect.procPreview()
    }
}
