import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.1

// Encoding options of a PNG file. The properties hold the options last
// confirmed and go unchanged into the export options map; the controls hold
// the options being edited and keep them also when the user cancels. The
// choices are the export texts themselves, so they are not translated.
// pngColorSpace starts as "Default", which the list does not offer: the first
// confirmation replaces it with the combo box's text.
Dialog {
    id: dialog
    title: qsTr("PNG Options")
    width: 420
    height: 420
    standardButtons: StandardButton.Save | StandardButton.Cancel

    property string pngCompression: "DEFAULT"
    property string pngBitDepth: "16 bits"
    property string pngInterlace: "NONE"
    property string pngColorSpace: "Default"

    signal okClicked()
    signal cancelClicked()

    onAccepted: acceptAct.trigger()
    onRejected: cancelAct.trigger()

    Action {
        id: acceptAct
        text: qsTr("OK")
        onTriggered: {
            dialog.pngCompression = compressionCombo.currentText
            dialog.pngBitDepth = bitDepthCombo.currentText
            dialog.pngInterlace = interlacedBox.checked ? "INTERLACED" : "NONE"
            dialog.pngColorSpace = colorSpaceCombo.currentText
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
            Layout.fillWidth: true
            GridLayout {
                columns: 2
                Label { text: qsTr("Image Compression:") }
                ComboBox {
                    id: compressionCombo
                    objectName: "pngCompressionCombo"
                    model: ["DEFAULT", "Best Speed", "Default Compression", "Best Compression", "No Compression"]
                }
                Label { text: qsTr("Bit Depth:") }
                ComboBox {
                    id: bitDepthCombo
                    objectName: "pngBitDepthCombo"
                    model: ["8 bits", "16 bits"]
                    currentIndex: 1
                }
            }
        }

        // The profile names are long: the box takes the rest of the row.
        RowLayout {
            Layout.fillWidth: true
            Label { text: qsTr("Color Space:") }
            ComboBox {
                id: colorSpaceCombo
                objectName: "pngColorSpaceCombo"
                Layout.fillWidth: true
                model: ["sRGB IEC61966-2.1", "ProPhoto RGB", "Adobe RGB(1998)", "Apple RGB", "Wide Gamut RGB"]
            }
        }

        GroupBox {
            title: qsTr("Interlace")
            Layout.fillWidth: true
            ExclusiveGroup { id: interlaceGroup }
            RowLayout {
                CheckBox {
                    objectName: "pngNoneBox"
                    text: qsTr("None")
                    checked: true
                    exclusiveGroup: interlaceGroup
                    style: checkBoxStyle
                }
                CheckBox {
                    id: interlacedBox
                    objectName: "pngInterlacedBox"
                    text: qsTr("Interlaced")
                    exclusiveGroup: interlaceGroup
                    style: checkBoxStyle
                }
            }
        }
    }
}
