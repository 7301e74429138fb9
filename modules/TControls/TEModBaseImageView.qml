import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "qrc:/TBase/Jsutils.js" as JS

// The preview of an effect module's screen: loads one of the five view-mode
// files by its state, hands the views' uids to the effect and asks it for a
// preview, forwards zoom commands, offers a zoom slider and opens dropped
// image files. It draws nothing itself.
Rectangle {
    id: _top

    property alias view: viewLoader
    property var module: null
    property size imageSize: Qt.size(0, 0)
    property real zoom: viewLoader.item ? viewLoader.item.zoom : 1
    property real minScale: viewLoader.item ? viewLoader.item.minScale : 1
    property real fitScale: viewLoader.item ? viewLoader.item.fitScale : 1
    property real maxScale: viewLoader.item ? viewLoader.item.maxScale : 1
    property string _viewMode: "single.view.overlap"
    property int lowRezDec: 1

    signal viewModeWillChange()
    signal viewModeChanged(string newMode)

    state: "single.view.overlap"
    states: [
        State { name: "single.view.overlap"; PropertyChanges { target: viewLoader; source: "SingleViewOverlap.qml" } },
        State { name: "single.view.overlap.split.horizontal"; PropertyChanges { target: viewLoader; source: "SingleViewOverlapSplitHorizontal.qml" } },
        State { name: "single.view.overlap.split.vertical"; PropertyChanges { target: viewLoader; source: "SingleViewOverlapSplitVertical.qml" } },
        State { name: "split.view.horizontal"; PropertyChanges { target: viewLoader; source: "SplitViewHorizontal.qml" } },
        State { name: "split.view.vertical"; PropertyChanges { target: viewLoader; source: "SplitViewVertical.qml" } }
    ]

    function drawImage(sz) {
        imageSize = sz
        if (!viewLoader.item)
            return
        _setupImageView()
        viewLoader.item.setProcViewVisible(true)
    }
    function setSplitViewMode(viewMode) {
        viewModeWillChange()
        _viewMode = viewMode
        state = viewMode
    }
    function setShowAfter(bShowAfter) {
        if (viewLoader.item && state === "single.view.overlap")
            viewLoader.item.showAfter = bShowAfter
    }
    function previewOverlayLoader() {
        return viewLoader.item ? viewLoader.item.previewOverlayLoader : null
    }
    function zoomIn() { if (viewLoader.item) viewLoader.item.zoomIn() }
    function zoomOut() { if (viewLoader.item) viewLoader.item.zoomOut() }
    function zoom100() { if (viewLoader.item) viewLoader.item.zoom100() }
    function zoomFit() { if (viewLoader.item) viewLoader.item.zoomFit() }
    function setZoomSliderVisible(bVisible) {
        _zoomSlider.visible = bVisible && !(viewLoader.item && viewLoader.item.minScale === viewLoader.item.maxScale)
    }
    function computeLowRezDec(imSize, w, h) {
        if (imSize.width <= 0 || imSize.height <= 0 || w <= 0 || h <= 0)
            return 1
        var refW = Math.max(1620, w)
        var refH = Math.max(1000, h)
        return Math.max(1, Math.floor(Math.min(imSize.width / refW, imSize.height / refH)))
    }
    function inputChanged() {
        if (viewLoader.item)
            viewLoader.item.setProcViewVisible(false)
    }
    function clearPreview() {
        if (viewLoader.item)
            viewLoader.item.clearPreview()
    }
    function closeNavgator() {
        if (viewLoader.item)
            viewLoader.item.showNavWindow = false
    }
    function _setupImageView() {
        var v = viewLoader.item
        v.setupImageView(module, imageSize)
        teffect.inputPreviewerUid = v.inputViewerUid
        teffect.previewerUid = v.outputViewerUid
        lowRezDec = computeLowRezDec(imageSize, width, height)
        v.drawOrigView(imageSize)
        teffect.procPreview(true)
    }

    Loader {
        id: viewLoader
        objectName: "viewLoader"
        anchors.fill: parent
        onLoaded: {
            _top._setupImageView()
            _top.viewModeChanged(_top._viewMode)
        }
    }

    DropArea {
        id: imDropArea
        objectName: "imDropArea"
        anchors.fill: parent
        anchors.margins: 15
        enabled: tAppDelegate.editorMode === 0
        // A drop area accepts every drag unless told otherwise.
        onEntered: {
            drag.accepted = false
            if (!drag.hasUrls)
                return
            var ext = JS.getFileExt(drag.urls[0].toString()).toUpperCase()
            if (["JPG", "TIF", "PNG", "JPEG", "TIFF"].indexOf(ext) >= 0)
                drag.acceptProposedAction()
        }
        onDropped: {
            if (!drop.hasUrls)
                return
            globalActions.openAsking(drop.urls[0])
        }
    }

    Slider {
        id: _zoomSlider
        objectName: "zoomSlider"
        visible: false
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.rightMargin: 170
        orientation: Qt.Horizontal
        minimumValue: viewLoader.item ? viewLoader.item.minScale : 0
        maximumValue: viewLoader.item ? viewLoader.item.maxScale : 1
        value: _top.zoom
        // Only while shown: a hidden slider's value is clamped to a range that
        // may not hold the zoom yet during a view set-up.
        onValueChanged: if (visible && viewLoader.item) viewLoader.item.setZoom(value)
        onHoveredChanged: hideWhenLeft()
        onPressedChanged: hideWhenLeft()
        function hideWhenLeft() {
            if (!hovered && !pressed)
                visible = false
        }
        style: SliderStyle {
            groove: Rectangle {
                implicitWidth: 150
                implicitHeight: 8
                color: "gray"
                radius: 8
            }
            handle: Rectangle {
                anchors.centerIn: parent
                implicitWidth: 15
                implicitHeight: 25
                radius: 5
                border.width: 2
                border.color: "gray"
                color: control.pressed ? "white" : "lightgray"
            }
        }
    }
}
