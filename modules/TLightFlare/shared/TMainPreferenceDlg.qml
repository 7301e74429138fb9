import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.1

// The preference dialog the editors share: the image loaded automatically
// at start, written into the loader's settings at once (OK only closes).
Dialog {
    id: impDlg

    property var settings: null

    width: 400
    height: 300
    standardButtons: StandardButton.Ok

    ColumnLayout {
        anchors.fill: parent

        Text {
            text: "Load image automatically at start:"
        }
        RowLayout {
            Layout.fillWidth: true
            Text {
                id: autoImage
                objectName: "autoImage"
                Layout.fillWidth: true
                elide: Text.ElideMiddle
                text: impDlg.settings ? impDlg.settings.initialExampleImage.toString() : ""
            }
            Button {
                objectName: "browseButton"
                text: "Browse"
                onClicked: fdialg.open()
            }
            Button {
                objectName: "clearButton"
                text: "Clear"
                onClicked: impDlg.settings.initialExampleImage = ""
            }
        }
    }

    FileDialog {
        id: fdialg
        objectName: "imageDialog"
        title: qsTr("Open an Image")
        selectExisting: true
        nameFilters: ["Image files (*.jpg *.png *.tif)"]
        folder: impDlg.settings ? impDlg.settings.initialExampleImage : ""
        onAccepted: impDlg.settings.initialExampleImage = fileUrl
    }
}
