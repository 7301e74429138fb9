import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Private 1.0
import QtQuick.Controls.Styles 1.4

// Combo box opening a toolkit menu in the TMenuStyle look below itself.
// Choosing an entry changes nothing in the box.
Control {
    id: comboBox

    property alias model: popupItems.model

    style: Qt.createComponent(Settings.style + "/ComboBoxStyle.qml", comboBox)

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
