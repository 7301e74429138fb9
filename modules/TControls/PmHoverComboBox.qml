import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC
import "qrc:/TBase/DebugTools.js" as DBG
import "qrc:/TControls/ComboBoxLook.js" as Look

// Button-styled box opening the native popup menu of the model's texts at the
// cursor. The menu's close is forwarded: accepted with the chosen text,
// rejected with the value from before the popup. (A browse signal named
// "hovered" cannot exist beside the button's own hovered property.)
Button {
    id: _top

    property string name: ""
    property alias value: _top.text
    property string defaultValue: ""
    property int currentIndex: _p.getCurrentIndex(value)
    property alias model: pm.selections
    property bool light: false

    signal accepted(string value)
    signal rejected(string previousValue)

    text: model[0] ? model[0] : ""
    state: "enabled"

    Layout.alignment: Qt.AlignCenter
    Layout.preferredHeight: 27
    Behavior on Layout.preferredHeight { NumberAnimation { duration: 120 } }

    Item {
        id: _p
        function getCurrentIndex(currentValue) {
            var items = _top.model
            for (var i = 0; i < items.length; ++i) {
                if (items[i] === currentValue)
                    return i
            }
            return 0
        }
    }

    onClicked: {
        pm.previousValue = _top.value
        pm.popup()
    }

    TPopupMenu {
        id: pm
        objectName: "menu"
        property string previousValue: ""
        checkedItem: _top.value
        selections: []
        onAccepted: _top.accepted(value)
        onRejected: _top.rejected(previousValue)
        Component.onCompleted: DBG.prettyPrintQMLObject(pm, "MAH TPOP!!")
    }

    style: ButtonStyle {
        padding.right: Look.labelRoom(23)
        background: Rectangle {
            border.width: 1
            border.color: _top.light ? "#DDDDDD" : "#222525"
            radius: 3
            antialiasing: true
            gradient: Gradient {
                GradientStop { position: 0; color: _top.light ? "#FFFFFF" : "#67696a" }
                GradientStop { position: 1; color: _top.light ? "#FFFFFF" : "#595b5c" }
            }
            Image {
                objectName: "arrow"
                anchors.right: parent.right
                anchors.rightMargin: Look.arrowMargin
                anchors.verticalCenter: parent.verticalCenter
                source: _top.light ? "qrc:///TControls/icons/arrow-down-l.png" : "qrc:///TControls/icons/arrow-up-l.png"
            }
        }
        label: Label {
            objectName: "label"
            anchors.fill: parent
            anchors.leftMargin: Look.labelMargin
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: control.text
            color: _top.light ? "#000000" : (control.enabled ? "#DADAD9" : "#6F6E6E")
            font.pointSize: fontSizeStd
        }
    }

    states: [
        State { name: "enabled"; PropertyChanges { target: _top; opacity: 1; Layout.preferredHeight: 27; visible: true } },
        State { name: "disabled"; PropertyChanges { target: _top; opacity: 0; Layout.preferredHeight: 0; visible: false } }
    ]
    transitions: Transition {
        NumberAnimation { property: "opacity"; duration: 120 }
        PropertyAnimation { property: "visible"; duration: _top.state === "enabled" ? 0 : 120 }
    }
}
