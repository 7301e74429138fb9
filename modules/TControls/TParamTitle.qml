import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/TBase/QvConfigure.js" as TC

// Header row of a parameter panel: title, collapse arrow and an optional eye
// that switches the panel's effect.
Item {
    id: _top

    property alias text: txt.text
    property string direction: "up"
    property bool showEye: false
    property bool effectVisible: false

    signal toggleEnable()
    signal toggleCollapse()

    width: TC.widthRightPan - 44
    height: 40
    implicitHeight: 40
    Layout.preferredWidth: width
    Layout.preferredHeight: 40
    Layout.alignment: Qt.AlignHCenter

    Row {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        Text {
            id: txt
            objectName: "title"
            color: TC.colorText
            font.pointSize: fontSizeStd * 1.2
            font.capitalization: Font.AllUppercase
            font.bold: true
        }
    }

    Item {
        id: toggleVisHolder
        objectName: "eyeHolder"
        visible: _top.showEye
        width: toggleVisibilityButton.width + 2
        height: toggleVisibilityButton.height + 2
        anchors.right: collapseArrow.left
        anchors.verticalCenter: parent.verticalCenter
        z: 11

        TToolButtonIcon {
            id: toggleVisibilityButton
            objectName: "eye"
            anchors.centerIn: parent
            z: 10
            visible: _top.showEye
            enabled: _top.effectVisible
            iconSource: !_top.showEye ? ""
                        : enabled ? "qrc:/TComponents/icons/eye_ffffff_20.png"
                                  : "qrc:/TComponents/icons/eye-slash_ffffff_20.png"
            tooltip: enabled ? qsTr("Hide") : qsTr("Show")
        }

        MouseArea {
            id: buttonMouseArea
            anchors.fill: parent
            z: 10
            hoverEnabled: true
            onEntered: titleMouseArea.enabled = false
            onExited: titleMouseArea.enabled = true
            onClicked: {
                _top.effectVisible = !_top.effectVisible
                _top.toggleEnable()
            }
        }
    }

    Image {
        id: collapseArrow
        objectName: "arrow"
        width: 12
        height: 6
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        source: _top.direction === "down" ? "qrc:///TControls/icons/arrow-down-l.png"
                                          : "qrc:///TControls/icons/arrow-up-l.png"
    }

    MouseArea {
        id: titleMouseArea
        anchors.fill: parent
        z: 0
        onClicked: _top.toggleCollapse()
    }
}
