import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.1
import "qrc:/TBase/QvConfigure.js" as TC

// One-line number entry. It shows the owner's text (value) and reports typed
// or stepped numbers by updateValue; the owner writes the formatted number
// back. Committing text the user has not edited (focus loss, Return) reports
// nothing, so a value the field only displays is never written back.
TextField {
    id: _top

    property string value: "0"
    property alias minimumValue: validator.bottom
    property alias maximumValue: validator.top
    property bool usingWholeNumbers: false

    // The width that shows the widest of the range's ends and the shown text
    // whole, with the narrowest padding. Owners keep their own width as the
    // least one.
    readonly property int fittingWidth: Math.ceil(_widest.advanceWidth + 2 * _minPadding)
    readonly property real _minPadding: 0.5

    signal updateValue(real value)

    text: value
    horizontalAlignment: Text.AlignRight
    font.pointSize: fontSizeStd
    Layout.preferredWidth: Math.max(50, fittingWidth)
    Layout.alignment: Qt.AlignRight

    TextMetrics {
        id: _widest
        font: _top.font
        text: {
            var decimals = _top.usingWholeNumbers ? 0 : 2
            var texts = [Number(_top.minimumValue).toFixed(decimals), Number(_top.maximumValue).toFixed(decimals),
                         _top.value]
            return texts.reduce(function (a, b) { return b.length > a.length ? b : a })
        }
    }

    validator: DoubleValidator {
        id: validator
        bottom: 0
        top: 1
        decimals: _top.usingWholeNumbers ? 0 : 2
        notation: DoubleValidator.StandardNotation
    }

    function showValue() {
        text = Qt.binding(function() { return _top.value })
    }

    // Emits the typed number when there is an acceptable edit; otherwise the
    // owner's text shows again.
    function commit() {
        if (acceptableInput && text !== value)
            updateValue(Number(text))
        showValue()
    }

    function step(event, up) {
        var big = event.key === Qt.Key_BracketRight || event.key === Qt.Key_BracketLeft
                || (event.modifiers & Qt.ShiftModifier)
        var size = usingWholeNumbers ? (big ? 10 : 1) : (big ? 0.1 : 0.01)
        var number = Number(text)
        if (up && acceptableInput && number < maximumValue) {
            var sum = number + size
            updateValue(sum < maximumValue ? sum : maximumValue)
        } else if (!up && acceptableInput && number > minimumValue) {
            var difference = number - size
            updateValue(difference > minimumValue ? difference : minimumValue)
        }
        showValue()
        selectAll()
        event.accepted = true
    }

    function upKeyPressed(event) { step(event, true) }
    function downKeyPressed(event) { step(event, false) }

    onActiveFocusChanged: {
        if (activeFocus)
            selectAll()
        else
            commit()
    }

    // Escape, which no shortcut takes from a field (TFieldEscape), leaves
    // the field with the edit dropped.
    Keys.onPressed: {
        switch (event.key) {
        case Qt.Key_Escape:
            showValue()
            focus = false
            event.accepted = true
            break
        case Qt.Key_Up:
        case Qt.Key_BracketRight:
            upKeyPressed(event)
            break
        case Qt.Key_Down:
        case Qt.Key_BracketLeft:
            downKeyPressed(event)
            break
        case Qt.Key_Return:
            commit()
            selectAll()
            break
        default:
            if (typeof handleKeyPressedEvent === "function")
                handleKeyPressedEvent(event)
        }
    }
    Keys.onReleased: {
        if (typeof handleKeyReleasedEvent === "function")
            handleKeyReleasedEvent(event)
    }

    style: TextFieldStyle {
        // What the field has beyond its widest number, up to the usual 4.
        padding.left: Math.max(_top._minPadding, Math.min(4, (control.width - _top.fittingWidth) / 2 + _top._minPadding))
        padding.right: padding.left
        textColor: TC.colorText
        selectedTextColor: TC.colorText
        selectionColor: "#0F9AF8"
        background: Rectangle {
            radius: 2
            color: control.hovered || control.activeFocus ? "#5F6161" : "#4E5050"
        }
    }
}
