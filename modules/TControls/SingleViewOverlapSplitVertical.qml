import QtQuick 2.5
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// View mode "single.view.overlap.split.vertical": the overlapped view with a
// red horizontal line; above it the before image, below it the after image.
// A shader over the after view draws the before image down to the line; the
// overlay loaders lie inside the shader item.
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

    function computeLowRezDec(imageSize, w, h) {
        return _lowRezDec(imageSize, w, h)
    }
    // The line's middle at half the width, as a fraction of the after view's height.
    function updateDivider() {
        var p = root.mapToItem(_procView, root.width * 0.5, splitLine.y + 2)
        if (_procView.height > 0)
            splitBeforeAfterEffect.dividerValue = p.y / _procView.height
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
            onYChanged: root.updateDivider()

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
                    "if (uv.y<dividerValue)",
                    "c = texture(source2, qt_TexCoord0);",
                    "vColor =  c;",
                    "}"
                ].join("\n")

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
            y: root.height * 0.5
            width: root.width
            height: 4
            color: "red"
            onYChanged: root.updateDivider()
            MouseArea {
                id: splitMouseArea
                anchors.fill: parent
                hoverEnabled: true
                drag.target: splitLine
                drag.axis: Drag.YAxis
                drag.minimumY: 0
                drag.maximumY: root.height - splitLine.height
                onEntered: cursorShape = Qt.SplitVCursor
                onExited: cursorShape = Qt.ArrowCursor
            }
        }
    }
}
