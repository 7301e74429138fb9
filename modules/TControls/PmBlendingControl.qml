import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import TBase 1.0
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC
import "BlendModes.js" as BlendModes
import "qrc:/TControls/ComboBoxLook.js" as Look

// Opacity slider and blend-mode menu of the effect named teffect in the
// placing scope. Browsing the menu previews each mode; a press on an entry
// commits it with an undo point; any other close restores the mode at popup.
RowLayout {
    id: topRow

    Layout.preferredHeight: 30
    Layout.preferredWidth: TC.widthRightPan

    function effect() {
        return typeof teffect !== "undefined" ? teffect : null
    }

    function setBlendMode(index) {
        var e = effect()
        if (e)
            e.blendMode = index
    }

    function preview() {
        var e = effect()
        if (e)
            e.procPreview()
    }

    PmSlider {
        id: _opacity
        objectName: "opacity"
        text: "Opacity"
        defaultValue: topRow.effect() ? topRow.effect().defaultValue("opacity") : 1
        minimumValue: 0
        maximumValue: 1
        stepSize: 0.01
        Layout.preferredWidth: 180
        Layout.alignment: Qt.AlignVCenter
        Layout.rightMargin: 20
        value: topRow.effect() ? topRow.effect().opacity : 1
        onUpdateValue: {
            var e = topRow.effect()
            if (e && e.opacity !== value) {
                e.opacity = value
                e.procPreview()
            }
        }
        onUndoPoint: {
            var e = topRow.effect()
            if (e)
                e.setUndoPoint()
        }
    }

    Button {
        id: blendModeComboBox
        objectName: "blendModeButton"
        Layout.preferredWidth: 100
        Layout.preferredHeight: 27
        Layout.alignment: Qt.AlignRight
        text: pp.checkedItem
        tooltip: qsTr("Blending Mode")
        onClicked: pp.popup()

        style: ButtonStyle {
            padding.right: Look.labelRoom(8)
            background: Rectangle {
                border.width: 1
                border.color: "#222525"
                radius: 2
                antialiasing: true
                gradient: Gradient {
                    GradientStop { position: 0; color: "#5a5e5f" }
                    GradientStop { position: 1; color: "#4c5051" }
                }
                Image {
                    objectName: "arrow"
                    source: "qrc:/TControls/icons/arrow-up-down-s.png"
                    width: 8
                    height: 12
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    anchors.rightMargin: Look.arrowMargin
                }
            }
            label: Label {
                objectName: "label"
                anchors.fill: parent
                anchors.leftMargin: Look.labelMargin
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: pp.checkedItem
                color: control.enabled ? "#DADAD9" : "#6F6E6E"
                font.pointSize: fontSizeStd
            }
        }

        TPopupMenu {
            id: pp
            objectName: "blendMenu"
            property bool _hovered: false
            selections: BlendModes.names
            checkedItem: selections[0]

            function setBlendMode(index) { topRow.setBlendMode(index) }

            onHovered: {
                _hovered = true
                setBlendMode(index)
                topRow.preview()
                _hovered = false
            }
            onAccepted: {
                pp.checkedItem = pp.selections[index]
                setBlendMode(index)
                topRow.preview()
                var e = topRow.effect()
                if (e)
                    e.setUndoPoint()
            }
            onRejected: {
                setBlendMode(index)
                topRow.preview()
            }
        }
    }

    Connections {
        target: topRow.effect()
        ignoreUnknownSignals: true
        function onBlendModeChanged() {
            var e = topRow.effect()
            if (!pp._hovered && e && e.blendMode >= 0 && e.blendMode < pp.selections.length)
                pp.checkedItem = pp.selections[e.blendMode]
        }
    }
}
