import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/TBase/QvConfigure.js" as TC

// Thin divider with an optional heading under it.
Item {
    id: top

    property alias barWidth: bar.width
    property alias barHeight: bar.height
    property alias barColor: bar.color
    property alias text: headerText.text

    // A preferred width taken from the bar would follow the separator's own
    // width and shrink it step by step; it spans the right-hand column instead,
    // or what the owner's layout gives it.
    implicitWidth: TC.widthRightPan - 14
    Layout.preferredWidth: implicitWidth
    Layout.preferredHeight: barHeight + headerText.contentHeight + 20
    Layout.alignment: Qt.AlignHCenter

    Rectangle {
        id: bar
        objectName: "bar"
        height: 1
        color: "#080808"
        width: top.width - 44
        anchors.top: parent.top
        anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Text {
        id: headerText
        objectName: "heading"
        visible: text !== ""
        color: TC.colorText
        font.pointSize: fontSizeStd
        anchors.top: bar.bottom
        anchors.topMargin: 5
        anchors.left: bar.left
    }
}
