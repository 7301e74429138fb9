import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// Selection panel of an effect: a colour, luminosity or spot selection. It
// writes the selection keys into the effect, asks for a preview on every
// change and sets an undo point on every commit; the spot is edited on the
// preview with the ellipse overlay.
//
// The effect's selType is 0 colour, 1 luminosity, 2 spot. Its maskType names
// the mask the core applies (1 spot, 2 colour, 3 luminosity): while it is one
// of these, the panel shows that type, and a type chosen here is written to
// both keys.
ColumnLayout {
    id: _top

    property TEffect teffect: null
    property string uid: ""
    property alias overlayLoader: enableButton.overlayLoader
    property string overlaySource: "qrc:/TControls/PmEllipseOverlay.qml"

    // The type the panel shows, -1 for none.
    readonly property int selectionType: !teffect ? -1
                                         : (isSelectionMask(teffect.maskType) ? typeOfMask(teffect.maskType)
                                                                               : teffect.selType)

    Layout.minimumWidth: TC.widthRightPan - 44
    Layout.maximumWidth: TC.widthRightPan - 44
    Layout.alignment: Qt.AlignHCenter

    function isSelectionMask(maskType) {
        return maskType >= 1 && maskType <= 3
    }
    function typeOfMask(maskType) {
        return [-1, 2, 0, 1][maskType]
    }
    function maskOfType(type) {
        return [2, 3, 1][type]
    }

    // The mask type of the panel's type (the checked one when the effect
    // names none), for the mask mode control's "Selection".
    function selectionMaskType() {
        var t = selectionType >= 0 && selectionType <= 2 ? selectionType : _types.checkedValue()
        return maskOfType(t)
    }

    function hsv_to_rgb(h, s, v) {
        if (s === undefined) {
            s = h.s
            v = h.v
            h = h.h
        }
        var i = Math.floor(h * 6)
        var f = h * 6 - i
        var p = v * (1 - s)
        var q = v * (1 - f * s)
        var t = v * (1 - (1 - f) * s)
        var rgb = [[v, t, p], [q, v, p], [p, v, t], [p, q, v], [t, p, v], [v, p, q]][i % 6] || [NaN, NaN, NaN]
        return { r: Math.round(rgb[0] * 255), g: Math.round(rgb[1] * 255), b: Math.round(rgb[2] * 255) }
    }
    function componentToHex(c) {
        var hex = c.toString(16)
        return hex.length === 1 ? "0" + hex : hex
    }
    function rgbToHexString(r, g, b) {
        return "#" + componentToHex(r) + componentToHex(g) + componentToHex(b)
    }
    function hueSliderValueToRGBString(value) {
        var c = hsv_to_rgb(value, 1, 1)
        return rgbToHexString(c.r, c.g, c.b)
    }
    function lumositySliderValueToRGBString(value) {
        var c = hsv_to_rgb(1, 0, value)
        return rgbToHexString(c.r, c.g, c.b)
    }

    QtObject {
        id: __internal

        function chooseType(type) {
            if (!teffect || type === selectionType)
                return
            teffect.selType = type
            if (isSelectionMask(teffect.maskType))
                teffect.maskType = maskOfType(type)
            teffect.procPreview()
            teffect.setUndoPoint()
        }

        // The radio buttons follow the stored type; an unknown one leaves them.
        function showType() {
            var button = [colorButton, lumButton, spotButton][selectionType]
            if (button)
                button.checked = true
        }

        function writeKey(key, value) {
            if (!teffect)
                return
            teffect[key] = value
            teffect.procPreview()
        }

        function commit() {
            if (teffect)
                teffect.setUndoPoint()
        }

        function toggleKey(key, value) {
            if (!teffect)
                return
            teffect[key] = value
            teffect.procPreview()
            teffect.setUndoPoint()
        }

        function loadOverlay() { enableButton.loadOverlay() }
        function unloadOverlay() { enableButton.unloadOverlay() }

        function bindOverlay(item) {
            if (!item)
                return
            item.pCenter = Qt.binding(function() { return teffect.selPosition })
            item.pSize = Qt.binding(function() { return teffect.selSize })
            item.pXScale = Qt.binding(function() { return teffect.selXScale })
            item.pYScale = Qt.binding(function() { return teffect.selYScale })
            item.pRotate = Qt.binding(function() { return teffect.selRotate })
            item.pTransition = Qt.binding(function() { return teffect.selTransition })
            item.imSize = Qt.binding(function() { return overlayLoader.imageSize })
            item.imScale = Qt.binding(function() { return overlayLoader.zoom })
        }

        function edit(key, value) {
            if (enableButton.editing())
                writeKey(key, value)
        }
        function pressedHandler(location) { edit("selPosition", location) }
        function positionChangedHandler(location) { edit("selPosition", location) }
        function releasedHandler(location) {
            if (enableButton.editing())
                teffect.setUndoPoint()
        }
        function sizeChangedHandler(sz) { edit("selSize", sz) }
        function rotateChangedHandler(rotation) { edit("selRotate", rotation) }
    }

    Connections {
        target: _top.teffect
        ignoreUnknownSignals: true
        function onSelTypeChanged() { __internal.showType() }
        function onMaskTypeChanged() { __internal.showType() }
        function onSelInvertColorChanged(selInvertColor) { invertColor.checked = selInvertColor }
        function onSelInvertLUMChanged(selInvertLUM) { invertLUM.checked = selInvertLUM }
        function onSelInvertChanged(selInvert) { invertSpot.checked = !selInvert }
    }

    // Every overlay the loader shows; the handlers act only on this panel's own.
    Connections {
        target: _top.overlayLoader ? _top.overlayLoader.item : null
        ignoreUnknownSignals: true
        function onPressed(location) { __internal.pressedHandler(location) }
        function onPositionChanged(location) { __internal.positionChangedHandler(location) }
        function onReleased(location) { __internal.releasedHandler(location) }
        function onSizeChanged(newSize) { __internal.sizeChangedHandler(newSize) }
        function onRotateChanged(newRotate) { __internal.rotateChangedHandler(newRotate) }
        function onXScaleChanged(newXScale) { __internal.edit("selXScale", newXScale) }
        function onYScaleChanged(newYScale) { __internal.edit("selYScale", newYScale) }
    }

    onVisibleChanged: if (!visible) __internal.unloadOverlay()
    Component.onCompleted: __internal.showType()

    Item { Layout.preferredHeight: 4; width: 1 }

    RowLayout {
        Layout.leftMargin: 35
        Layout.fillWidth: true

        Text {
            text: qsTr("Selection Type:")
            color: TC.colorText
            font.pointSize: fontSizeStd
        }

        ExclusiveGroup {
            id: _types
            function checkedValue() { return current ? current.value : 0 }
        }
        Component {
            id: _radioStyle
            RadioButtonStyle {
                label: Text {
                    text: control.text
                    color: TC.colorText
                    font.pointSize: fontSizeStd
                }
            }
        }
        Column {
            Layout.preferredHeight: 50
            RadioButton {
                id: colorButton
                objectName: "colorButton"
                property int value: 0
                text: "Color"
                checked: true
                exclusiveGroup: _types
                style: _radioStyle
                onCheckedChanged: if (checked) __internal.chooseType(value)
            }
            RadioButton {
                id: lumButton
                objectName: "lumButton"
                property int value: 1
                text: "Lumosity"
                exclusiveGroup: _types
                style: _radioStyle
                onCheckedChanged: if (checked) __internal.chooseType(value)
            }
            RadioButton {
                id: spotButton
                objectName: "spotButton"
                property int value: 2
                text: "Spot"
                exclusiveGroup: _types
                style: _radioStyle
                onCheckedChanged: if (checked) __internal.chooseType(value)
            }
        }
        Item { Layout.fillWidth: true }
        TToolButtonIcon {
            id: invertColor
            objectName: "invertColor"
            text: qsTr("Invert")
            iconSource: "qrc:/TControls/icons/inverse-white.png"
            checkable: true
            checked: !!_top.teffect && _top.teffect.selInvertColor
            visible: _top.selectionType === 0
            Layout.alignment: Qt.AlignRight
            onClicked: __internal.toggleKey("selInvertColor", checked)
        }
        TToolButtonIcon {
            id: invertLUM
            objectName: "invertLUM"
            text: qsTr("Invert")
            iconSource: "qrc:/TControls/icons/inverse-white.png"
            checkable: true
            checked: !!_top.teffect && _top.teffect.selInvertLUM
            visible: _top.selectionType === 1
            Layout.alignment: Qt.AlignRight
            onClicked: __internal.toggleKey("selInvertLUM", checked)
        }
        TToolButtonIcon {
            id: invertSpot
            objectName: "invertSpot"
            text: qsTr("Invert")
            iconSource: "qrc:/TControls/icons/inverse-white.png"
            checkable: true
            checked: !!_top.teffect && !_top.teffect.selInvert
            visible: _top.selectionType === 2
            onClicked: __internal.toggleKey("selInvert", !checked)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignHCenter
        visible: _top.selectionType === 2
        PmOverlayToggle {
            id: enableButton
            objectName: "enableButton"
            text: qsTr("Edit")
            iconSource: "qrc:/TControls/icons/center-white.png"
            uid: _top.uid
            overlaySource: _top.overlaySource
            onOverlayLoaded: __internal.bindOverlay(item)
            onVisibleChanged: followVisibility(!!_top.teffect)
        }
        Item { Layout.fillWidth: true }
    }

    ColumnLayout {
        Layout.fillWidth: true

        PmSelectionSliderRow {
            sliderName: "hueSlider"
            text: "Hue"
            key: "selValueCOLOR"
            target: _top.teffect
            defaultValue: 1
            backgroundImage: "qrc:/TControls/icons/Slider-hue.png"
            shown: _top.selectionType === 0
            swatchColor: _top.teffect ? _top.hueSliderValueToRGBString(_top.teffect.selValueCOLOR) : "transparent"
            onWrite: __internal.writeKey(key, value)
            onCommit: __internal.commit()
        }
        PmSelectionSliderRow {
            sliderName: "hueRangeSlider"
            text: "Range"
            key: "selRangeCOLOR"
            target: _top.teffect
            swatchSpace: true
            shown: _top.selectionType === 0
            onWrite: __internal.writeKey(key, value)
            onCommit: __internal.commit()
        }
        PmSelectionSliderRow {
            sliderName: "lumSlider"
            text: "LUM"
            key: "selValueLUM"
            target: _top.teffect
            shown: _top.selectionType === 1
            swatchColor: _top.teffect ? _top.lumositySliderValueToRGBString(_top.teffect.selValueLUM) : "transparent"
            onWrite: __internal.writeKey(key, value)
            onCommit: __internal.commit()
        }
        PmSelectionSliderRow {
            sliderName: "lumRangeSlider"
            text: "Range"
            key: "selRangeLUM"
            target: _top.teffect
            swatchSpace: true
            shown: _top.selectionType === 1
            onWrite: __internal.writeKey(key, value)
            onCommit: __internal.commit()
        }
        PmSelectionSliderRow {
            sliderName: "transitionSlider"
            text: "Transition"
            key: "selTransition"
            target: _top.teffect
            defaultValue: 1
            shown: _top.selectionType === 2
            onWrite: __internal.writeKey(key, value)
            onCommit: __internal.commit()
        }
        PmSelectionSliderRow {
            sliderName: "colorAwareSlider"
            text: "Color Aware"
            key: "selColorAware"
            target: _top.teffect
            shown: _top.selectionType === 2
            onWrite: __internal.writeKey(key, value)
            onCommit: __internal.commit()
        }
    }

    Item { Layout.preferredHeight: 4; width: 1 }
}
