import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtQuick.Dialogs 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NTexture 1.0

// The edge blur layer's panel: blur and transition, and an Edit button that
// lays the ellipse editor over the preview, where moving, sizing, scaling
// and turning the ellipse edits the focus area. Only the editor's release is
// an undo step.
TENodeGUIStd {
    id: _top

    Item {
        id: p
        visible: false
        property string edgeBlurSpotMaskingUID: "__EdgeBlurSpotSelection__"
        property string overlaySource: "qrc:/TControls/PmEllipseOverlay.qml"
    }

    TToolButtonIcon {
        id: launchEllipseToolButton
        objectName: "launchEllipseToolButton"
        Layout.alignment: Qt.AlignLeft
        checkable: true
        checked: !!_top.previewOverlayLoader && String(_top.previewOverlayLoader.source) === p.overlaySource
        iconSource: "qrc:/TControls/icons/center-white.png"
        text: qsTr("Edit")
        tooltip: qsTr("Adjust the shape of your blur effect")
        onClicked: checked ? _top.loadOverlay(p.overlaySource, p.edgeBlurSpotMaskingUID) : _top.unloadOverlay()
        onVisibleChanged: {
            if (!visible && checked) {
                checked = false
                _top.unloadOverlay()
            }
        }
    }

    Connections {
        id: previewOverlayLoaderConnections
        target: _top.previewOverlayLoader
        function onSourceChanged() {
            if (String(_top.previewOverlayLoader.source) !== p.overlaySource)
                launchEllipseToolButton.checked = false
        }
    }

    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "blurAmount"; text: qsTr("Blur")
        minimumValue: 0; maximumValue: 1; defaultValue: 0
    }
    TENodeParamSlider {
        tnode: _top.tnode; teffect: _top.teffect; key: "transition"; text: qsTr("Transition")
        minimumValue: 0; maximumValue: 1; defaultValue: 0
    }

    function loadOverlay(source, uid) {
        var loader = _top.previewOverlayLoader
        loader.source = source
        loader.overlayUid = uid
        var editor = loader.item
        editor.pCenter = Qt.binding(function () { return _top.tnode.focusCenter })
        editor.pSize = Qt.binding(function () { return _top.tnode.blurRadiusRelative })
        editor.pXScale = Qt.binding(function () { return _top.tnode.a_outerScale })
        editor.pYScale = Qt.binding(function () { return _top.tnode.b_outerScale })
        editor.pRotate = Qt.binding(function () { return _top.tnode.angle })
        editor.pTransition = Qt.binding(function () { return _top.tnode.transition })
        editor.imSize = Qt.binding(function () {
            return _top.previewOverlayLoader ? _top.previewOverlayLoader.imageSize : Qt.size(0, 0)
        })
        editor.imDec = Qt.binding(function () {
            return _top.previewOverlayLoader ? _top.previewOverlayLoader.imageDec : 1
        })
        editor.imScale = Qt.binding(function () {
            return _top.previewOverlayLoader ? _top.previewOverlayLoader.imScale : 1
        })
        editor.pressed.connect(pressedHandler)
        editor.positionChanged.connect(positionChangedHandler)
        editor.released.connect(releasedHandler)
        editor.xScaleChanged.connect(xScaleChangedHandler)
        editor.yScaleChanged.connect(yScaleChangedHandler)
        editor.sizeChanged.connect(sizeChangedHandler)
        editor.rotateChanged.connect(rotateChangedHandler)
    }

    function unloadOverlay() {
        _top.previewOverlayLoader.source = ""
        _top.previewOverlayLoader.overlayUid = ""
    }

    function pressedHandler(location) {
        _top.tnode.focusCenter = location
        _top.teffect.procPreview()
    }
    function positionChangedHandler(location) {
        _top.tnode.focusCenter = location
        _top.teffect.procPreview()
    }
    function releasedHandler(location) {
        _top.teffect.setUndoPoint()
    }
    function xScaleChangedHandler(xscale) {
        _top.tnode.a_outerScale = xscale
        _top.teffect.procPreview()
    }
    function yScaleChangedHandler(yscale) {
        _top.tnode.b_outerScale = yscale
        _top.teffect.procPreview()
    }
    function sizeChangedHandler(sz) {
        _top.tnode.blurRadiusRelative = sz
        _top.teffect.procPreview()
    }
    function rotateChangedHandler(rotation) {
        _top.tnode.angle = rotation
        _top.teffect.procPreview()
    }
}
