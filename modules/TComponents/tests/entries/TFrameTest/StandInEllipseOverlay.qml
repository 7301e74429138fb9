import QtQuick 2.5

// The ellipse overlay's interface without its drawing: the test emits the
// signals the user's drags would.
Item {
    property point pCenter: Qt.point(0.5, 0.5)
    property real pSize: 0.3333
    property real pXScale: 1
    property real pYScale: 1
    property real pRotate: 0
    property real pTransition: 1
    property size imSize
    property real imScale: 1

    signal pressed(point location)
    signal released(point location)
    signal positionChanged(point location)
    signal sizeChanged(real size)
    signal xScaleChanged(real xscale)
    signal yScaleChanged(real yscale)
    signal rotateChanged(real rotation)

    anchors.fill: parent
}
