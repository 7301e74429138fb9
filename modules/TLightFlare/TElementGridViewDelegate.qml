import QtQuick 2.5
import TBase 1.0

// One element class of the library: hovering it tries the element, a
// double-click keeps it (with the label shown), leaving drops the trial.
Rectangle {
    id: top

    property string elementName: ""
    property int gutterWidth: 10
    readonly property string label: TNodeClassInfo.text(elementName) !== "" ? qsTr(TNodeClassInfo.text(elementName))
                                                                           : qsTr(elementName)

    signal hoverElement(string elementName)
    signal removeElement()
    signal addElement(string elementName)

    color: "transparent"

    MouseArea {
        id: ma
        objectName: "cellArea"
        anchors.fill: parent
        hoverEnabled: true
        onEntered: top.hoverElement(top.elementName)
        onExited: top.removeElement()
        onDoubleClicked: top.addElement(top.label)
    }

    Item {
        id: image
        anchors.centerIn: parent
        width: top.width - top.gutterWidth
        height: top.height - top.gutterWidth

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 30
            color: "#535454"
            opacity: 0.7
            Text {
                objectName: "cellLabel"
                anchors.left: parent.left
                anchors.leftMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                text: top.label
                color: "white"
                font.pointSize: fontSizeStd * 0.8
            }
        }
    }
}
