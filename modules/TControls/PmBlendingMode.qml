import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC
import "BlendModes.js" as BlendModes
import "qrc:/TControls/ComboBoxLook.js" as Look

// Blend mode of one layer parameter, written straight into the owner
// procModule (layerValue, setLayerValue, value, layerValueChanged).
// Highlighting a menu entry previews it in the layer; a press in the menu
// keeps it; any other close writes back the mode at popup.
Item {
    id: _top

    property var procModule: null
    property string name: ""
    property int layerId: -1
    property bool isForLayer: false
    property int defaultValue: 0
    property alias value: blendingModeButton.text
    property alias model: pm.selections
    property bool poped: false
    property var blendingModeMapping: BlendModes.names
    property var blendingIndexMapping: BlendModes.indexOf

    state: "enabled"

    Layout.preferredWidth: TC.widthRightPan - 44
    Layout.preferredHeight: 27
    Layout.alignment: Qt.AlignCenter
    Behavior on Layout.preferredHeight { NumberAnimation { duration: 120 } }

    function layerValue() {
        return procModule ? procModule.layerValue(layerId, name) : 0
    }

    // The last position of model whose text is the text of the blend value; 0 when none.
    function getBlendingIndex(index) {
        var t = blendingModeMapping[index]
        var result = 0
        var items = model
        for (var i = 0; i < items.length; ++i) {
            if (items[i] == t)
                result = i
        }
        return result
    }

    function refresh(v) {
        value = blendingModeMapping[getBlendingIndex(v)]
    }

    // The first text comes from the bindings; the refresh follows later changes
    // (at creation the menu's model may not be assigned yet).
    property bool _completed: false
    Component.onCompleted: _completed = true

    onLayerIdChanged: {
        if (!_completed || name === "" || !blendingModeMapping || !procModule)
            return
        if (isForLayer) {
            if (layerId >= 0)
                refresh(layerValue())
        } else {
            refresh(procModule.value(name))
        }
    }

    RowLayout {
        anchors.fill: parent

        Text {
            id: blendingModeText
            text: qsTr("Blending Mode")
            color: TC.colorText
            font.pointSize: fontSizeStd
            Layout.leftMargin: 10
        }

        Button {
            id: blendingModeButton
            objectName: "blendButton"
            Layout.leftMargin: 63
            Layout.preferredWidth: 110
            text: _top.blendingModeMapping[_top.layerValue()] || _top.blendingModeMapping[0]
            onClicked: {
                _top.poped = true
                pm.popup()
            }

            style: ButtonStyle {
                padding.right: Look.labelRoom(6)
                background: Rectangle {
                    border.width: 1
                    border.color: "#222525"
                    radius: 3
                    antialiasing: true
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#67696a" }
                        GradientStop { position: 1; color: "#595b5c" }
                    }
                    Image {
                        objectName: "arrow"
                        source: "qrc:/TControls/icons/arrow-up-down-s.png"
                        anchors.right: parent.right
                        anchors.rightMargin: Look.arrowMargin
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                label: Label {
                    objectName: "label"
                    anchors.fill: parent
                    anchors.leftMargin: Look.labelMargin
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: control.text
                    color: control.enabled ? "#DADAD9" : "#6F6E6E"
                    font.pointSize: fontSizeStd
                }
            }

            TPopupMenu {
                id: pm
                objectName: "blendMenu"
                selections: _top.blendingModeMapping
                checkedItem: _top.blendingModeMapping[_top.layerValue()] || ""

                onHovered: {
                    if (_top.procModule)
                        _top.procModule.setLayerValue(_top.layerId, _top.name, _top.blendingIndexMapping[value])
                }
                onAccepted: {
                    _top.poped = false
                    _top.refresh(_top.layerValue())
                }
                onRejected: {
                    _top.poped = false
                    if (_top.procModule)
                        _top.procModule.setLayerValue(_top.layerId, _top.name, index)
                }
            }
        }
    }

    Connections {
        target: _top.procModule
        ignoreUnknownSignals: true
        function onLayerValueChanged(layerIdx, key, value) {
            if (layerIdx === _top.layerId && key === _top.name && !_top.poped)
                _top.refresh(value)
        }
    }

    states: [
        State { name: "enabled"; PropertyChanges { target: _top; opacity: 1; Layout.preferredHeight: 27; visible: true } },
        State { name: "disabled"; PropertyChanges { target: _top; opacity: 0; Layout.preferredHeight: 0; visible: false } }
    ]
    transitions: Transition {
        NumberAnimation { property: "opacity"; duration: 120 }
        PropertyAnimation { property: "visible"; duration: _top.state === "enabled" ? 0 : 120 }
    }
}
