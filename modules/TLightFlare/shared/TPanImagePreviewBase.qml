import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// The editors' image area: view commands, a busy strip and a zoomable view
// of `root`, whose processing resolution it sets: low while the zoom is
// below 1.2 times the fitted zoom, full again only above 1.3 times. The
// editors add their own tool buttons: `tools` after Panning, `trailingTools`
// after the spacer.
Item {
    id: top

    property var procServer: null
    property var root: null
    property alias overlayLoader: imagePreview.previewOverlayLoader
    property alias actBefore: aBefore
    property alias actZoomIn: aZoomIn
    property alias actZoomOut: aZoomOut
    property alias actZoom100: aZoom100
    property alias actZoomFit: aZoomFit
    property alias actPan: aPan
    property alias imagePreview: imagePreview
    property alias tools: toolSlot.data
    property alias trailingTools: trailingSlot.data

    Action {
        id: aBefore
        text: "Before"
        iconSource: "qrc:/TControls/icons/original_ffffff_25.png"
        checkable: true
        onToggled: {
            if (checked) {
                imagePreview.fboView.fboId = "_input_"
                imagePreview.tnode.updateFbo("", imagePreview.fboView.fboId)
            } else {
                imagePreview.fboView.fboId = "_output_"
            }
        }
    }
    Action {
        id: aZoomIn
        text: "Zoom+"
        tooltip: qsTr("Increase preview image size")
        iconSource: "qrc:/TControls/icons/in_ffffff_25.png"
        onTriggered: imagePreview.zoom = Math.min(imagePreview.zoom * 1.25, imagePreview.maxZoom)
    }
    Action {
        id: aZoomOut
        text: "Zoom-"
        iconSource: "qrc:/TControls/icons/out_ffffff_25.png"
        onTriggered: imagePreview.zoom = Math.max(imagePreview.zoom / 1.25, imagePreview.minZoom)
    }
    Action {
        id: aZoom100
        text: "100%"
        iconSource: "qrc:/TControls/icons/100_ffffff_25.png"
        onTriggered: imagePreview.zoom = 1
    }
    Action {
        id: aZoomFit
        text: "Fit"
        iconSource: "qrc:/TControls/icons/fit_ffffff_25.png"
        onTriggered: {
            imagePreview.zoom = imagePreview.fitZoom
            imagePreview.resetPannning()
        }
    }
    Action {
        id: aPan
        text: "Panning"
        iconSource: "qrc:/TControls/icons/hand-white.png"
        checkable: true
        checked: imagePreview.panningEnabled
        onToggled: imagePreview.panningEnabled = checked
    }

    TToolBar {
        id: tb
        width: parent.width
        anchors.top: parent.top
        RowLayout {
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            TToolButtonIcon { action: aBefore }
            TToolButtonIcon { action: aZoomIn }
            TToolButtonIcon { action: aZoomOut }
            TToolButtonIcon { action: aZoom100 }
            TToolButtonIcon { action: aZoomFit }
            TToolButtonIcon { action: aPan }
            RowLayout { id: toolSlot }
            Item { Layout.fillWidth: true }
            RowLayout { id: trailingSlot }
        }
    }

    TProgressBar {
        id: progressBar
        z: 10
        height: 4
        anchors.top: tb.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        inProgress: top.procServer ? top.procServer.numOfReqsInQeueue > 0 : false
    }

    TNodeImageView {
        id: imagePreview
        objectName: "imagePreview"
        anchors.top: tb.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        color: TC.colorImageBG
        tnode: top.root

        function updatefitZoom() {
            if (!top.root)
                return
            var canvas = top.root.canvasSize
            if (!(canvas.width > 0 && canvas.height > 0 && width > 0 && height > 0))
                return
            var unset = fitZoom <= 0
            fitZoom = Math.min(width / canvas.width, height / canvas.height) * 0.95
            top.root.lowrezScale = fitZoom
            if (unset)
                aZoomFit.trigger()
        }

        onWidthChanged: updatefitZoom()
        onHeightChanged: updatefitZoom()
        onZoomChanged: {
            console.log("TNodeImageView zoom value changed, " + zoom)
            if (!top.root)
                return
            if (top.root.procMode === TImproc.FULL && zoom < 1.2 * top.root.lowrezScale) {
                top.root.procMode = TImproc.LOWREZ
                top.root.updateFbo()
            }
            if (top.root.procMode === TImproc.LOWREZ && zoom > 1.3 * top.root.lowrezScale) {
                top.root.procMode = TImproc.FULL
                top.root.updateFbo()
            }
        }

        Connections {
            target: top.root
            ignoreUnknownSignals: true
            function onCanvasSizeChanged() { imagePreview.updatefitZoom() }
        }
    }
}
