import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TControls 1.0

// The "Brush" masking tab: a mask painted over the preview with a round brush
// ("Black" draws, "White" erases). Its teffect is the masking panel's, reached
// through the panel's scope. Each loaded brush overlay is hooked up once, so a
// stroke lays one dab per press, move and release and ends in one undo point.
ColumnLayout {
    id: _top

    property var overlayLoader: null
    property string brushMaskingUID: "__GlobalBlendMask__"
    property real brushSliderValue: brushRadiusSlider.value
    property string overlaySource: "qrc:/TControls/PmMaskTEOverlay.qml"
    property real k: 0.7
    property real brushStrength: 1.0
    property real flowValue: (k - 1) * brushFlowSlider.value / (2 * k * brushFlowSlider.value - k - 1)
    property real colorAware: 0.0
    property bool maskVisible: false
    property var _hookedOverlay: null
    property bool _complete: false

    signal undoPoint()

    // The panel's own states, mirrored by binding.
    states: [
        State { name: "expanded" },
        State { name: "collapsed" }
    ]

    Layout.preferredWidth: parent ? parent.width - 16 : 0
    Layout.alignment: Qt.AlignHCenter

    Item { Layout.preferredHeight: 10; width: 1 }

    ExclusiveGroup {
        id: brushErase
    }

    RowLayout {
        Layout.preferredWidth: _top.parent ? _top.parent.width : 0
        Item { width: 10 }
        TToolButtonIcon {
            id: brushButton
            objectName: "brushButton"
            text: qsTr("Brush")
            tooltip: qsTr("Enable brushing")
            iconSource: "qrc:/TComponents/icons/brush.png"
            checkable: true
            checked: false
            onClicked: {
                if (checked)
                    _top.loadOverlay()
                else
                    _top.unloadOverlay()
                _top.undoPoint()
            }
        }
        TToolButtonIcon {
            id: blackPaintButton
            text: qsTr("Black")
            tooltip: qsTr("Draw mask")
            iconSource: "qrc:/TComponents/icons/droplet_000000_25.png"
            checkable: true
            checked: true
            exclusiveGroup: brushErase
            enabled: brushButton.checked
            onClicked: {
                _top.brushStrength = 1
                _top.pushBrush()
            }
        }
        TToolButtonIcon {
            id: whitePaintButton
            objectName: "whitePaintButton"
            text: qsTr("White")
            tooltip: qsTr("Erase mask")
            iconSource: "qrc:/TComponents/icons/droplet_ffffff_25.png"
            checkable: true
            checked: false
            exclusiveGroup: brushErase
            enabled: brushButton.checked
            onClicked: {
                _top.brushStrength = 0
                _top.pushBrush()
            }
        }
        Item { Layout.fillWidth: true }
        TToolButtonIcon {
            id: invertButton
            objectName: "brushInvertButton"
            text: qsTr("Invert")
            tooltip: qsTr("Invert mask")
            iconSource: "qrc:/TControls/icons/inverse-white.png"
            enabled: brushButton.checked
            onClicked: {
                _top.invertMask()
                _top.undoPoint()
            }
        }
        TToolButtonIcon {
            id: resetButton
            objectName: "brushResetButton"
            text: qsTr("Reset")
            tooltip: qsTr("Reset mask")
            iconSource: "qrc:/TComponents/icons/reset.png"
            enabled: brushButton.checked
            onClicked: {
                _top.clearMask()
                _top.undoPoint()
            }
        }
        Item { width: 10 }
    }

    ColumnLayout {
        id: brushSlidersColumnLayout
        // The sliders' own width gives them the parameter panels' insets.
        Layout.preferredWidth: _top.parent ? _top.parent.width : 0
        Layout.alignment: Qt.AlignHCenter
        enabled: brushButton.checked
        opacity: brushButton.checked ? 1.0 : 0.2

        PmSlider {
            id: brushRadiusSlider
            objectName: "brushRadiusSlider"
            text: qsTr("Radius")
            defaultValue: 0.3
            minimumValue: 0.01
            maximumValue: 1.0
            stepSize: 0.01
            value: defaultValue
            onUpdateValue: {
                brushRadiusSlider.value = value
                _top.pushBrush()
            }
            onValueChanged: _top.pushBrush()
            onUndoPoint: _top.pushBrush()
            Component.onCompleted: value = defaultValue
        }
        PmSlider {
            id: brushFlowSlider
            objectName: "brushFlowSlider"
            text: qsTr("Strength")
            defaultValue: 1.0
            minimumValue: 0.0
            maximumValue: 1.0
            value: defaultValue
            onUpdateValue: {
                brushFlowSlider.value = value
                _top.pushBrush()
            }
            onUndoPoint: _top.pushBrush()
        }
        PmSlider {
            id: brushHardnessSlider
            objectName: "brushHardnessSlider"
            text: qsTr("Hardness")
            defaultValue: 0.3
            minimumValue: 0.0
            maximumValue: 1.0
            value: 0.3
            onUpdateValue: {
                brushHardnessSlider.value = value
                _top.pushBrush()
            }
            onValueChanged: _top.pushBrush()
            onUndoPoint: _top.pushBrush()
        }
        PmToggleButtonStd {
            id: brushColorAwarenessToggle
            objectName: "brushColorAwarenessToggle"
            labelText: qsTr("Color Aware")
            leftText: qsTr("No")
            rightText: qsTr("Yes")
            sliderWidth: 60
            sliderHeight: 25
            value: 0
            onUpdateValue: brushColorAwarenessToggle.value = value
            onUndoPoint: {
                _top.colorAware = brushColorAwarenessToggle.value
                _top.pushBrush()
            }
        }
    }

    Item { Layout.preferredHeight: 40; width: 1 }

    Connections {
        target: _top.overlayLoader
        function onLoaded() {
            _top.onLoaded()
        }
    }

    onStateChanged: determineBrushToolState()
    onMaskVisibleChanged: determineBrushToolState()
    onVisibleChanged: determineBrushToolState()
    onOverlayLoaderChanged: {
        if (overlayLoader && teffect.maskType === 4 && brushButton.checked) {
            loadOverlay()
            hookUpOverlay()
        }
    }

    Component.onCompleted: {
        _complete = true
        enableBrush()
        pushBrush()
        onLoaded()
    }

    // The sliders read each other: nothing is pushed until all of them exist.
    function pushBrush() {
        if (!_complete)
            return
        teffect.setBrush(brushMaskingUID, brushRadiusSlider.value, brushStrength, brushHardnessSlider.value, flowValue,
                         colorAware)
    }

    function determineBrushToolState() {
        if (maskVisible && state === "expanded" && visible)
            enableBrush()
        else
            disableBrush()
    }

    function enableBrush() {
        brushButton.checked = true
        loadOverlay()
    }

    function disableBrush() {
        brushButton.checked = false
        unloadOverlay()
    }

    function loadOverlayIfBrushButtonChecked() {
        if (brushButton.checked)
            loadOverlay()
    }

    function loadOverlay() {
        if (!overlayLoader || overlayLoader.overlayUid === "__GlobalBlendMask__")
            return
        overlayLoader.overlayUid = "__GlobalBlendMask__"
        overlayLoader.source = overlaySource
    }

    function unloadOverlay() {
        if (!overlayLoader || overlayLoader.overlayUid !== brushMaskingUID)
            return
        overlayLoader.overlayUid = ""
        overlayLoader.source = ""
    }

    function onLoaded() {
        if (overlayLoader && overlayLoader.overlayUid === brushMaskingUID)
            hookUpOverlay()
    }

    function hookUpOverlay() {
        var item = overlayLoader ? overlayLoader.item : null
        if (!item || item === _hookedOverlay)
            return
        _hookedOverlay = item
        item.pressed.connect(pressedHandler)
        item.positionChanged.connect(positionChangedHandler)
        item.released.connect(releasedHandler)
        item.maskRadius = Qt.binding(function() { return teffect.maxBrushRadius * _top.brushSliderValue })
        item.maskHardness = Qt.binding(function() { return brushHardnessSlider.value })
        item.zoom = Qt.binding(function() { return _top.overlayLoader ? _top.overlayLoader.zoom : 1 })
    }

    function pressedHandler(location) {
        if (!brushButton.checked)
            return
        teffect.drawPoint(brushMaskingUID, location, true, false)
        teffect.procPreview()
    }

    function positionChangedHandler(location) {
        if (!brushButton.checked)
            return
        teffect.drawPoint(brushMaskingUID, location, false, false)
        teffect.procPreview()
    }

    function releasedHandler(location) {
        if (!brushButton.checked)
            return
        teffect.drawPoint(brushMaskingUID, location, false, true)
        snapshot()
    }

    function maskCommand(type) {
        teffect.drawPoint(brushMaskingUID, Qt.point(0, 0), false, false, { "type": type })
    }

    function snapshot() {
        maskCommand("snapshot")
        teffect.procPreview()
        teffect.maskUndoTarget = brushMaskingUID
        teffect.setUndoPoint()
    }

    function clearMask() {
        maskCommand("reset")
        snapshot()
    }

    function invertMask() {
        maskCommand("invert")
        snapshot()
    }
}
