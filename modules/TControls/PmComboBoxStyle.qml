import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "qrc:/TControls/ComboBoxLook.js" as Look

// Dark combo-box look; the drop-down list keeps the toolkit's. The label ends
// left of the arrow and is elided only when the box is narrower than its text;
// the box's implicit width fits its widest entry.
ComboBoxStyle {
    id: comboStyle

    readonly property int arrowWidth: 6

    padding.right: Look.labelRoom(arrowWidth)

    background: Rectangle {
        id: backGroundRectangle
        border.width: 1
        border.color: "#222525"
        radius: 3
        antialiasing: true
        gradient: Gradient {
            GradientStop { position: 0; color: "#67696a" }
            GradientStop { position: 1; color: "#595b5c" }
        }
        implicitWidth: padding.left + Look.labelMargin + widestEntry() + padding.right

        FontMetrics {
            id: entryMetrics
            font.pointSize: fontSizeStd
        }

        function widestEntry() {
            var widest = 0
            for (var i = 0; i < control.count; ++i)
                widest = Math.max(widest, Math.ceil(entryMetrics.advanceWidth(control.textAt(i))))
            return widest
        }

        Image {
            id: imageItem
            objectName: "arrow"
            source: "qrc:/TControls/icons/arrow-up-down-s.png"
            anchors.right: parent.right
            anchors.rightMargin: Look.arrowMargin
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    label: Label {
        id: label
        objectName: "label"
        text: control.currentText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        anchors.fill: parent
        anchors.leftMargin: Look.labelMargin
        color: control.enabled ? "#DADAD9" : "#6F6E6E"
        font.pointSize: fontSizeStd
    }
}
