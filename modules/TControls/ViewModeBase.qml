import QtQuick 2.5
import "qrc:/TBase/QvConfigure.js" as TC

// The root shared by the five view-mode files: zoom, scale limits, recentring,
// the visible rectangle, mouse pan and wheel zoom, the static overlay and the
// navigator. Each file sets the views and panes below and adds its layout.
//
// Units: every length here is in "image units", a view's drawn size divided
// by its own imageScale (both views carry a first Scale of 1 / imageScale).
// So a reduced-resolution preview is fitted and bounded like the full image,
// before and after stay in register when drawn at different scales, and the
// overlay loaders, sized to the same units, keep overlays in place.
//
// A pan step that would pass an image edge stops at the edge. Dragging the
// navigator frame moves the views by its travel scaled from thumbnail to
// image units. procRect is taken from the after view once it has moved, so
// the frame shows the area now visible.
Rectangle {
    id: root
    color: TC.colorImagePanel

    // Set by each view-mode file.
    property Item origView: null
    property Item procView: null
    property Item beforePane: null        // its state is the pan flag
    property Item afterPane: null
    property Loader staticOverlayLoader: null
    property Loader overlayLoader: null
    property int splitOrientation: 0      // Qt.Horizontal or Qt.Vertical in the split files
    property int navRectBorderWidth: 2

    property real zoom: 1.0
    property real fitScale: 1.0
    property real minScale: 1.0
    property real maxScale: 1.0
    property real fillScale: 1.0
    property real navScale: 1.0
    property vector3d originCenter: Qt.vector3d(0, 0, 0)
    property real translationX: 0.0
    property real translationY: 0.0
    property real rotationAngle: 0.0
    property var procRect
    property bool panningEnabled: false
    property var _module: null
    property bool _isLoadingStaticOverlay: false
    property alias showNavWindow: navWindow.visible

    // The transform both views share after their own 1 / imageScale.
    property Rotation viewRotation: Rotation {
        origin.x: root.originCenter.x
        origin.y: root.originCenter.y
        angle: root.rotationAngle
    }
    property Scale viewZoom: Scale {
        origin.x: root.originCenter.x
        origin.y: root.originCenter.y
        xScale: root.zoom
        yScale: root.zoom
    }
    property Translate viewTranslation: Translate {
        x: root.translationX
        y: root.translationY
    }

    // --- geometry in image units ---

    function viewScale(view) {
        return view.imageScale > 0 ? view.imageScale : 1
    }
    function unitsOf(view) {
        var s = viewScale(view)
        return Qt.size(view.width / s, view.height / s)
    }
    function isDrawn(view) {
        return view.width > 0 && view.height > 0
    }
    function imageExtent() {
        return isDrawn(procView) ? unitsOf(procView) : procView._imSize
    }
    function toUnits(from, view, x, y) {
        var p = from.mapToItem(view, x, y)
        var s = viewScale(view)
        return Qt.point(p.x / s, p.y / s)
    }
    function rectToUnits(from, view, x, y, w, h) {
        var r = from.mapToItem(view, x, y, w, h)
        var s = viewScale(view)
        return Qt.rect(r.x / s, r.y / s, r.width / s, r.height / s)
    }
    // The pane an image is fitted into, from the current size: a size
    // handler runs before bindings on that size have caught up.
    function fitArea() {
        if (splitOrientation === Qt.Vertical)
            return Qt.size(width, height * 0.5)
        if (splitOrientation === Qt.Horizontal)
            return Qt.size(width * 0.5, height)
        return Qt.size(width, height)
    }
    function fitOf(sz) {
        if (sz.width <= 0 || sz.height <= 0)
            return 1
        var area = fitArea()
        return Math.min(1, Math.min(area.width / sz.width, area.height / sz.height))
    }
    // On whole pixels: at 100 % every image pixel lands on one screen pixel.
    function centreIn(view, pane) {
        var u = unitsOf(view)
        view.x = Math.round((pane.width - u.width) * 0.5)
        view.y = Math.round((pane.height - u.height) * 0.5)
    }
    function alignBeforeView() {
        origView.x = procView.x
        origView.y = procView.y
    }
    function recentre() {
        var ext = imageExtent()
        originCenter = Qt.vector3d(ext.width * 0.5, ext.height * 0.5, 0)
        centreIn(procView, afterPane)
        alignBeforeView()
    }
    function updateProcRect() {
        procRect = rectToUnits(afterPane, procView, 0, 0, afterPane.width, afterPane.height)
    }

    // --- the view-mode contract ---

    function setupImageView(mod, imSize) {
        procView._imSize = imSize
        _module = mod
    }
    function setProcViewVisible(visble) {
        procView.visible = visble
    }
    function setProcViewOverlaySource(src) {
        overlayLoader.setSource(src)
    }
    function clearPreview() {
        procView.clear()
        origView.clear()
    }
    function _lowRezDec(imageSize, w, h) {
        if (imageSize.width <= 0 || imageSize.height <= 0 || w <= 0 || h <= 0)
            return 1
        var refW = Math.max(1620, w)
        var refH = Math.max(1000, h)
        return Math.max(1, Math.floor(Math.min(imageSize.width / refW, imageSize.height / refH)))
    }

    function _updateScaleLimits() {
        if (!isDrawn(procView))
            return
        var ext = unitsOf(procView)
        fitScale = fitOf(ext)
        fillScale = ext.width <= 0 ? 1 : Math.max(width / ext.width, height / ext.height)
        if (_module)
            maxScale = _module.maxScale
        minScale = Math.min(fitScale, 1)
        navScale = Math.min(250 / ext.width, 250 / ext.height)
        if (splitOrientation === Qt.Vertical) {
            beforePane.height = height * 0.5
            afterPane.height = height * 0.5
        } else if (splitOrientation === Qt.Horizontal) {
            beforePane.width = width * 0.5
            afterPane.width = width * 0.5
        }
        updateZoom()
    }

    function drawOrigView(sz) {
        var ext = isDrawn(origView) ? unitsOf(origView) : sz
        fitScale = fitOf(ext)
        originCenter = Qt.vector3d(ext.width * 0.5, ext.height * 0.5, 0)
        centreIn(origView, beforePane)
        zoom = fitScale
    }

    function drawProcView(sz) {
        _updateScaleLimits()
        setZoom(fitScale)
        recentre()
        if (_module && _module.staticOverlaySource && !_isLoadingStaticOverlay) {
            _isLoadingStaticOverlay = true
            staticOverlayLoader.source = _module.staticOverlaySource
        }
    }

    function staticOverlayLoaded(item) {
        item.modelFX = _module
        item.origView = origView
        item.procView = procView
    }

    function setZoom(newZoomValue) {
        if (newZoomValue > maxScale) {
            zoom = maxScale
        } else if (newZoomValue <= fitScale) {
            recentre()
            zoom = newZoomValue < minScale ? minScale : newZoomValue
        } else {
            zoom = newZoomValue
        }
    }
    function zoomFit() {
        recentre()
        setZoom(fitScale)
    }
    function zoom100() { setZoom(1) }
    function zoomIn() { setZoom(zoom * 1.1) }
    function zoomOut() { setZoom(zoom * 0.9) }

    function updateZoom() {
        if (zoom < minScale) {
            setZoom(zoom)
            return
        }
        centreIn(procView, afterPane)
        alignBeforeView()
        updateProcRect()
    }

    onZoomChanged: {
        if (!procView || zoom <= 0)
            return
        var s = viewScale(procView)
        var pt = procView.mapToItem(afterPane, originCenter.x * s, originCenter.y * s)
        procRect = Qt.rect(originCenter.x - pt.x / zoom, originCenter.y - pt.y / zoom,
                           afterPane.width / zoom, afterPane.height / zoom)
    }
    onWidthChanged: _updateScaleLimits()
    onHeightChanged: _updateScaleLimits()

    // --- mouse: pan and wheel zoom (the mouse areas of the files call these) ---

    // A step in screen pixels along one axis, stopped at the image edge: lo and
    // hi are the pane's edges in image units, extent the image's.
    function _clampStep(d, lo, hi, extent, scrollable) {
        if (!scrollable)
            return 0
        if (d > 0)
            return Math.max(0, Math.min(d, lo * zoom))
        if (d < 0)
            return Math.min(0, Math.max(d, (hi - extent) * zoom))
        return 0
    }
    function panPress(area, mouse) {
        if (zoom <= fitScale)
            return
        beforePane.state = "panning"
        area.cursorShape = Qt.ClosedHandCursor
        area.previousPositionX = mouse.x
        area.previousPositionY = mouse.y
    }
    function panMove(area, pane, view, mouse) {
        if (beforePane.state !== "panning")
            return
        area.deltaX = mouse.x - area.previousPositionX
        area.deltaY = mouse.y - area.previousPositionY
        var tl = toUnits(area, view, 0, 0)
        var br = toUnits(area, view, pane.width, pane.height)
        var u = unitsOf(view)
        var sy = _clampStep(area.deltaY, tl.y, br.y, u.height, u.height * zoom >= pane.height)
        var sx = _clampStep(area.deltaX, tl.x, br.x, u.width, u.width * zoom >= pane.width)
        procView.x += sx
        procView.y += sy
        alignBeforeView()
        area.previousPositionX = mouse.x
        area.previousPositionY = mouse.y
    }
    function panRelease(area) {
        area.cursorShape = Qt.ArrowCursor
        beforePane.state = "normal"
        procView.visible = true
    }
    function wheelZoom(area, view, wheel) {
        var p = toUnits(area, view, wheel.x, wheel.y)
        var u = unitsOf(view)
        if (!(p.x > 0 && p.x < u.width && p.y > 0 && p.y < u.height))
            return
        var up = wheel.angleDelta.y > 0
        if (zoom * (up ? 1.1 : 0.9) > fitScale) {
            originCenter = Qt.vector3d(p.x, p.y, 0)
            procView.x = wheel.x - p.x
            procView.y = wheel.y - p.y
        } else {
            var ext = imageExtent()
            originCenter = Qt.vector3d(ext.width * 0.5, ext.height * 0.5, 0)
            centreIn(procView, beforePane)
        }
        alignBeforeView()
        if (up)
            zoomIn()
        else
            zoomOut()
    }

    // The views' size reactions and the visible rectangle. A new imageScale
    // changes the size in image units as a new pixel size does.
    Connections {
        target: root.origView
        function onWidthChanged() { root._origViewResized() }
        function onHeightChanged() { root._origViewResized() }
        function onImageScaleChanged() { root._origViewResized() }
    }
    Connections {
        target: root.procView
        function onWidthChanged() { root._procViewResized() }
        function onHeightChanged() { root._procViewResized() }
        function onImageScaleChanged() { root._procViewResized() }
        function onXChanged() { root.updateProcRect() }
        function onYChanged() { root.updateProcRect() }
    }
    function _origViewResized() {
        if (isDrawn(origView))
            drawOrigView(procView._imSize)
    }
    function _procViewResized() {
        if (isDrawn(procView))
            drawProcView(procView._imSize)
    }

    // --- navigator window and button, above every pane ---

    // A dimmed part of the thumbnail; dragging it moves the window.
    component NavShade: Rectangle {
        id: shade
        property Item window: null
        property Item bounds: null
        color: "black"
        opacity: 0.4
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            drag.target: shade.window
            drag.minimumX: 0
            drag.maximumX: Math.max(0, shade.bounds.width - shade.window.width)
            drag.minimumY: 0
            drag.maximumY: Math.max(0, shade.bounds.height - shade.window.height)
            onEntered: cursorShape = Qt.ClosedHandCursor
            onPressed: cursorShape = Qt.ClosedHandCursor
            onExited: cursorShape = Qt.ArrowCursor
        }
    }

    Rectangle {
        id: navWindow
        objectName: "navWindow"
        z: 100
        width: (procView ? procView._imSize.width : 0) * navScale + 20
        height: (procView ? procView._imSize.height : 0) * navScale + 20
        x: root.width - width
        color: "#1e1e1e"
        clip: true
        visible: zoom > fitScale && navButton.navButtonOn

        function setState() {
            var right = navWindow.x > root.width * 0.5
            var bottom = navWindow.y > root.height * 0.5
            navButton.state = right ? (bottom ? "bottomRight" : "topRight")
                                    : (bottom ? "bottomLeft" : "topLeft")
        }
        onXChanged: setState()
        onYChanged: setState()
        Component.onCompleted: root.updateProcRect()

        Rectangle {
            id: navImage
            objectName: "navImage"
            anchors.fill: parent
            anchors.margins: 5
            color: "#1e1e1e"

            // Image units per thumbnail pixel, per axis.
            readonly property real unitsPerPixelX: origView && width > 0 ? unitsOf(origView).width / width : 0
            readonly property real unitsPerPixelY: origView && height > 0 ? unitsOf(origView).height / height : 0

            ShaderEffect {
                id: navigatorEffect
                anchors.fill: parent
                property variant source: root.origView
                fragmentShader: [
                    "#version 330",
                    "uniform sampler2D source;",
                    "",
                    "in vec2 qt_TexCoord0;",
                    "out vec4 vColor;",
                    "void main()",
                    "{",
                    "vec2 uv = qt_TexCoord0.xy;",
                    "vec4 c = vec4(0.0);",
                    "",
                    "c = texture(source, qt_TexCoord0);",
                    "",
                    "vColor =  c;",
                    "}"
                ].join("\n")
            }

            NavShade {
                id: navTopRect
                window: navWindow
                bounds: root
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: navRect.top }
            }
            NavShade {
                id: navBottomRect
                window: navWindow
                bounds: root
                anchors { left: parent.left; right: parent.right; top: navRect.bottom; bottom: parent.bottom }
            }
            NavShade {
                id: navLeftRect
                window: navWindow
                bounds: root
                anchors { left: parent.left; right: navRect.left; top: navTopRect.bottom; bottom: navBottomRect.top }
            }
            NavShade {
                id: navRightRect
                window: navWindow
                bounds: root
                anchors { left: navRect.right; right: parent.right; top: navTopRect.bottom; bottom: navBottomRect.top }
            }

            // The frame of the visible area. Its position stays bound to
            // procRect while dragged (the drag writes through C++).
            Rectangle {
                id: navRect
                objectName: "navRect"
                x: procRectX()
                y: procRectY()
                width: procRect && navImage.unitsPerPixelX > 0 ? procRect.width / navImage.unitsPerPixelX : 0
                height: procRect && navImage.unitsPerPixelY > 0 ? procRect.height / navImage.unitsPerPixelY : 0
                color: "transparent"
                border.color: "white"
                border.width: root.navRectBorderWidth

                // Position at the press and after each pan step; real, so
                // that the settled frame position is kept exactly.
                property real previousPositionX: 0
                property real previousPositionY: 0

                function procRectX() {
                    return procRect && navImage.unitsPerPixelX > 0 ? procRect.x / navImage.unitsPerPixelX : 0
                }
                function procRectY() {
                    return procRect && navImage.unitsPerPixelY > 0 ? procRect.y / navImage.unitsPerPixelY : 0
                }
                // The frame's travel, scaled from thumbnail to image units,
                // moves both views by that many units times the zoom.
                function panByFrame() {
                    var dy = navRect.y - previousPositionY
                    var dx = navRect.x - previousPositionX
                    procView.y = procView.y - dy * navImage.unitsPerPixelY * zoom
                    procView.x = procView.x - dx * navImage.unitsPerPixelX * zoom
                    alignBeforeView()
                    previousPositionY = navRect.y
                    previousPositionX = navRect.x
                }
                onXChanged: if (Math.abs(navRect.x - procRectX()) > 0.1) panByFrame()
                onYChanged: if (Math.abs(navRect.y - procRectY()) > 0.1) panByFrame()

                MouseArea {
                    id: navRectMouseArea
                    objectName: "navRectMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    drag.target: navRect
                    drag.minimumX: navWindow.width < navRect.width ? (navWindow.width - navRect.width) * 0.5 : 0
                    drag.maximumX: navWindow.width - navRect.width
                    drag.minimumY: navWindow.height < navRect.height ? (navWindow.height - navRect.height) * 0.5 : 0
                    drag.maximumY: navWindow.height - navRect.height
                    onPressed: {
                        navRect.previousPositionX = navRect.x
                        navRect.previousPositionY = navRect.y
                        cursorShape = Qt.ClosedHandCursor
                    }
                    onEntered: cursorShape = Qt.ClosedHandCursor
                    onExited: cursorShape = Qt.ArrowCursor
                }
            }
        }
    }

    Rectangle {
        id: navButton
        objectName: "navButton"
        z: 101
        width: 20
        height: 20
        radius: 20
        color: "transparent"
        border.width: 2
        border.color: TC.colorText
        visible: zoom > fitScale
        state: "topRight"

        property bool navButtonOn: true

        Text {
            id: navText
            objectName: "navText"
            text: "-"
            color: TC.colorText
            font.pointSize: 15
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
        }

        MouseArea {
            id: navButtonMa
            anchors.fill: parent
            hoverEnabled: true
            drag.target: navWindow
            drag.minimumX: 0
            drag.maximumX: Math.max(0, root.width - navWindow.width)
            drag.minimumY: 0
            drag.maximumY: Math.max(0, root.height - navWindow.height)
            onClicked: {
                navButton.navButtonOn = !navButton.navButtonOn
                navText.text = navButton.navButtonOn ? "-" : "+"
            }
        }

        states: [
            State {
                name: "topRight"
                AnchorChanges { target: navButton; anchors.top: navWindow.top; anchors.right: navWindow.right }
            },
            State {
                name: "topLeft"
                AnchorChanges { target: navButton; anchors.top: navWindow.top; anchors.left: navWindow.left }
            },
            State {
                name: "bottomRight"
                AnchorChanges { target: navButton; anchors.bottom: navWindow.bottom; anchors.right: navWindow.right }
            },
            State {
                name: "bottomLeft"
                AnchorChanges { target: navButton; anchors.bottom: navWindow.bottom; anchors.left: navWindow.left }
            }
        ]
    }
}
