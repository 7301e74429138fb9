import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.1

// Encoding options of a JPEG file. The properties hold the options last
// confirmed and go unchanged into the export options map; the controls hold
// the options being edited and keep them also when the user cancels. The
// choices are the export texts themselves, so they are not translated.
Dialog {
    id: dialog
    title: qsTr("JPEG Options")
    width: 420
    height: 420
    standardButtons: StandardButton.Save | StandardButton.Cancel

    property string jpegQuality: "Maximum"
    property string jpegFormatOption: "Optimized"
    property string jpegColorSpace: "Default"

    signal okClicked()
    signal cancelClicked()

    onAccepted: acceptAct.trigger()
    onRejected: cancelAct.trigger()

    Action {
        id: acceptAct
        text: qsTr("OK")
        onTriggered: {
            dialog.jpegQuality = qualityCombo.currentText
            if (optimizedBox.checked)
                dialog.jpegFormatOption = "Optimized"
            if (progressiveBox.checked)
                dialog.jpegFormatOption = "Progressive"
            dialog.jpegColorSpace = colorSpaceCombo.currentText
            dialog.visible = false
            dialog.okClicked()
        }
    }

    Action {
        id: cancelAct
        text: qsTr("Cancel")
        onTriggered: {
            dialog.visible = false
            dialog.cancelClicked()
        }
    }

    Component {
        id: checkBoxStyle
        CheckBoxStyle {
            label: Text {
                text: control.text
                font.pointSize: fontSizeStd
            }
        }
    }

    ColumnLayout {
        width: parent ? parent.width : dialog.width

        GroupBox {
            title: qsTr("Image Options")
            Layout.fillWidth: true
            RowLayout {
                Label { text: qsTr("Quality:") }
                ComboBox {
                    id: qualityCombo
                    objectName: "jpegQualityCombo"
                    model: ["Low", "Medium", "Normal", "High", "Maximum"]
                    currentIndex: 4
                }
            }
        }

        GroupBox {
            title: qsTr("Format Option")
            Layout.fillWidth: true
            ExclusiveGroup { id: formatGroup }
            RowLayout {
                CheckBox {
                    id: optimizedBox
                    objectName: "jpegOptimizedBox"
                    text: qsTr("Optimized")
                    checked: true
                    exclusiveGroup: formatGroup
                    style: checkBoxStyle
                }
                CheckBox {
                    id: progressiveBox
                    objectName: "jpegProgressiveBox"
                    text: qsTr("Progressive")
                    exclusiveGroup: formatGroup
                    style: checkBoxStyle
                }
            }
        }

        // The profile names are long: the box takes the rest of the row.
        RowLayout {
            Layout.fillWidth: true
            Label { text: qsTr("Color Space:") }
            ComboBox {
                id: colorSpaceCombo
                objectName: "jpegColorSpaceCombo"
                Layout.fillWidth: true
                model: ["Default", "sRGB IEC61966-2.1", "ProPhoto RGB", "Adobe RGB(1998)", "Apple RGB", "Wide Gamut RGB"]
            }
        }
    }
}
