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

    // The drop-down list opens below the box and scrolls when the screen
    // has less room there: the toolkit moves a list that runs past the
    // screen's bottom up over the box, under the pointer that opened it, and
    // the release of that click then chooses the entry under the pointer.
    __dropDownStyle: MenuStyle {
        font: comboStyle.font
        __labelColor: comboStyle.textColor
        __selectedLabelColor: comboStyle.selectedTextColor
        __selectedBackgroundColor: comboStyle.selectionColor
        __maxPopupHeight: comboStyle.control.__popup.__popupVisible ? Look.listRoom(comboStyle.control, 600, Qt.application.screens) : 600
        __menuItemType: "comboboxitem"
        __scrollerStyle: ScrollViewStyle {}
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
