import QtQuick 2.5
import QtQuick.Dialogs 1.2

// The texture manager's confirmation before a delete: the warning text, then
// "Would you like to continue?", OK and Cancel.
Dialog {
    id: _dialog

    property alias text: warningText.text

    title: "Deleting Textures"
    width: 300
    height: 150
    standardButtons: StandardButton.Ok | StandardButton.Cancel

    Column {
        width: 300
        spacing: 15
        Text {
            id: warningText
            width: parent.width
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: "Would you like to continue?"
        }
    }
}
