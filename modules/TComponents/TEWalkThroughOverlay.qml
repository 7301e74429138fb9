import QtQuick 2.5
import "qrc:/TBase/QvConfigure.js" as TC

// The dimming of a guided tour: it covers its parent but a clear window over
// the right-hand column, from the top bar plus the highlighted item's own y
// down for the item's height. The three parts swallow clicks; clicks in the
// clear window reach the screen underneath. Shown only while an item is
// highlighted. A tour's states resize the parts through leftPart, topPart and
// bottomPart.
Item {
    id: overlay
    objectName: "overlay"

    property Item highlightedItem: null
    property color overlayColor: "#88000000"
    readonly property alias leftPart: overlayLeft
    readonly property alias topPart: overlayTop
    readonly property alias bottomPart: overlayBottom

    visible: highlightedItem !== null

    Rectangle {
        id: overlayLeft
        objectName: "overlayLeft"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: overlay.width - TC.widthRightPan
        color: overlay.overlayColor
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.LeftButton }
    }
    Rectangle {
        id: overlayTop
        objectName: "overlayTop"
        anchors.top: parent.top
        anchors.left: overlayLeft.right
        anchors.right: parent.right
        height: overlay.highlightedItem ? TC.heightTopBar + overlay.highlightedItem.y : 0
        color: overlay.overlayColor
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.LeftButton }
    }
    Rectangle {
        id: overlayBottom
        objectName: "overlayBottom"
        anchors.bottom: parent.bottom
        anchors.left: overlayLeft.right
        anchors.right: parent.right
        height: overlay.height - overlayTop.height - (overlay.highlightedItem ? overlay.highlightedItem.height : 0)
        color: overlay.overlayColor
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.LeftButton }
    }
}
