import QtQuick 2.5
import QtQuick.Dialogs 1.2

// A save-file dialog; whoever handles fileSelected decides format and options.
FileDialog {
    id: dialog

    signal fileSelected(string filePath)
    signal cancelled()

    title: qsTr("Save Image to a File")
    selectExisting: false
    nameFilters: ["JPEG (*.jpg)", "TIFF (*.tif)", "PNG (*.png)"]
    visible: false

    onAccepted: {
        console.log("You chose: " + dialog.fileUrls)
        fileSelected(dialog.fileUrl.toString())
        visible = false
    }
    onRejected: {
        console.log("Canceled")
        cancelled()
        visible = false
    }
}
