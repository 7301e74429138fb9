import QtQuick 2.5
import TControls 1.0
import TBase 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// View mode "single.view.overlap": the after image lies exactly over the
// before image; holding a press shows the before image and the badge.
ViewModeBase {
    id: root

    property alias inputViewerUid: _origView.uid
    property alias outputViewerUid: _procView.uid
    property alias previewOverlayLoader: _procViewOverlay
    property alias procViewOverlay: _procViewOverlay
    property alias showAfter: _procView.visible
    property alias imageSize: _procView._imSize

    origView: _origView
    procView: _procView
    beforePane: contentarea
    afterPane: contentarea
    staticOverlayLoader: _staticOverlay
    overlayLoader: _procViewOverlay
    navRectBorderWidth: 1

    function setupImageView(mod, imSize) {
        _procView._imSize = imSize
        _module = mod
        setProcViewVisible(true)
    }
    function setProcViewVisible(visble) {
        _origView.visible = visble
        _procView.visible = visble
    }
    function clearPreview() {
        setProcViewVisible(false)
        _procView.clear()
        _origView.clear()
    }
    function computeFitZoom(image, w, h) {
        var s = TUtils.tsmatSize(image)
        if (s.width > 0 && s.height > 0 && w > 0 && h > 0) {
            _procView._imSize = s
            return Math.min(1, Math.max(0.001, Math.min(w / s.width, h / s.height)))
        }
        return 1
    }

    Item {
        id: contentarea
        anchors.fill: parent
        clip: true
        state: "normal"
        states: [
            State { name: "normal" },
            State { name: "panning" }
        ]

        TGLImageView {
            id: _origView
            objectName: "origView"
            x: (contentarea.width - root.unitsOf(_origView).width) * 0.5
            y: (contentarea.height - root.unitsOf(_origView).height) * 0.5
            property Scale unitScale: Scale { xScale: 1 / root.viewScale(_origView); yScale: xScale }
            transform: [unitScale, root.viewRotation, root.viewZoom, root.viewTranslation]
        }

        TGLImageView {
            id: _procView
            objectName: "procView"
            property size _imSize
            x: (contentarea.width - root.unitsOf(_procView).width) * 0.5
            y: (contentarea.height - root.unitsOf(_procView).height) * 0.5
            property Scale unitScale: Scale { xScale: 1 / root.viewScale(_procView); yScale: xScale }
            transform: [unitScale, root.viewRotation, root.viewZoom, root.viewTranslation]

            // Both loaders measure in image units, like the loader's imageSize.
            Loader {
                id: _staticOverlay
                width: root.unitsOf(_procView).width
                height: root.unitsOf(_procView).height
                scale: root.viewScale(_procView)
                transformOrigin: Item.TopLeft
                onLoaded: root.staticOverlayLoaded(item)
            }
            Loader {
                id: _procViewOverlay
                objectName: "procViewOverlay"
                width: root.unitsOf(_procView).width
                height: root.unitsOf(_procView).height
                scale: root.viewScale(_procView)
                transformOrigin: Item.TopLeft
                property string overlayUid: ""
                property alias imageSize: _procView._imSize
                property alias zoom: root.zoom
                // The preview's scale against the full-size image and its decimation.
                property real imScale: root.viewScale(_procView)
                property int imageDec: Math.max(1, Math.round(1 / imScale))
                onOverlayUidChanged: if (overlayUid !== "") root.panningEnabled = false
            }
        }

        MouseArea {
            id: procMouseArea
            objectName: "procMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            visible: _procViewOverlay.item === null
            property int previousPositionX: -1
            property int previousPositionY: -1
            property int deltaX: -1
            property int deltaY: -1
            onPressed: {
                root.panPress(procMouseArea, mouse)
                _procView.visible = false
            }
            onPositionChanged: root.panMove(procMouseArea, contentarea, _procView, mouse)
            onReleased: root.panRelease(procMouseArea)
            onWheel: root.wheelZoom(procMouseArea, _procView, wheel)
        }

        Rectangle {
            objectName: "badge"
            anchors.top: parent.top
            anchors.topMargin: 10
            anchors.horizontalCenter: parent.horizontalCenter
            width: befAftText.implicitWidth + 24
            height: befAftText.implicitHeight + 12
            color: "#88000000"
            visible: !_procView.visible
            Text {
                id: befAftText
                anchors.centerIn: parent
                text: "Original"
                font.bold: true
                font.capitalization: Font.AllUppercase
                font.pointSize: fontSizeStd * 1.2
                color: TC.colorText
            }
        }
    }
}
