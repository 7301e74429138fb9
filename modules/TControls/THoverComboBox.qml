import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/TBase/QvConfigure.js" as TC

// Hand-made combo box whose list reports the entry under the pointer as well
// as the one clicked, so a caller can preview while the user browses.
Item {
    id: _top

    property var model: []
    property string currentText: model ? (model[currentIndex] !== undefined ? model[currentIndex] : "") : ""
    property int currentIndex: 0
    property string textColor: "white"
    property string backGroundColor: TC.colorImagePanel

    signal valueChanged(int newValue)

    width: 140

    ColumnLayout {
        id: controlColumnLayout
        spacing: 0
        width: _top.width
        // From the preferred heights: the laid-out heights would feed back into the layout.
        height: controlWindow.Layout.preferredHeight + (dropDown.visible ? dropDown.Layout.preferredHeight : 0)

        Rectangle {
            id: controlWindow
            objectName: "box"
            Layout.preferredHeight: 20
            Layout.preferredWidth: _top.width
            radius: 3
            border.width: 1
            border.color: TC.colorImageBorder
            color: _top.backGroundColor

            RowLayout {
                anchors.verticalCenter: parent.verticalCenter
                anchors.fill: parent
                spacing: 0
                Item { Layout.preferredWidth: 8; Layout.preferredHeight: controlWindow.height }
                Text {
                    id: controlWindowText
                    objectName: "boxText"
                    Layout.leftMargin: 8
                    // Elided where the box is too narrow: never under the arrow.
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    color: _top.textColor
                    text: _top.currentText
                }
                Item { Layout.fillWidth: true; Layout.alignment: Qt.AlignLeft; Layout.preferredHeight: controlWindow.height }
                Image {
                    id: dropDownArrowButton
                    objectName: "arrow"
                    source: "qrc:/TControls/icons/arrow-down-l.png"
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: controlWindow.height - 12
                    Layout.alignment: Qt.AlignRight
                    Layout.rightMargin: 8
                }
                Item { Layout.preferredWidth: 8; Layout.alignment: Qt.AlignRight; Layout.preferredHeight: controlWindow.height }
            }

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onClicked: dropDown.visible = !dropDown.visible
                onWheel: console.log("wheely")
            }
        }

        Rectangle {
            id: dropDown
            objectName: "dropDown"
            Layout.preferredHeight: 400
            Layout.preferredWidth: _top.width
            visible: false

            ListView {
                id: dropDownListView
                objectName: "list"
                width: _top.width
                height: 400
                model: _top.model
                delegate: Rectangle {
                    id: dropDownItemDelegate
                    height: 20
                    width: _top.width
                    color: _top.backGroundColor
                    Text {
                        height: parent.height
                        width: parent.width
                        color: _top.textColor
                        text: "    " + _top.model[index]
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: {
                            dropDownItemDelegate.color = TC.colorPanel
                            _top.valueChanged(index)
                        }
                        onExited: dropDownItemDelegate.color = TC.colorImagePanel
                        onClicked: {
                            dropDown.visible = !dropDown.visible
                            _top.currentText = _top.model[index]
                            _top.valueChanged(index)
                        }
                    }
                }
            }
        }
    }
}
