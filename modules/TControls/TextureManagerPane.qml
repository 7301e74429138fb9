import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2

// One pane of the texture manager: a heading, a framed scrolling list and a
// bottom box, stacked 15 : 70 : 15.
ColumnLayout {
    id: _pane

    property alias heading: headingText.text
    property alias list: scrollView.contentItem
    default property alias bottomContent: bottomBox.data

    spacing: 0

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: _pane.height * 0.15
        Text {
            id: headingText
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -15
            color: "white"
            font.bold: true
            font.pointSize: fontSizeStd * 1.5
        }
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: _pane.height * 0.7
        color: "#494b4b"
        radius: 3
        border.width: 1
        border.color: "black"
        ScrollView {
            id: scrollView
            anchors.fill: parent
            anchors.margins: 1
            style: TScrollViewStyle {}
        }
    }
    RowLayout {
        id: bottomBox
        Layout.fillWidth: true
        Layout.preferredHeight: _pane.height * 0.15
        spacing: 0
    }
}
