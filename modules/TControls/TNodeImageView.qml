import QtQuick 2.5
import TControls 1.0
import TBase 1.0

// A light preview of one node's output frame buffer, with drag to pan and
// wheel to zoom while panning is on, and an overlay slot that excludes
// panning. zoom is the magnification of the full-size image.
Rectangle {
    id: totalRect

    property TNode tnode: null
    property real zoom: 0.5
    property bool panningEnabled: false
    property real fitZoom: 0.0
    property real minZoom: fitZoom * 0.25
    property real maxZoom: 2.0
    property alias previewOverlayLoader: afterOverlay
    property alias fboView: imageview

    function resetPannning() {
        imageview.anchors.horizontalCenterOffset = 0
        imageview.anchors.verticalCenterOffset = 0
    }

    onTnodeChanged: if (tnode) console.log("onTnodeChanged " + tnode.className)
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

        TFboView {
            id: imageview
            objectName: "imageview"
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 0
            anchors.verticalCenterOffset: 0
            scale: totalRect.zoom / imageScale
            nodeUid: totalRect.tnode ? totalRect.tnode.uid : 0
            fboId: "_output_"
            tag: ""

            Loader {
                id: afterOverlay
                anchors.fill: parent
                property string uid: ""
                property string overlayUid: ""
                onOverlayUidChanged: if (overlayUid !== "") totalRect.panningEnabled = false
            }
        }
    }
}
