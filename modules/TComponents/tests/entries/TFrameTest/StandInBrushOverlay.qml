import QtQuick 2.5

// The brush overlay's interface without its cursor: the test emits the
// signals the user's strokes would.
Item {
    property int maskRadius: 1
    property real maskHardness: 1
    property real zoom: 1

    signal pressed(point location)
    signal positionChanged(point location)
    signal released(point location)

    anchors.fill: parent
}
