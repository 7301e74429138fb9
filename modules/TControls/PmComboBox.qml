import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Private 1.0
import QtQuick.Controls.Styles 1.4

// Combo box opening a toolkit menu in the TMenuStyle look below itself.
// Choosing an entry changes nothing in the box. The toolkit's combo-box
// styles only draw a ComboBox control, so the box draws its own background in
// the look of PmComboBoxStyle.
Control {
    id: comboBox

    property alias model: popupItems.model

    style: Style {
        property Component panel: Rectangle {
            border.width: 1
            border.color: "#222525"
            radius: 3
            antialiasing: true
            gradient: Gradient {
                GradientStop { position: 0; color: "#67696a" }
                GradientStop { position: 1; color: "#595b5c" }
            }
            Image {
                source: "qrc:/TControls/icons/arrow-up-down-s.png"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onPressed: popup.toggleShow()
    }

    Menu {
        id: popup
        objectName: "popup"
        __visualItem: comboBox
        style: TMenuStyle {}

        function toggleShow() {
            __popup(Qt.rect(0, comboBox.__panel ? comboBox.__panel.height : comboBox.height, 0, 0), 0)
        }

        Instantiator {
            id: popupItems
            MenuItem { text: modelData }
            onObjectAdded: popup.insertItem(index, object)
            onObjectRemoved: popup.removeItem(object)
        }
    }
}
