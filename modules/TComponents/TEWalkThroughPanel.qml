import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// A side call-out of a guided tour: a white card with a title, a step bar, the
// tour's own instructions and two buttons, pointing right at what the step
// explains. The buttons only emit next and close; the tour decides the rest.
// Its height is the content's, at most its parent's. Whatever its offsets
// and content ask, the card is drawn inside its parent: shrunk about its top
// right corner while the content is taller than the parent less a margin
// above and below, and moved in from an edge it would cross (the margin off
// the top and bottom edges).
Rectangle {
    id: _top

    property alias title: label.text
    default property alias customInstructions: extraContent.data
    property alias triangle: trianglePointyThing
    property int yPos: 0
    property int xPos: 0
    property int trianglePositionFromTop: 30
    property string leftButtonText: "Close"
    property string rightButtonText: "Next"
    property int currentStep: 1
    property int maxSteps: 12

    readonly property int fitMargin: 8

    signal next()
    signal close()

    width: 380
    height: parent ? Math.min(topColumn.implicitHeight, parent.height) : topColumn.implicitHeight
    color: "transparent"
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: Math.max(0, Math.min(xPos !== 0 ? xPos : TC.widthRightPan + 30,
                                              parent ? parent.width - card.width * card.scale : 0))
    anchors.top: parent ? parent.top : undefined
    anchors.topMargin: Math.max(fitMargin, Math.min(yPos, parent ? parent.height - fitMargin - card.height * card.scale
                                                              : yPos))

    onYPosChanged: console.log("ypos is now: " + yPos)

    Behavior on opacity { NumberAnimation { duration: 200 } }

    // The card as drawn: all of the content on white.
    Rectangle {
        id: card
        objectName: "card"
        width: parent.width
        height: topColumn.implicitHeight
        color: "white"
        transformOrigin: Item.TopRight
        scale: _top.parent ? Math.min(1, (_top.parent.height - 2 * _top.fitMargin) / height) : 1

        ColumnLayout {
            id: topColumn
            width: parent.width
            spacing: 0

            // The text block, never wider than the card less its side padding:
            // a wide row of content wraps inside it.
            ColumnLayout {
                Layout.preferredWidth: topColumn.width - 62
                Layout.maximumWidth: topColumn.width - 62
                Layout.alignment: Qt.AlignHCenter
                Layout.fillHeight: true
                spacing: 0

                Item { Layout.preferredHeight: 25; width: 1 }
                Text {
                    id: label
                    Layout.preferredWidth: parent.width
                    textFormat: Text.StyledText
                    wrapMode: Text.WordWrap
                    font.pointSize: fontSizeStd * 1.4
                }
                Item { Layout.preferredHeight: 6; width: 1 }
                TEWalkThroughProgress {
                    Layout.preferredWidth: 318
                    Layout.preferredHeight: 4
                    currentProgress: _top.currentStep
                    maxProgress: _top.maxSteps
                }
                Item { id: underProgressBarSpacer; Layout.preferredHeight: 16; width: 1 }
                ColumnLayout {
                    id: extraContent
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignHCenter
                }
                Item { Layout.preferredHeight: 25; width: 1 }
            }

            Rectangle {
                Layout.preferredHeight: 53
                Layout.fillWidth: true
                color: "#e3e3e3"

                RowLayout {
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 0
                    Item { width: 8 }
                    Button {
                        id: leftButton
                        objectName: "leftButton"
                        text: _top.leftButtonText
                        enabled: _top.opacity !== 0 && text !== ""
                        visible: enabled
                        style: TEWalkThroughButtonStyle {}
                        onClicked: _top.close()
                    }
                    Item { Layout.fillWidth: true }
                    Button {
                        id: rightButton
                        objectName: "rightButton"
                        text: _top.rightButtonText
                        enabled: _top.opacity !== 0 && text !== ""
                        visible: enabled
                        style: TEWalkThroughButtonStyle { isBlue: true }
                        onClicked: _top.next()
                    }
                    Item { width: 8 }
                }
            }
        }

        Image {
            id: trianglePointyThing
            source: "qrc:/TComponents/icons/tutorial-triangle.png"
            width: 10
            height: 30
            anchors.left: parent.right
            anchors.top: parent.top
            anchors.topMargin: _top.trianglePositionFromTop
        }
    }
}
