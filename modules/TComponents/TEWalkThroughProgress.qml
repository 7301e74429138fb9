import QtQuick 2.5
import QtQuick.Layouts 1.2

// The step bar of a tour call-out.
Rectangle {
    id: bg

    property int currentProgress: 1
    property int maxProgress: 8

    Layout.preferredHeight: 4
    Layout.preferredWidth: parent ? parent.width : 0
    color: "#e3e3e3"

    Rectangle {
        id: progressIndicator
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        width: parent.width / bg.maxProgress * bg.currentProgress
        color: "#087062"
    }
}
