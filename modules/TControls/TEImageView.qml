import QtQuick 2.5
import TControls 1.0
import TBase 1.0

// A light image preview of an effect: the after view over the before view,
// drag to pan and wheel to zoom while panning is on, and an overlay slot
// that excludes panning. zoom is the magnification of the full-size image.
Rectangle {
    id: totalRect

    property alias inputViewerUid: imageview0.uid
    property alias outputViewerUid: imageview.uid
    property real zoom: 1.0
    property bool panningEnabled: false
    property real fitZoom: 0.0
    property real minZoom: fitZoom * 0.25
    property real maxZoom: 2.0
    property alias showAfter: imageview.visible
    property alias previewOverlayLoader: afterOverlay

    function resetPannning() {
        imageview.anchors.horizontalCenterOffset = 0
        imageview.anchors.verticalCenterOffset = 0
    }
    function computeFitZoom(image, w, h) {
        var s = TUtils.tsmatSize(image)
        if (s.width > 0 && s.height > 0 && w > 0 && h > 0)
            return Math.min(1, Math.max(0.001, Math.min(w / s.width, h / s.height)))
        return 1
    }
    function computeLowRezDec(imageSize, w, h) {
        if (imageSize.width <= 0 || imageSize.height <= 0 || w <= 0 || h <= 0)
            return 1
        var refW = Math.max(1620, w)
        var refH = Math.max(1000, h)
        return Math.max(1, Math.floor(Math.min(imageSize.width / refW, imageSize.height / refH)))
    }

    onFitZoomChanged: if (fitZoom > 0) zoom = fitZoom
    onPanningEnabledChanged: if (panningEnabled) afterOverlay.overlayUid = ""

    MouseArea {
        id: panMA
        objectName: "panMA"
        anchors.fill: parent
        visible: totalRect.panningEnabled
        property bool started: false
        property real sx
        property real sy
        onVisibleChanged: if (visible) afterOverlay.source = ""
        onPressed: {
            started = true
            sx = imageview.anchors.horizontalCenterOffset - mouse.x
            sy = imageview.anchors.verticalCenterOffset - mouse.y
        }
        onPositionChanged: {
            if (!started)
                return
            imageview.anchors.horizontalCenterOffset = mouse.x + sx
            imageview.anchors.verticalCenterOffset = mouse.y + sy
        }
        onReleased: if (started) started = false
        onWheel: {
            var d = wheel.angleDelta.y / 120
            if (d > 0)
                totalRect.zoom = totalRect.zoom * (1 + 0.1 * d)
            else
                totalRect.zoom = totalRect.zoom / (1 - 0.1 * d)
            if (totalRect.zoom > totalRect.maxZoom)
                totalRect.zoom = totalRect.maxZoom
            if (totalRect.zoom < totalRect.minZoom)
                totalRect.zoom = totalRect.minZoom
        }
    }

    Item {
        id: afterRect
        anchors.fill: parent
        clip: true

        TGLImageView {
            id: imageview0
            objectName: "imageview0"
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: imageview.anchors.horizontalCenterOffset
            anchors.verticalCenterOffset: imageview.anchors.verticalCenterOffset
            // Its own imageScale: stays in register when drawn at another resolution.
            scale: totalRect.zoom / imageScale
        }

        TGLImageView {
            id: imageview
            objectName: "imageview"
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 0
            anchors.verticalCenterOffset: 0
            scale: totalRect.zoom / imageScale

            Loader {
                id: afterOverlay
                anchors.fill: parent
                z: 100
                property string overlayUid: ""
                onOverlayUidChanged: if (overlayUid !== "") totalRect.panningEnabled = false
            }
        }
    }
}
