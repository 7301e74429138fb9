import QtQuick 2.5
import QtQuick.Dialogs 1.2

// Save-mode file chooser for the three image formats. fileSelected carries the
// chosen file as URL text with the file scheme (never a bare local path).
FileDialog {
    id: dialog
    title: qsTr("Save Image to a File")
    selectExisting: false
    nameFilters: ["JPEG (*.jpg *.jpeg)", "TIFF (*.tif)", "PNG (*.png)"]

    signal fileSelected(string filePath)
    signal cancelled()

    onAccepted: {
        console.log("You chose: " + dialog.fileUrls)
        dialog.fileSelected(dialog.fileUrl.toString())
        dialog.close()
    }
    onRejected: {
        console.log("Canceled")
        dialog.cancelled()
        dialog.close()
    }
}
