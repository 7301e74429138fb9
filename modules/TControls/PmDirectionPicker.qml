import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/TBase/QvConfigure.js" as TC

// Point parameter widget: a pad with a dot, X and Y fields and a picker for
// the preview. Values run 0..1 (x to the right, y downwards); the fields show
// -1..1 with y upwards. Every point the user produces is sent by
// locationPicked and, for the panels that listen to the protocol's name, by
// updateValue as well; undoPoint ends each edit.
Item {
    id: _top

    property point value: Qt.point(0.5, 0.5)
    property point defaultValue: Qt.point(0.5, 0.5)
    property string directionPickerUid: ""
    property Loader overLayLoader: typeof previewOverlayLoader !== "undefined" ? previewOverlayLoader : null
    property int selectorHeight: 90
    property alias title: titleText.text

    signal locationPicked(point locationPoint)
    signal updateValue(point value)
    signal undoPoint()

    Layout.preferredWidth: TC.widthRightPan - 88
    Layout.preferredHeight: grid.implicitHeight
    Layout.alignment: Qt.AlignHCenter
    Behavior on Layout.preferredHeight { NumberAnimation { duration: 120 } }

    function emitPoint(p) {
        locationPicked(p)
        updateValue(p)
    }

    function convertToNewRange(value, oldMax, oldMin, newMax, newMin) {
        var oldRange = oldMax - oldMin
        if (oldRange === 0)
            return newMin
        return (value - oldMin) * (newMax - newMin) / oldRange + newMin
    }
    function convertToV1X(x) { return convertToNewRange(x, 1, 0, 1, -1) }
    function convertToV2X(x) { return convertToNewRange(x, 1, -1, 1, 0) }
    function convertToV1Y(y) { return convertToNewRange(y, 0, 1, 1, -1) }
    function convertToV2Y(y) { return convertToNewRange(y, 1, -1, 0, 1) }

    function convertMouseXToXDisplayValue(coordinate) {
        var w = selectRectContainer.width * 0.5
        var d = w > 0 ? coordinate / w - 1 : 0
        return Math.max(-1, Math.min(1, d)).toFixed(2)
    }
    function convertMouseYToYDisplayValue(coordinate) {
        var h = selectRectContainer.height * 0.5
        var d = h > 0 ? coordinate / h - 1 : 0
        var r = d > 1 ? -1 : (d < -1 ? 1 : -d)
        return r.toFixed(2)
    }
    function convertToXCoordinate(value) {
        return (Number(value) + 1) * selectRectContainer.width * 0.5
    }
    function convertToYCoordinate(value) {
        return (2 - (Number(value) + 1)) * selectRectContainer.height * 0.5
    }
    function setValueFromMouse(mouseX, mouseY) {
        emitPoint(Qt.point(convertToV2X(convertMouseXToXDisplayValue(mouseX)),
                           convertToV2Y(convertMouseYToYDisplayValue(mouseY))))
    }

    onStateChanged: {
        if (state !== "disabled")
            return
        lightDirectionLocationPickerButton.checked = false
        if (overLayLoader)
            lightDirectionLocationPickerButton.unloadOverlay()
    }

    ColumnLayout {
        id: grid
        anchors.fill: parent
        spacing: 4
        width: _top.width

        Item { Layout.fillWidth: true }

        Text {
            id: titleText
            objectName: "title"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: _top.width - 58
            horizontalAlignment: Text.AlignLeft
            color: TC.colorText
            font.pointSize: fontSizeStd

            MouseArea {
                anchors.fill: parent
                // A reset at the default is no step: it would drop the redo steps.
                onClicked: {
                    if (_top.value === _top.defaultValue)
                        return
                    _top.emitPoint(_top.defaultValue)
                    _top.undoPoint()
                }
            }
        }

        Item { Layout.fillWidth: true }

        RowLayout {
            spacing: 16
            Layout.preferredHeight: _top.selectorHeight

            Item { Layout.fillWidth: true }

            Rectangle {
                id: selectRect
                Layout.preferredWidth: _top.width - 58
                Layout.fillHeight: true
                radius: 4
                color: "#4d4f4f"
                border.width: 1
                border.color: "#2e2f2f"

                Rectangle {
                    id: selectRectContainer
                    objectName: "pad"
                    width: selectRect.width - 20
                    height: selectRect.height - 20
                    anchors.centerIn: parent
                    color: "#4d4f4f"
                    border.width: 1
                    border.color: "#33ffffff"

                    Rectangle {
                        width: 1
                        height: parent.height
                        anchors.horizontalCenter: parent.horizontalCenter
                        color: "#33ffffff"
                    }
                    Rectangle {
                        width: parent.width
                        height: 1
                        anchors.verticalCenter: parent.verticalCenter
                        color: "#33ffffff"
                    }
                    Rectangle {
                        id: ball
                        objectName: "dot"
                        width: 8
                        height: 8
                        radius: 9
                        color: "white"
                        border.width: 2
                        border.color: "#ffffff"
                        x: _top.convertToXCoordinate(xTextField.value) - 4
                        y: _top.convertToYCoordinate(yTextField.value) - 4
                    }

                    MouseArea {
                        id: selectRectMouse
                        objectName: "padMouse"
                        anchors.fill: parent
                        property bool _moving: false
                        onPressed: {
                            _moving = true
                            _top.setValueFromMouse(mouse.x, mouse.y)
                        }
                        onPositionChanged: {
                            if (_moving)
                                _top.setValueFromMouse(mouse.x, mouse.y)
                        }
                        onReleased: {
                            _moving = false
                            _top.setValueFromMouse(mouse.x, mouse.y)
                            _top.undoPoint()
                        }
                    }
                }
            }

            ColumnLayout {
                id: rightColumn
                spacing: 0
                // 8 pixels right of the pad frame (the row's spacing is 16), level with its top.
                Layout.leftMargin: -8
                Layout.alignment: Qt.AlignTop

                Row {
                    Layout.alignment: Qt.AlignVCenter
                    Text {
                        text: "X:  "
                        color: TC.colorText
                        font.pointSize: fontSizeStd
                        anchors.verticalCenter: xTextField.verticalCenter
                    }
                    Item { height: 2; width: 1 }
                    PmTextField {
                        id: xTextField
                        objectName: "xField"
                        minimumValue: -1
                        maximumValue: 1
                        width: Math.max(40, fittingWidth)
                        value: _top.convertToV1X(_top.value.x).toFixed(2)
                        // The other coordinate goes back exactly as the owner holds it.
                        onUpdateValue: {
                            var x = _top.convertToV2X(value)
                            if (x === _top.value.x)
                                return
                            _top.emitPoint(Qt.point(x, _top.value.y))
                            _top.undoPoint()
                        }
                    }
                }
                Item { height: 3; width: 1 }
                Row {
                    id: yTextFieldRow
                    Text {
                        text: "Y:  "
                        color: TC.colorText
                        font.pointSize: fontSizeStd
                        anchors.verticalCenter: yTextField.verticalCenter
                    }
                    Item { height: 2; width: 1 }
                    PmTextField {
                        id: yTextField
                        objectName: "yField"
                        minimumValue: -1
                        maximumValue: 1
                        width: Math.max(40, fittingWidth)
                        value: _top.convertToV1Y(_top.value.y).toFixed(2)
                        onUpdateValue: {
                            var y = _top.convertToV2Y(value)
                            if (y === _top.value.y)
                                return
                            _top.emitPoint(Qt.point(_top.value.x, y))
                            _top.undoPoint()
                        }
                    }
                }
                Item { Layout.fillWidth: true }
                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    Layout.rightMargin: 6
                    Layout.topMargin: 4
                    PmLocationPicker {
                        id: lightDirectionLocationPickerButton
                        objectName: "picker"
                        buttonHeight: 30
                        buttonWidth: 30
                        overlayLoader: _top.overLayLoader
                        locationPickerUID: _top.directionPickerUid
                        value: _top.value
                        tooltip: qsTr("Choose location on image preview")
                        onLocationPicked: _top.emitPoint(locationPoint)
                        onUndoPoint: _top.undoPoint()
                    }
                }
            }

            Item { Layout.fillWidth: true }
        }
    }

    states: [
        State { name: "enabled"; PropertyChanges { target: _top; opacity: 1; Layout.preferredHeight: grid.implicitHeight } },
        State { name: "disabled"; PropertyChanges { target: _top; opacity: 0; Layout.preferredHeight: 0 } }
    ]
    transitions: Transition { NumberAnimation { property: "opacity"; duration: 120 } }
}
