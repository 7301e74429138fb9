import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// How an effect is masked: not at all, by a selection (the selection panel's
// spot, colour or luminosity type: maskType 1, 2 or 3) or by a painted brush
// mask (maskType 4). The buttons follow the effect's maskType, from the start;
// a mask type the control does not offer (0 excepted) leaves them as they are.
// Each panel shows only while the mask type is its own. The preview's overlay
// loader comes from the module screen's scope.
Item {
    id: _control

    property TEffect teffect: null

    Layout.preferredWidth: parent ? parent.width : 0
    Layout.preferredHeight: columnLayout.implicitHeight
    Layout.alignment: Qt.AlignHCenter
    implicitHeight: columnLayout.implicitHeight

    function maskTypeOf(button) {
        if (button === buttonSelection)
            return _selectionPanel.selectionMaskType()
        return button === buttonBrush ? 4 : 0
    }

    function choose(button) {
        if (!teffect)
            return
        var maskType = maskTypeOf(button)
        if (teffect.maskType === maskType)
            return
        teffect.maskType = maskType
        teffect.procPreview()
        teffect.setUndoPoint()
    }

    function showMaskType() {
        if (!teffect)
            return
        var m = teffect.maskType
        var button = m === 0 ? buttonNone : (m >= 1 && m <= 3 ? buttonSelection : (m === 4 ? buttonBrush : null))
        if (button)
            button.checked = true
    }

    Connections {
        target: _control.teffect
        ignoreUnknownSignals: true
        function onMaskTypeChanged() { _control.showMaskType() }
    }
    Component.onCompleted: showMaskType()

    ColumnLayout {
        id: columnLayout
        anchors.fill: parent

        RowLayout {
            Layout.preferredWidth: _control.width - 50
            Layout.alignment: Qt.AlignHCenter

            Text {
                text: "Mask: "
                color: "white"
                font.pointSize: fontSizeStd
            }
            ExclusiveGroup { id: maskTypeExclusiveGroup }
            Component {
                id: rbStyle
                RadioButtonStyle {
                    label: Text {
                        text: control.text
                        color: TC.colorText
                        font.pointSize: fontSizeStd
                    }
                }
            }
            RadioButton {
                id: buttonNone
                objectName: "buttonNone"
                text: "None"
                checked: true
                exclusiveGroup: maskTypeExclusiveGroup
                style: rbStyle
                onCheckedChanged: if (checked) _control.choose(buttonNone)
            }
            RadioButton {
                id: buttonSelection
                objectName: "buttonSelection"
                text: "Selection"
                exclusiveGroup: maskTypeExclusiveGroup
                style: rbStyle
                onCheckedChanged: if (checked) _control.choose(buttonSelection)
            }
            RadioButton {
                id: buttonBrush
                objectName: "buttonBrush"
                text: "Brush"
                exclusiveGroup: maskTypeExclusiveGroup
                style: rbStyle
                onCheckedChanged: if (checked) _control.choose(buttonBrush)
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter

            PmSelection {
                id: _selectionPanel
                objectName: "selectionPanel"
                uid: "__GlobalSpotSelection__"
                teffect: _control.teffect
                overlayLoader: typeof previewOverlayLoader !== "undefined" ? previewOverlayLoader : null
                visible: !!_control.teffect && _control.teffect.maskType >= 1 && _control.teffect.maskType <= 3
            }
            PmMaskTE {
                id: _maskPanel
                objectName: "maskPanel"
                uid: "__GlobalBlendMask__"
                teffect: _control.teffect
                overlayLoader: typeof previewOverlayLoader !== "undefined" ? previewOverlayLoader : null
                visible: !!_control.teffect && _control.teffect.maskType === 4
            }
        }
    }
}
