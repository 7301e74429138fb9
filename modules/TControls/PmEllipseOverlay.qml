import QtQuick 2.5
import TControls 1.0

// Spot editor over the preview: moves, resizes (on the outline), stretches
// (edge handles) and turns (zones beyond the handles) an ellipse. It only
// reports the values a drag asks for; the host stores them and the drawing
// follows through its bindings. Units are the loader's: image pixels.
//
// Every drag value comes from the press snapshot and the total displacement.
// Hover picks the mode (it stays after the pointer leaves); handles and zones
// pick theirs on press and let the press fall through to `ma`, which drives
// the drag. Ring test, quadrants and stretch displacements work in the
// outline's own frame, so they follow its scale and rotation.
Item {
    id: _top
    anchors.fill: parent

    property size imSize: Qt.size(0, 0)
    property real imScale: 1
    // The preview's decimation, as the owner hands it on with the scale.
    property real imDec: 1
    property point pCenter: Qt.point(0.5, 0.5)
    property real pSize: 0.3333
    property real pXScale: 1
    property real pYScale: 1
    property real pRotate: 0
    property real pTransition: 1
    property real kMinShapeSize: 0.05
    property int kBorderSpace: 8

    property string mouseMode: "NONE"
    property string mouseLoc: ""
    property int px0: -1
    property int py0: -1
    property real centerX: 0
    property real centerY: 0
    property real radiusR: 0.3333
    property real scaleX: 0.5
    property real scaleY: 0.5
    readonly property real diag: Math.sqrt(width * width + height * height)

    signal pressed(point location)
    signal released(point location)
    signal positionChanged(point location)
    signal sizeChanged(real newSize)
    signal xScaleChanged(real newXScale)
    signal yScaleChanged(real newYScale)
    signal rotateChanged(real newRotate)

    // Outline side: the unscaled spot diameter in overlay units.
    readonly property real _side: pSize * Math.sqrt(imSize.width * imSize.width + imSize.height * imSize.height)
    readonly property real _cx: pCenter.x * imSize.width
    readonly property real _cy: pCenter.y * imSize.height

    function isOnEllipseBorder(x, y) {
        var w = outerRect.width
        var h = outerRect.height
        var j = Math.pow((x - w / 2) / (w / 2), 2) + Math.pow((y - h / 2) / (h / 2), 2)
        return j > 0.95 && j < 1.05
    }

    function calcAngle(mouseX, mouseY) {
        var cx = _cx
        var cy = _cy
        console.log("OuterBlurOverlay, calcAngle, centerX, centerY, x, y", cx, cy, mouseX, mouseY)
        var deg = 180 / Math.PI
        if (mouseX === cx)
            return mouseY < cy ? 90 : 270
        if (mouseX > cx)
            return mouseY <= cy ? Math.atan((cy - mouseY) / (mouseX - cx)) * deg
                                : 360 - Math.atan((mouseY - cy) / (mouseX - cx)) * deg
        return mouseY <= cy ? 180 - Math.atan((cy - mouseY) / (cx - mouseX)) * deg
                            : 180 + Math.atan((mouseY - cy) / (cx - mouseX)) * deg
    }

    // The overlay's only cursor.
    function setCursor(name) {
        maCursorArea.setCursorShape(name)
    }

    function setCursorForRotation(angle) {
        console.log(" setCursorForRotation, angle =  ", angle)
        if (angle <= 45 || angle > 315)
            setCursor("rotate_right")
        else if (angle > 45 && angle <= 135)
            setCursor("rotate_top")
        else if (angle > 135 && angle <= 225)
            setCursor("rotate_left")
        else if (angle > 225 && angle <= 315)
            setCursor("rotate_bottom")
    }

    // Direction of a rotation zone's handle, for its hover cursor.
    function handleDirection(base) {
        var a = base + 90 * pRotate
        return a > 360 ? a - 360 : a
    }

    // A screen-aligned displacement turned back into the outline's frame.
    function toOutlineFrame(dx, dy) {
        var a = Math.PI / 2 * pRotate
        return Qt.point(Math.cos(a) * dx - Math.sin(a) * dy, Math.sin(a) * dx + Math.cos(a) * dy)
    }

    function hoverInterior(x, y) {
        if (ma.pressed)
            return
        var w = outerRect.width
        var h = outerRect.height
        if (!isOnEllipseBorder(x, y)) {
            setCursor("Qt.OpenHandCursor")
            mouseMode = "MOVE"
            return
        }
        var right = x > w / 2
        var top = y < h / 2
        mouseLoc = (top ? "TOP-" : "BOTTOM-") + (right ? "RIGHT" : "LEFT")
        setCursor(right === top ? "Qt.SizeBDiagCursor" : "Qt.SizeFDiagCursor")
        mouseMode = "RESIZE"
    }

    function resizeInward(d) {
        switch (mouseLoc) {
        case "TOP-RIGHT": return d.x < 0 && d.y > 0
        case "BOTTOM-LEFT": return d.x > 0 && d.y < 0
        case "TOP-LEFT": return d.x > 0 && d.y > 0
        case "BOTTOM-RIGHT": return d.x < 0 && d.y < 0
        }
        return false
    }

    function dragResize(dx, dy) {
        var dist = Math.sqrt(dx * dx + dy * dy)
        if (resizeInward(toOutlineFrame(dx, dy)))
            dist = -dist
        var newSize = radiusR + 2 * dist / diag
        if (newSize > Math.min(kMinShapeSize, 64 / imScale / diag))
            sizeChanged(newSize)
    }

    function dragScale(dx, dy) {
        var d = toOutlineFrame(dx, dy)
        var w = _side
        switch (mouseLoc) {
        case "TOP": yScaleChanged(Math.max(kMinShapeSize, scaleY - 2 * d.y / w)); break
        case "BOTTOM": yScaleChanged(Math.max(kMinShapeSize, scaleY + 2 * d.y / w)); break
        case "LEFT": xScaleChanged(Math.max(kMinShapeSize, scaleX - 2 * d.x / w)); break
        case "RIGHT": xScaleChanged(Math.max(kMinShapeSize, scaleX + 2 * d.x / w)); break
        }
    }

    function dragRotate(x, y) {
        var a = calcAngle(x, y)
        setCursorForRotation(a)
        var offsets = { "TOP": 90, "BOTTOM": 270, "LEFT": 180 }
        var a2 = a - (offsets[mouseLoc] || 0)
        if (a2 < 0)
            a2 += 360
        var r = 0
        if (a2 >= 0 && a2 <= 90)
            r = a2 / 90
        else if (a2 > 90 && a2 <= 270)
            r = (a2 - 180) / 90
        else if (a2 > 270 && a2 <= 360)
            r = (a2 - 360) / 90
        rotateChanged(r)
    }

    MouseArea {
        id: ma
        objectName: "ma"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        hoverEnabled: true

        onPressed: {
            _top.px0 = mouse.x
            _top.py0 = mouse.y
            _top.centerX = _top.pCenter.x
            _top.centerY = _top.pCenter.y
            _top.radiusR = _top.pSize
            _top.scaleX = _top.pXScale
            _top.scaleY = _top.pYScale
        }
        onPositionChanged: {
            if (!pressed)
                return
            var dx = mouse.x - _top.px0
            var dy = mouse.y - _top.py0
            switch (_top.mouseMode) {
            case "MOVE": _top.positionChanged(Qt.point(_top.centerX + dx / _top.width, _top.centerY + dy / _top.height)); break
            case "RESIZE": _top.dragResize(dx, dy); break
            case "SCALE": _top.dragScale(dx, dy); break
            case "ROTATE": _top.dragRotate(mouse.x, mouse.y); break
            }
        }
        onReleased: {
            _top.mouseMode = "NONE"
            _top.px0 = -1
            _top.py0 = -1
            _top.released(Qt.point(mouse.x / _top.width, mouse.y / _top.height))
        }
    }

    Rectangle {
        id: centerRect
        objectName: "centerRect"
        width: 32 / _top.imScale
        height: width
        x: _top.pCenter.x * _top.width - width / 2
        y: _top.pCenter.y * _top.height - height / 2
        color: "transparent"
        Image {
            anchors.fill: parent
            source: "qrc:/TControls/icons/center-white.png"
        }
    }

    Rectangle {
        id: outerRect
        objectName: "outerRect"
        width: _top._side
        height: width
        x: _top._cx - width / 2
        y: _top._cy - height / 2
        radius: width / 2
        color: "transparent"
        border.width: 1 / _top.imScale
        border.color: _top.mouseMode === "RESIZE" ? "white" : "lightgray"
        transform: [
            Scale {
                id: _tScale
                origin.x: outerRect.width / 2
                origin.y: outerRect.height / 2
                xScale: _top.pXScale
                yScale: _top.pYScale
            },
            Rotation {
                id: _tRotate
                origin.x: outerRect.width / 2
                origin.y: outerRect.height / 2
                angle: -90 * _top.pRotate
            }
        ]

        // Hover positions go to the ring test in the outline's coordinates.
        MouseArea {
            id: interior
            objectName: "interior"
            anchors.centerIn: parent
            width: outerRect.width - 2 * _top.kBorderSpace
            height: width
            hoverEnabled: true
            onPressed: mouse.accepted = false
            onEntered: _top.hoverInterior(mouseX + _top.kBorderSpace, mouseY + _top.kBorderSpace)
            onPositionChanged: _top.hoverInterior(mouse.x + _top.kBorderSpace, mouse.y + _top.kBorderSpace)
            onExited: _top.setCursor("Qt.ArrowCursor")
        }

        PmEllipseHandle {
            id: topBorderRect
            side: "TOP"
            overlay: _top
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: -_top.kBorderSpace / (_top.imScale * _top.pYScale)
        }
        PmEllipseRotateZone {
            id: topRotateRect
            side: "TOP"
            direction: 90
            overlay: _top
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: topBorderRect.top
        }
        PmEllipseHandle {
            id: bottomBorderRect
            side: "BOTTOM"
            overlay: _top
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -_top.kBorderSpace / (_top.imScale * _top.pYScale)
        }
        PmEllipseRotateZone {
            id: bottomRotateRect
            side: "BOTTOM"
            direction: 270
            overlay: _top
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: bottomBorderRect.bottom
        }
        PmEllipseHandle {
            id: leftBorderRect
            side: "LEFT"
            overlay: _top
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: -_top.kBorderSpace / (_top.imScale * _top.pXScale)
        }
        PmEllipseRotateZone {
            id: leftRotateRect
            side: "LEFT"
            direction: 180
            overlay: _top
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: leftBorderRect.left
        }
        PmEllipseHandle {
            id: rightBorderRect
            side: "RIGHT"
            overlay: _top
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: -_top.kBorderSpace / (_top.imScale * _top.pXScale)
        }
        PmEllipseRotateZone {
            id: rightRotateRect
            side: "RIGHT"
            direction: 360
            overlay: _top
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: rightBorderRect.right
        }
    }

    ZnCursorShapeArea {
        id: maCursorArea
        objectName: "maCursorArea"
        anchors.fill: parent
    }
}
