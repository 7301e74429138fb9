import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// Brush mask panel: paints the effect's mask on the preview through the
// painting overlay ("Black" paints, "White" erases), with Reset and Invert of
// the whole mask. Brush settings reach the effect only when committed; every
// stroke, Reset and Invert ends in a snapshot of the mask and one undo point.
// Brush starts on while the panel shows; from the first change of the
// loader's owner (or a click) it shows whether the loader holds this panel's
// overlay.
ColumnLayout {
    id: masktop

    property TEffect teffect: null
    property string uid: ""
    property alias overlayLoader: enableButton.overlayLoader
    property string overlaySource: "qrc:/TControls/PmMaskTEOverlay.qml"
    property real brushSliderValue: radius.value
    property real k: 0.7
    property real brushStrength: 1
    property real flowValue: (k - 1) * flow.value / (2 * k * flow.value - k - 1)
    property real colorAware: 0
    property int maskThumbnailMaxLength: TC.widthRightPan - 88
    // Brush follows the panel's visibility until the loader's owner first
    // changes or the user clicks it; another panel clearing its own overlay
    // does not count, so which panel reacts first to a switch does not matter.
    property bool _brushFollowsVisibility: true
    property string _lastOverlayUid: ""

    Layout.minimumWidth: TC.widthRightPan - 44
    Layout.maximumWidth: TC.widthRightPan - 44
    Layout.alignment: Qt.AlignHCenter

    function pushBrush() {
        if (teffect)
            teffect.setBrush(uid, radius.value, brushStrength, hardness.value, flowValue, colorAware)
    }

    function maskCommand(type) {
        teffect.drawPoint(uid, Qt.point(0, 0), false, false, { "type": type })
    }

    function snapshot() {
        if (!teffect)
            return
        maskCommand("snapshot")
        teffect.procPreview()
        teffect.maskUndoTarget = uid
        teffect.setUndoPoint()
    }

    function loadOverlay() { enableButton.loadOverlay() }
    function unloadOverlay() { enableButton.unloadOverlay() }

    function painting() {
        return !!teffect && enableButton.checked && enableButton.ownsLoader()
    }
    function pressedHandler(location) {
        if (!painting())
            return
        teffect.drawPoint(uid, location, true, false)
        teffect.procPreview()
    }
    function positionChangedHandler(location) {
        if (!painting())
            return
        teffect.drawPoint(uid, location, false, false)
        teffect.procPreview()
    }
    function releasedHandler(location) {
        if (!painting())
            return
        teffect.drawPoint(uid, location, false, true)
        snapshot()
    }

    function bindOverlay(item) {
        if (!item)
            return
        item.maskRadius = Qt.binding(function() { return masktop.teffect.maxBrushRadius * masktop.brushSliderValue })
        item.maskHardness = Qt.binding(function() { return hardness.value })
        item.zoom = Qt.binding(function() { return masktop.overlayLoader.zoom })
    }

    // Loads (Brush on) or clears (off) the overlay.
    function followBrush() {
        if (enableButton.checked)
            loadOverlay()
        else
            unloadOverlay()
    }

    Connections {
        target: masktop.overlayLoader
        ignoreUnknownSignals: true
        function onOverlayUidChanged() {
            var now = masktop.overlayLoader.overlayUid
            if (now !== "" || masktop._lastOverlayUid === masktop.uid)
                masktop._brushFollowsVisibility = false
            masktop._lastOverlayUid = now
        }
    }

    Connections {
        target: masktop.overlayLoader ? masktop.overlayLoader.item : null
        ignoreUnknownSignals: true
        function onPressed(location) { masktop.pressedHandler(location) }
        function onPositionChanged(location) { masktop.positionChangedHandler(location) }
        function onReleased(location) { masktop.releasedHandler(location) }
    }

    onVisibleChanged: enableButton.followVisibility(!!teffect)
    // A new view's loader: the brush mask keeps being painted there.
    onOverlayLoaderChanged: {
        if (overlayLoader && teffect && teffect.maskType === 4 && enableButton.checked)
            loadOverlay()
    }
    Component.onCompleted: {
        enableButton.checked = enableButton.visible
        pushBrush()
        if (visible && teffect && enableButton.checked)
            loadOverlay()
    }

    Item { Layout.preferredHeight: 4; width: 1 }

    ExclusiveGroup { id: brushErase }

    RowLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignHCenter

        PmOverlayToggle {
            id: enableButton
            objectName: "enableButton"
            text: qsTr("Brush")
            iconSource: "qrc:/TComponents/icons/paint-brush-1.png"
            uid: masktop.uid
            overlaySource: masktop.overlaySource
            onOverlayLoaded: masktop.bindOverlay(item)
            onClicked: masktop._brushFollowsVisibility = false
            onVisibleChanged: {
                if (masktop._brushFollowsVisibility)
                    checked = visible
                masktop.followBrush()
            }
        }
        TToolButtonIcon {
            id: brushButton
            objectName: "brushButton"
            text: qsTr("Black")
            iconSource: "qrc:/TControls/icons/black-l.png"
            checkable: true
            checked: true
            exclusiveGroup: brushErase
            enabled: enableButton.checked
            onClicked: {
                masktop.brushStrength = 1
                masktop.pushBrush()
            }
        }
        TToolButtonIcon {
            id: eraseButton
            objectName: "eraseButton"
            text: qsTr("White")
            iconSource: "qrc:/TControls/icons/white-l.png"
            checkable: true
            exclusiveGroup: brushErase
            enabled: enableButton.checked
            onClicked: {
                masktop.brushStrength = 0
                masktop.pushBrush()
            }
        }
        TToolButtonIcon {
            objectName: "resetButton"
            text: qsTr("Reset")
            iconSource: "qrc:/TComponents/icons/painting-canvas.png"
            enabled: enableButton.checked
            onClicked: {
                masktop.maskCommand("reset")
                masktop.snapshot()
            }
        }
        TToolButtonIcon {
            objectName: "invertButton"
            text: qsTr("Invert")
            iconSource: "qrc:/TControls/icons/inverse-white.png"
            enabled: enableButton.checked
            onClicked: {
                masktop.maskCommand("invert")
                masktop.snapshot()
            }
        }
    }

    // The sliders show the user's value at once; the effect gets it on release.
    ColumnLayout {
        id: maskSliders
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignHCenter
        visible: enableButton.checked

        PmToggleButtonStd {
            id: _clrAwareChkBox
            objectName: "colorAwareToggle"
            labelText: qsTr("Color Aware")
            leftText: qsTr("No")
            rightText: qsTr("Yes")
            sliderWidth: 60
            sliderHeight: 16
            value: 0
            defaultValue: 0
            onUpdateValue: _clrAwareChkBox.value = value
            onUndoPoint: {
                masktop.colorAware = _clrAwareChkBox.value
                masktop.pushBrush()
            }
        }
        PmSlider {
            id: radius
            objectName: "radiusSlider"
            text: qsTr("Radius")
            minimumValue: 0.01
            maximumValue: 1
            defaultValue: 0.3
            value: 0.3
            Layout.fillWidth: true
            onUpdateValue: radius.value = value
            onUndoPoint: masktop.pushBrush()
        }
        PmSlider {
            id: flow
            objectName: "strengthSlider"
            text: qsTr("Strength")
            minimumValue: 0
            maximumValue: 1
            defaultValue: 0
            value: 1
            Layout.fillWidth: true
            onUpdateValue: flow.value = value
            onUndoPoint: masktop.pushBrush()
        }
        PmSlider {
            id: hardness
            objectName: "hardnessSlider"
            text: qsTr("Hardness")
            minimumValue: 0
            maximumValue: 1
            defaultValue: 0
            value: 1
            Layout.fillWidth: true
            onUpdateValue: hardness.value = value
            onUndoPoint: masktop.pushBrush()
        }
    }
}
