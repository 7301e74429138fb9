import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.2
import "qrc:/TBase/QvConfigure.js" as TC

// Captioned slider with a number field and an accent bar from the default to
// the value. Only user input is reported: the owner's value reaches the inner
// slider under a guard, so a preset or an undo never comes back as
// updateValue, and an off-grid value (the slider snaps what it shows) stays
// with the owner as it is. Every change the user makes is one undo step: a
// press ends its step at the release, a key press or a notch of the wheel at
// once. The wheel turns the slider only once a person has clicked into it
// (the slider or its field has the active focus); before that it scrolls the
// panel around the slider.
Item {
    id: top

    property bool isEnabled: true
    property string name: ""
    property real defaultValue: 0.0
    property real value: 0
    property real minimumValue: -1.0
    property real maximumValue: 1.0
    property real stepSize: 0.01
    property alias text: label.text
    property bool showTextField: true
    property bool usingWholeNumbers: false
    property string backgroundImage: ""
    // The value as the slider holds it: clamped to the range, on its steps.
    readonly property alias heldValue: sldr.value
    readonly property bool focused: sldr.activeFocus || textFieldBase.activeFocus

    signal updateValue(real value)
    signal undoPoint()

    state: isEnabled ? "enabled" : "disabled"

    Layout.preferredWidth: parent ? parent.width - 44 : 0
    Layout.preferredHeight: 36
    Layout.alignment: Qt.AlignHCenter
    Behavior on Layout.preferredHeight { NumberAnimation { duration: 120 } }

    QtObject {
        id: _p
        property bool syncing: false
        // The inner slider settles its range while it is created; nothing
        // of that is user input.
        property bool completed: false
        // From the press to the release: the changes of a drag are one step.
        // The slider's pressed goes false before the release's last change.
        property bool pressing: false

        // Pushes the owner's range and value into the inner slider without
        // reporting the slider's own snapping or clamping as user input.
        function sync() {
            syncing = true
            sldr.minimumValue = top.minimumValue
            sldr.maximumValue = Math.max(top.minimumValue, top.maximumValue)
            sldr.stepSize = top.stepSize
            sldr.value = top.value
            syncing = false
        }
    }

    onValueChanged: _p.sync()
    onMinimumValueChanged: _p.sync()
    onMaximumValueChanged: _p.sync()
    onStepSizeChanged: _p.sync()
    Component.onCompleted: {
        _p.sync()
        _p.completed = true
    }

    RowLayout {
        id: grid
        anchors.fill: parent
        spacing: 16

        ColumnLayout {
            spacing: 0

            Text {
                id: label
                objectName: "label"
                visible: text !== ""
                color: TC.colorText
                font.pointSize: fontSizeStd
                font.capitalization: Font.Capitalize

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (top.value === top.defaultValue)
                            return
                        top.updateValue(top.defaultValue)
                        top.undoPoint()
                    }
                }
            }

            Slider {
                id: sldr
                objectName: "slider"
                orientation: Qt.Horizontal
                minimumValue: -1.0
                maximumValue: 1.0
                stepSize: 0.01
                Layout.preferredWidth: top.width - 58
                Layout.alignment: Qt.AlignRight
                property Item owner: top
                wheelEnabled: top.focused

                onValueChanged: {
                    if (!_p.completed || _p.syncing)
                        return
                    top.updateValue(value)
                    if (!pressed && !_p.pressing)
                        top.undoPoint()
                }
                onPressedChanged: {
                    if (!pressed)
                        top.undoPoint()
                    _p.pressing = pressed
                    textFieldBase.forceActiveFocus()
                    textFieldBase.selectAll()
                }

                style: SliderStyle {
                    // Inside the style's components an item's own anchor line "top" hides this
                    // file's id: they reach the slider row through control.owner.
                    groove: Rectangle {
                        implicitHeight: 3
                        radius: 2
                        color: TC.colorSlider

                        Image {
                            id: _backgroundImage
                            objectName: "backgroundImage"
                            anchors.fill: parent
                            source: control.owner.backgroundImage
                            visible: control.owner.backgroundImage !== ""
                        }

                        Rectangle {
                            id: sldrAccent
                            objectName: "accent"

                            // Quotient that is 0 for an empty range instead of a division by zero.
                            function ratio(n, d) { return d === 0 ? 0 : n / d }

                            property real min: control.owner.minimumValue
                            property real max: control.owner.maximumValue
                            property real def: control.owner.defaultValue
                            property real v: control.owner.value
                            property bool leftOfDefault: def < v
                            property int gutterWidth: 10
                            property real minimumPixel: gutterWidth
                            property real maximumPixel: max === def ? control.width : control.width - gutterWidth
                            property real defaultPadding: min + 0.5 * max > def ? gutterWidth : 0
                            property real defaultPixel: maximumPixel * Math.abs(ratio(def - min, max - min)) + defaultPadding
                            property real a: leftOfDefault ? def : min
                            property real b: leftOfDefault ? max : def
                            property real c: leftOfDefault ? defaultPixel : minimumPixel
                            property real d: leftOfDefault ? maximumPixel : defaultPixel
                            property real fv: c + (d - c) * Math.abs(ratio(v - a, b - a))
                            property real start: leftOfDefault ? defaultPixel : fv
                            property real finish: leftOfDefault ? fv : defaultPixel
                            property real pixelWidth: Math.abs(start - finish)
                            property real minIsDefaultPadding: min === def ? gutterWidth : 0
                            property real padding: (1 - ratio(pixelWidth, maximumPixel)) * gutterWidth
                            property real maxIsDefaultPadding: max === def ? padding : 0

                            implicitHeight: 3
                            radius: 2
                            color: TC.colorSliderAccent
                            y: 0
                            x: start - maxIsDefaultPadding - minIsDefaultPadding
                            width: pixelWidth + minIsDefaultPadding + maxIsDefaultPadding
                            visible: def !== v && control.owner.backgroundImage === ""
                        }
                    }
                    handle: TCSliderHandle {}
                }
            }
        }

        PmTextField {
            id: textFieldBase
            objectName: "textField"
            visible: top.showTextField
            usingWholeNumbers: top.usingWholeNumbers
            minimumValue: top.minimumValue
            maximumValue: top.maximumValue
            value: top.value.toFixed(top.usingWholeNumbers ? 0 : 2)
            onUpdateValue: {
                if (value === top.value)
                    return
                top.updateValue(value)
                top.undoPoint()
            }
        }
    }

    states: [
        State { name: "enabled"; PropertyChanges { target: top; opacity: 1; Layout.preferredHeight: 36; visible: true } },
        State { name: "disabled"; PropertyChanges { target: top; opacity: 0; Layout.preferredHeight: 0; visible: false } }
    ]
    transitions: Transition {
        NumberAnimation { property: "opacity"; duration: 120 }
        PropertyAnimation { property: "visible"; duration: top.state === "enabled" ? 0 : 120 }
    }
}
