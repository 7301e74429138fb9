import QtQuick 2.5
import TControls 1.0
import QtQuick.Controls 1.4
import "qrc:/TBase/QvConfigure.js" as TC

// The two split view modes: before and after in two panes of half the root
// that always show the same part of the image, side by side (splitOrientation
// Qt.Horizontal: before left, after right) or stacked (Qt.Vertical: before
// above, after below).
ViewModeBase {
    id: root

    readonly property bool stacked: splitOrientation === Qt.Vertical

    property alias inputViewerUid: _origView.uid
    property alias outputViewerUid: _procView.uid
    property alias previewOverlayLoader: _procViewOverlay
    property alias procViewOverlay: _procViewOverlay
    property alias showAfter: _procView.visible
    property alias imageSize: _procView._imSize

    origView: _origView
    procView: _procView
    beforePane: contentarea
    afterPane: contentarea2
    staticOverlayLoader: _staticOverlay
    overlayLoader: _procViewOverlay

    function computeLowRezDec(imageSize, w, h) {
        return _lowRezDec(imageSize, w, h)
    }
    // A drag of the handle is undone: the panes stay halves. Stacked, each
    // pane sets its own height back; side by side, either pane sets the
    // before pane's width back.
    function holdSplit(pane) {
        if (stacked)
            pane.height = height * 0.5
        else
            contentarea.width = width * 0.5
    }

    SplitView {
        id: viewArea
        anchors.fill: parent
        orientation: root.splitOrientation
        state: "normal"
        states: [
            State { name: "normal" },
            State { name: "panning" }
        ]

        Item {
            id: contentarea
            objectName: "contentarea"
            // Its state is the pan flag of both panes.
            states: [
                State { name: "normal" },
                State { name: "panning" }
            ]
            width: root.stacked ? root.width : root.width * 0.5
            height: root.stacked ? root.height * 0.5 : root.height
            clip: true
            onWidthChanged: if (!root.stacked) root.holdSplit(contentarea)
            onHeightChanged: if (root.stacked) root.holdSplit(contentarea)

            TGLImageView {
                id: _origView
                objectName: "origView"
                x: (contentarea.width - root.unitsOf(_origView).width) * 0.5
                y: (contentarea.height - root.unitsOf(_origView).height) * 0.5
                property Scale unitScale: Scale { xScale: 1 / root.viewScale(_origView); yScale: xScale }
                transform: [unitScale, root.viewRotation, root.viewZoom, root.viewTranslation]
            }

            MouseArea {
                id: origMouseArea
                objectName: "origMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                visible: _procViewOverlay.item === null
                property int previousPositionX: -1
                property int previousPositionY: -1
                property int deltaX: -1
                property int deltaY: -1
                onPressed: root.panPress(origMouseArea, mouse)
                onPositionChanged: root.panMove(origMouseArea, contentarea, _origView, mouse)
                onReleased: root.panRelease(origMouseArea)
                onWheel: root.wheelZoom(origMouseArea, _origView, wheel)
            }

            Rectangle {
                objectName: "badge"
                anchors.top: parent.top
                anchors.topMargin: 10
                anchors.horizontalCenter: parent.horizontalCenter
                width: befAftText.implicitWidth + 24
                height: befAftText.implicitHeight + 12
                color: "#88000000"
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

        Item {
            id: contentarea2
            objectName: "contentarea2"
            width: root.stacked ? root.width : root.width * 0.5
            height: root.stacked ? root.height * 0.5 : root.height
            clip: true
            onWidthChanged: if (!root.stacked) root.holdSplit(contentarea2)
            onHeightChanged: if (root.stacked) root.holdSplit(contentarea2)

            TGLImageView {
                id: _procView
                objectName: "procView"
                property size _imSize
                x: (contentarea2.width - root.unitsOf(_procView).width) * 0.5
                y: (contentarea2.height - root.unitsOf(_procView).height) * 0.5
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
                onPressed: root.panPress(procMouseArea, mouse)
                onPositionChanged: root.panMove(procMouseArea, contentarea2, _procView, mouse)
                onReleased: root.panRelease(procMouseArea)
                onWheel: root.wheelZoom(procMouseArea, _procView, wheel)
            }
        }
    }
}
