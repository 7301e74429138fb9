import QtQuick 2.3
import QtQuick.Controls 1.2
import QtQuick.Controls.Styles 1.2
import QtQuick.Layouts 1.1
import "qrc:/TBase/QvConfigure.js" as TC

// Grey gradient text button with an optional icon left of the caption.
Button {
    id: _top

    property int buttonHeight: 30
    property int buttonWidth: 80
    property int iconHeight: 18
    property int iconWidth: 18
    property int fontSize: fontSizeStd
    property bool fontBold: false

    Layout.alignment: Qt.AlignCenter

    style: ButtonStyle {
        id: buttonStyle
        // Checked, pressed and disabled buttons share the pressed look.
        property bool down: control.checked || control.pressed || !control.enabled

        background: Rectangle {
            objectName: "background"
            implicitWidth: control.buttonWidth
            implicitHeight: control.buttonHeight
            radius: 2
            border.width: 1
            border.color: buttonStyle.down ? "#cc000000" : "#22000000"
            gradient: Gradient {
                GradientStop { position: 0; color: buttonStyle.down ? "#1C1D1D" : "#5a5e5f" }
                GradientStop { position: 1; color: buttonStyle.down ? "#1C1D1D" : "#4c5051" }
            }
        }

        label: Item {
            implicitWidth: row.implicitWidth + 10
            implicitHeight: row.implicitHeight

            RowLayout {
                id: row
                anchors.centerIn: parent
                spacing: 1

                Image {
                    objectName: "icon"
                    source: control.iconSource
                    visible: source != ""
                    Layout.preferredWidth: control.iconWidth
                    Layout.preferredHeight: control.iconHeight
                    Layout.alignment: Qt.AlignVCenter
                }
                Item {
                    objectName: "gap"
                    visible: control.iconSource != ""
                    Layout.preferredWidth: 10
                }
                Text {
                    objectName: "caption"
                    // The first "&" marks the mnemonic and is not drawn.
                    text: control.text.replace("&", "")
                    Layout.alignment: Qt.AlignHCenter
                    font.pointSize: control.fontSize
                    font.bold: control.fontBold
                    color: buttonStyle.down ? "#d3d3d3" : "#E4E4E4"
                }
            }
        }
    }
}
