import QtQuick 2.3
import QtQuick.Controls 1.2
import QtQuick.Controls.Styles 1.2
import QtQuick.Layouts 1.1
import "qrc:/TBase/QvConfigure.js" as TC

// Flat icon button with an optional caption under the icon; it shows a
// background only while checked. A button given less width than its caption
// elides the caption as captionElide says (by default the caption runs over).
ToolButton {
    id: _top

    property int buttonHeight: 40
    property int buttonWidth: 40
    property int iconHeight: 22
    property int iconWidth: 22
    property real fontSize: fontSizeStd * 0.8
    property int captionElide: Text.ElideNone

    Layout.alignment: Qt.AlignCenter
    Layout.preferredHeight: buttonHeight
    // A caption wider than the button widens it instead of running into its neighbours.
    Layout.preferredWidth: Math.max(buttonWidth, implicitWidth)

    style: ButtonStyle {
        background: Rectangle {
            objectName: "background"
            implicitWidth: control.buttonWidth
            implicitHeight: control.buttonHeight
            color: control.checked ? "#5c5e5e" : "transparent"
            border.width: control.checked ? 1 : 0
            border.color: control.checked ? "#7f8080" : "transparent"
            radius: control.checked ? 3 : 0
        }

        label: Rectangle {
            objectName: "label"
            color: "transparent"
            implicitHeight: column.implicitHeight
            implicitWidth: caption.visible ? caption.implicitWidth : 0
            Layout.alignment: Qt.AlignCenter
            opacity: !control.enabled ? 0.2 : (control.hovered || control.checked ? 1.0 : 0.7)

            ColumnLayout {
                id: column
                anchors.centerIn: parent
                spacing: 1

                Image {
                    id: icon
                    objectName: "icon"
                    source: control.iconSource
                    Layout.preferredWidth: control.iconWidth
                    Layout.preferredHeight: control.iconHeight
                    Layout.alignment: Qt.AlignHCenter
                }
                Text {
                    id: caption
                    objectName: "caption"
                    // The first "&" marks the mnemonic and is not drawn, as on TToolButton.
                    text: control.text.replace("&", "")
                    visible: text !== ""
                    elide: control.captionElide
                    Layout.maximumWidth: control.captionElide === Text.ElideNone ? Number.POSITIVE_INFINITY : control.width
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 2
                    color: TC.colorText
                    font.pointSize: control.fontSize
                }
            }
        }
    }
}
