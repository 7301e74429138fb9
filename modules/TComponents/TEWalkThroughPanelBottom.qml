import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// A bottom call-out of a guided tour: the side call-out's card, standing above
// the frame's bottom bar and pointing down.
Rectangle {
    id: top

    property alias title: label.text
    default property alias customInstructions: extraContent.data
    property int yPos: 0
    property int xPos: 0
    property string leftButtonText: "Close"
    property string rightButtonText: "Next"
    property int currentStep: 1
    property int maxSteps: 6

    signal next()
    signal close()

    width: 380
    height: topColumn.implicitHeight
    color: "white"
    radius: 5
    anchors.left: parent ? parent.left : undefined
    anchors.leftMargin: xPos + 10
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: TC.heightBottomBar + 10

    Behavior on opacity { NumberAnimation { duration: 200 } }

    ColumnLayout {
        id: topColumn
        width: parent.width
        spacing: 0

        ColumnLayout {
            Layout.preferredWidth: topColumn.width - 62
            Layout.alignment: Qt.AlignHCenter
            Layout.fillHeight: true
            spacing: 0

            Item { Layout.preferredHeight: 25; width: 1 }
            Text {
                id: label
                Layout.preferredWidth: parent.width
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                font.pointSize: fontSizeStd * 1.6
            }
            Item { Layout.preferredHeight: 6; width: 1 }
            TEWalkThroughProgress {
                Layout.preferredWidth: 318
                Layout.preferredHeight: 4
                currentProgress: top.currentStep
                maxProgress: top.maxSteps
            }
            Item { id: underProgressBarSpacer; Layout.preferredHeight: 16; width: 1 }
            ColumnLayout {
                id: extraContent
                Layout.alignment: Qt.AlignLeft
            }
            Item { Layout.preferredHeight: 25; width: 1 }
        }

        Rectangle {
            Layout.preferredHeight: 53
            Layout.fillWidth: true
            radius: 5
            color: "#e3e3e3"

            RowLayout {
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0
                Item { width: 8 }
                Button {
                    id: leftButton
                    objectName: "leftButton"
                    text: top.leftButtonText
                    enabled: top.opacity !== 0 && text !== ""
                    visible: enabled
                    style: TEWalkThroughButtonStyle {}
                    onClicked: top.close()
                }
                Item { Layout.fillWidth: true }
                Button {
                    id: rightButton
                    objectName: "rightButton"
                    text: top.rightButtonText
                    enabled: top.opacity !== 0 && text !== ""
                    visible: enabled
                    style: TEWalkThroughButtonStyle { isBlue: true }
                    onClicked: top.next()
                }
                Item { width: 8 }
            }
        }
    }

    Image {
        id: trianglePointyThing
        source: "qrc:/TComponents/icons/tutorial-triangle-down.png"
        width: 30
        height: 10
        anchors.top: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 30
    }
}
