import QtQuick 2.5
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0

// The "Spot" masking tab: an ellipse placed, sized, stretched and rotated on
// the preview with the ellipse overlay, plus its edge transition and colour
// awareness. The overlay only reports drags; the tab writes the keys and the
// overlay follows through its bindings. Each loaded overlay is hooked up once,
// whichever path (the loader's loaded, a replaced loader) reaches it first.
ColumnLayout {
    id: _top

    property TEffect teffect: null
    property var overlayLoader: null
    property string spotMaskingUID: "__GlobalSpotSelection__"
    property string overlaySource: "qrc:/TControls/PmEllipseOverlay.qml"
    property bool maskVisible: false
    property var checkableButtonState: ({
        "editButtonChecked": spotToolButton.checked,
        "invertSpotButtonChecked": invertSpotButton.checked
    })
    property var _hookedOverlay: null

    signal undoPoint()

    Layout.preferredWidth: parent ? parent.width - 16 : 0
    Layout.alignment: Qt.AlignHCenter

    Item { Layout.preferredHeight: 10; width: 1 }

    RowLayout {
        id: buttonRowLayout
        Layout.preferredWidth: _top.parent ? _top.parent.width : 0
        Item { width: 10 }
        TToolButtonIcon {
            id: spotToolButton
            objectName: "spotToolButton"
            text: qsTr("Edit")
            tooltip: qsTr("Adjust center")
            iconSource: "qrc:/TControls/icons/center-white.png"
            checkable: true
            Layout.alignment: Qt.AlignLeft
            onClicked: {
                if (checked)
                    _top.loadOverlay()
                else
                    _top.unloadOverlay()
                _top.undoPoint()
            }
        }
        Item { Layout.fillWidth: true }
        TToolButtonIcon {
            id: invertSpotButton
            objectName: "invertSpotButton"
            text: qsTr("Invert")
            tooltip: qsTr("Invert mask")
            iconSource: "qrc:/TControls/icons/inverse-white.png"
            checkable: true
            checked: !!_top.teffect && !_top.teffect.selInvert
            Layout.alignment: Qt.AlignLeft
            onClicked: {
                _top.teffect.selInvert = !checked
                _top.teffect.procPreview()
                _top.undoPoint()
            }
        }
        TToolButtonIcon {
            id: resetButton
            objectName: "spotResetButton"
            text: qsTr("Reset")
            tooltip: qsTr("Reset mask")
            iconSource: "qrc:/TComponents/icons/reset.png"
            onClicked: {
                _top.clearMask()
                _top.undoPoint()
            }
        }
        Item { width: 10 }
    }

    ColumnLayout {
        id: maskSliders
        // The sliders' own width gives them the parameter panels' insets.
        Layout.preferredWidth: _top.parent ? _top.parent.width : 0
        PmSlider {
            objectName: "transitionSlider"
            text: "Transition"
            minimumValue: 0
            maximumValue: 1
            defaultValue: _top.teffect ? _top.teffect.defaultValue("selTransition") : 0
            value: _top.teffect ? _top.teffect.selTransition : 0
            // A slider shows and hides itself by isEnabled.
            isEnabled: !!_top.teffect && _top.teffect.maskType === 1
            onUpdateValue: _top.writeKey("selTransition", value)
            onUndoPoint: _top.undoPoint()
        }
        PmSlider {
            objectName: "colorAwareSlider"
            text: "Color Aware"
            minimumValue: 0
            maximumValue: 1
            defaultValue: _top.teffect ? _top.teffect.defaultValue("selColorAware") : 0
            value: _top.teffect ? _top.teffect.selColorAware : 0
            isEnabled: !!_top.teffect && _top.teffect.maskType === 1
            onUpdateValue: _top.writeKey("selColorAware", value)
            onUndoPoint: _top.undoPoint()
        }
    }

    Item { Layout.preferredHeight: 40; width: 1 }

    Connections {
        target: _top.teffect
        function onSelInvertChanged(selInvert) {
            if (invertSpotButton.checked !== !selInvert) invertSpotButton.checked = !selInvert
        }
        function onParamsInfoChanged() {
            _top.restoreButtonStates()
        }
    }

    Connections {
        target: _top.overlayLoader
        function onLoaded() {
            if (_top.overlayLoader.overlayUid === _top.spotMaskingUID)
                _top.hookUpOverlay(_top.overlayLoader.item)
        }
    }

    onMaskVisibleChanged: determineSpotToolState()
    onVisibleChanged: determineSpotToolState()
    onStateChanged: {
        console.log("onstatechanged")
        determineSpotToolState()
    }
    onOverlayLoaderChanged: {
        if (overlayLoader && teffect && teffect.maskType === 1 && spotToolButton.checked) {
            loadOverlay()
            if (overlayLoader.overlayUid === spotMaskingUID)
                hookUpOverlay(overlayLoader.item)
        }
    }

    function writeKey(key, value) {
        if (!teffect)
            return
        teffect[key] = value
        teffect.procPreview()
    }

    function determineSpotToolState() {
        console.log("determineSpotToolState. maskVisible: ", maskVisible, "_top.visible: ", visible)
        if (maskVisible && visible)
            enableSpotTool()
        else
            disableSpotTool()
    }

    function enableSpotTool() {
        console.log("enableSpotTool")
        spotToolButton.checked = true
        loadOverlay()
    }

    function disableSpotTool() {
        console.log("disableDisableSpotTool")
        spotToolButton.checked = false
        unloadOverlay()
    }

    function clearMask() {
        var keys = ["selSize", "selRotate", "selXScale", "selYScale", "selPosition", "selTransition", "selColorAware"]
        for (var i = 0; i < keys.length; i++)
            teffect[keys[i]] = teffect.defaultValue(keys[i])
        teffect.procPreview()
    }

    function loadOverlay() {
        if (!overlayLoader || overlayLoader.overlayUid === spotMaskingUID)
            return
        overlayLoader.overlayUid = spotMaskingUID
        overlayLoader.source = overlaySource
        var item = overlayLoader.item
        if (!item)
            return
        item.pCenter = Qt.binding(function() { return _top.teffect.selPosition })
        item.pSize = Qt.binding(function() { return _top.teffect.selSize })
        item.pXScale = Qt.binding(function() { return _top.teffect.selXScale })
        item.pYScale = Qt.binding(function() { return _top.teffect.selYScale })
        item.pRotate = Qt.binding(function() { return _top.teffect.selRotate })
        item.pTransition = Qt.binding(function() { return _top.teffect.selTransition })
        item.imSize = Qt.binding(function() { return _top.overlayLoader ? _top.overlayLoader.imageSize : Qt.size(0, 0) })
        item.imScale = Qt.binding(function() { return _top.overlayLoader ? _top.overlayLoader.zoom : 1 })
    }

    function unloadOverlay() {
        if (!overlayLoader || overlayLoader.overlayUid !== spotMaskingUID)
            return
        overlayLoader.overlayUid = ""
        overlayLoader.source = ""
    }

    function loadOverlayIfEditButtonCheckedAndNotAlreadyLoaded() {
        if (spotToolButton.checked && overlayLoader && overlayLoader.source.toString() !== overlaySource)
            loadOverlay()
        else if (!spotToolButton.checked)
            unloadOverlay()
    }

    function hookUpOverlay(item) {
        if (!item || item === _hookedOverlay)
            return
        _hookedOverlay = item
        item.pressed.connect(pressedHandler)
        item.positionChanged.connect(positionChangedHandler)
        item.released.connect(releasedHandler)
        item.xScaleChanged.connect(xScaleChangedHandler)
        item.yScaleChanged.connect(yScaleChangedHandler)
        item.sizeChanged.connect(sizeChangedHandler)
        item.rotateChanged.connect(rotateChangedHandler)
    }

    function restoreButtonStates() {
        var info = teffect.paramsInfo
        if (!info || !info.spotMaskingButtonState)
            return
        var saved = info.spotMaskingButtonState
        if (spotToolButton.checked !== saved.editButtonChecked) {
            spotToolButton.checked = !spotToolButton.checked
            loadOverlayIfEditButtonCheckedAndNotAlreadyLoaded()
        }
        if (invertSpotButton.checked !== saved.invertSpotButtonChecked)
            invertSpotButton.checked = !invertSpotButton.checked
    }

    function setKeyWhileEditing(key, value) {
        if (!spotToolButton.checked)
            return
        teffect[key] = value
        teffect.procPreview()
    }

    function pressedHandler(location) { setKeyWhileEditing("selPosition", location) }
    function positionChangedHandler(location) { setKeyWhileEditing("selPosition", location) }
    function releasedHandler(location) {
        if (spotToolButton.checked)
            teffect.setUndoPoint()
    }
    function xScaleChangedHandler(xscale) { setKeyWhileEditing("selXScale", xscale) }
    function yScaleChangedHandler(yscale) { setKeyWhileEditing("selYScale", yscale) }
    function sizeChangedHandler(sz) { setKeyWhileEditing("selSize", sz) }
    function rotateChangedHandler(rotation) { setKeyWhileEditing("selRotate", rotation) }
}
