import QtQuick 2.5
import QtQuick.Dialogs 1.2

// A one-shot error box. Whoever has an error creates one, calls open with the
// text and forgets it: the holder destroys itself together with the box as
// soon as the box has been closed, so every error gets its own object.
Item {
    id: holder
    objectName: "genericTextureBrowserErrorHandler"
    visible: false
    width: 400
    height: 300

    // The box was closed; the holder goes away right after.
    signal closed()

    function open(errorMessage) {
        displayText.text = (errorMessage === undefined || errorMessage === null) ? "" : errorMessage
        errorDIalog.open()
    }

    Dialog {
        id: errorDIalog
        objectName: "genericTextureBrowserErrorDialog"
        title: qsTr("ERROR")
        width: holder.width
        height: holder.height

        onVisibleChanged: {
            if (visible)
                return
            holder.closed()
            holder.destroy()
        }

        Column {
            width: parent ? parent.width : errorDIalog.width
            height: parent ? parent.height : errorDIalog.height
            Rectangle {
                width: parent.width
                height: parent.height
                color: "transparent"
                Text {
                    id: displayText
                    objectName: "genericTextureBrowserErrorDialogText"
                    width: errorDIalog.width
                    wrapMode: Text.Wrap
                    text: ""
                }
            }
        }
    }
}
