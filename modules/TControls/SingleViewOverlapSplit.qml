import QtQuick 2.5
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// The two overlapped view modes with a movable red split line. Side by side
// (orientation Qt.Horizontal) the line is vertical: left of it the
// before image, right of it the after image. Stacked (Qt.Vertical) the line
// is horizontal: above it the before image, below it the after image, and the
// overlay loaders lie inside the shader item. A shader over the after view
// draws the before image up to the line.
ViewModeBase {
    id: root

    // The split's direction, as in the mode's name. Not the root's
    // splitOrientation: the image is fitted into the whole root, not a pane.
    property int orientation: Qt.Horizontal
    readonly property bool stacked: orientation === Qt.Vertical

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

    function computeLowRezDec(imageSize, w, h) {
        return _lowRezDec(imageSize, w, h)
    }
    // The line's middle at half the root across the line, as a fraction of
    // the after view's extent along the split axis.
    function updateDivider() {
        var p = stacked ? root.mapToItem(_procView, root.width * 0.5, splitLine.y + 2)
                        : root.mapToItem(_procView, splitLine.x + 2, root.height * 0.5)
        var extent = stacked ? _procView.height : _procView.width
        if (extent > 0)
            splitBeforeAfterEffect.dividerValue = (stacked ? p.y : p.x) / extent
    }
    onZoomChanged: updateDivider()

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
            onXChanged: if (!root.stacked) root.updateDivider()
            onYChanged: if (root.stacked) root.updateDivider()

            ShaderEffect {
                id: splitBeforeAfterEffect
                objectName: "splitBeforeAfterEffect"
                anchors.fill: parent
                property variant source2: _origView
                property real dividerValue: 0.5
                fragmentShader: [
                    "#version 330",
                    "uniform float dividerValue;",
                    "uniform sampler2D source2;",
                    "in vec2 qt_TexCoord0;",
                    "out vec4 vColor;",
                    "void main()",
                    "{",
                    "vec2 uv = qt_TexCoord0.xy;",
                    "vec4 c = vec4(0.0);",
                    "if (uv." + (root.stacked ? "y" : "x") + "<dividerValue)",
                    "c = texture(source2, qt_TexCoord0);",
                    "vColor =  c;",
                    "}"
                ].join("\n")
            }

            // Both loaders measure in image units, like the loader's imageSize.
            Loader {
                id: _staticOverlay
                parent: root.stacked ? splitBeforeAfterEffect : _procView
                width: root.unitsOf(_procView).width
                height: root.unitsOf(_procView).height
                scale: root.viewScale(_procView)
                transformOrigin: Item.TopLeft
                onLoaded: root.staticOverlayLoaded(item)
            }
            Loader {
                id: _procViewOverlay
                objectName: "procViewOverlay"
                parent: root.stacked ? splitBeforeAfterEffect : _procView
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
            onPressed: root.panPress(procMouseArea, mouse)
            onPositionChanged: root.panMove(procMouseArea, contentarea, _procView, mouse)
            onReleased: root.panRelease(procMouseArea)
            onWheel: {
                root.wheelZoom(procMouseArea, _procView, wheel)
                root.updateDivider()
            }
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

        Rectangle {
            id: splitLine
            objectName: "splitLine"
            x: root.stacked ? 0 : root.width * 0.5
            y: root.stacked ? root.height * 0.5 : 0
            width: root.stacked ? root.width : 4
            height: root.stacked ? 4 : root.height
            color: "red"
            visible: root.stacked || (_procView.width !== 0 && _procView.visible)
            onXChanged: if (!root.stacked) root.updateDivider()
            onYChanged: if (root.stacked) root.updateDivider()
            MouseArea {
                id: splitMouseArea
                anchors.fill: parent
                hoverEnabled: true
                drag.target: splitLine
                drag.axis: root.stacked ? Drag.YAxis : Drag.XAxis
                drag.minimumX: 0
                drag.maximumX: root.width - splitLine.width
                drag.minimumY: 0
                drag.maximumY: root.height - splitLine.height
                onEntered: cursorShape = root.stacked ? Qt.SplitVCursor : Qt.SplitHCursor
                onExited: cursorShape = Qt.ArrowCursor
            }
        }
    }
}
