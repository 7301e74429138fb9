import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.1

// Encoding options of a TIFF file. The properties hold the options last
// confirmed and go unchanged into the export options map; the controls hold
// the options being edited and keep them also when the user cancels. The
// choices are the export texts themselves, so they are not translated.
// tiffCompression ("DEFAULT") and tiffColorSpace ("Default") start outside
// their lists; the first confirmation replaces them with the combo boxes'
// texts. tiffSaveAlpha starts as "YES" and is then the box's state as text,
// "true" or "false"; the image writer reads all three.
Dialog {
    id: dialog
    title: qsTr("TIFF Options")
    width: 420
    height: 420
    standardButtons: StandardButton.Save | StandardButton.Cancel

    property string tiffCompression: "DEFAULT"
    property string tiffBitDepth: "16 bits"
    property string tiffSaveAlpha: "YES"
    property string tiffColorSpace: "Default"

    signal okClicked()
    signal cancelClicked()

    onAccepted: acceptAct.trigger()
    onRejected: cancelAct.trigger()

    Action {
        id: acceptAct
        text: qsTr("OK")
        onTriggered: {
            dialog.tiffCompression = compressionCombo.currentText
            dialog.tiffBitDepth = bitDepthCombo.currentText
            dialog.tiffSaveAlpha = saveAlphaBox.checked.toString()
            dialog.tiffColorSpace = colorSpaceCombo.currentText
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

    ColumnLayout {
        width: parent ? parent.width : dialog.width

        GroupBox {
            Layout.fillWidth: true
            GridLayout {
                columns: 2
                Label { text: qsTr("Image Compression:") }
                ComboBox {
                    id: compressionCombo
                    objectName: "tiffCompressionCombo"
                    model: ["NONE", "ADOBE_DEFLATE", "LZW"]
                }
                Label { text: qsTr("Bit Depth:") }
                ComboBox {
                    id: bitDepthCombo
                    objectName: "tiffBitDepthCombo"
                    model: ["8 bits", "16 bits"]
                    currentIndex: 1
                }
                CheckBox {
                    id: saveAlphaBox
                    objectName: "tiffSaveAlphaBox"
                    Layout.columnSpan: 2
                    text: qsTr("Save Alpha Channel")
                    checked: true
                    style: CheckBoxStyle {
                        label: Text {
                            text: control.text
                            font.pointSize: fontSizeStd
                        }
                    }
                }
            }
        }

        // The profile names are long: the box takes the rest of the row.
        RowLayout {
            Layout.fillWidth: true
            Label { text: qsTr("Color Space:") }
            ComboBox {
                id: colorSpaceCombo
                objectName: "tiffColorSpaceCombo"
                Layout.fillWidth: true
                model: ["DEFAULT", "sRGB IEC61966-2.1", "ProPhoto RGB", "Adobe RGB(1998)", "Apple RGB", "Wide Gamut RGB"]
            }
        }
    }
}
