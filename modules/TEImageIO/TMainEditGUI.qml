import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.2
import Qt.labs.settings 1.0
import QtQml.Models 2.2
import TBase 1.0
import TControls 1.0
import TPresets 1.0
import "qrc:/TBase/QvConfigure.js" as TC
import "qrc:/TBase/Jsutils.js" as JS
import TEImageIO 1.0
import TEVelarte 1.0

// Developer's test bench: the image import chained into the painterly effect,
// previewed. Nothing of the program opens it; it needs no main-window object.
// The painterly effect has no brightness, contrast or radius parameters, so
// the page has no sliders for them.
Rectangle {
    id: top

    // The file "Open Image" reads; kept across runs.
    property alias exampleImageUrl: pageSettings.exampleImageUrl

    color: "gray"

    Settings {
        id: pageSettings
        category: "TEImageIOTestPage"
        property url exampleImageUrl
    }

    Item {
        TImageImport {
            id: imageImport
            objectName: "imageImport"
            onOutputChanged: console.log("import output changed: ", TUtils.tsmatSize(output))
        }

        TVelarte {
            id: velarte
            objectName: "velarte"
            input: imageImport.output
            previewerUid: preview.outputViewerUid
            onInputChanged: {
                console.log("TVelarte input changed: procPreview()")
                velarte.procPreview()
            }
            onOutputChanged: console.log("velarte output changed")
            onIsBusyChanged: console.log("velarte is busy", isBusy)
        }
    }

    TEImageView {
        id: preview
        color: "black"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: controls.left
    }

    Rectangle {
        id: controls
        color: "gray"
        width: 300
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right

        ColumnLayout {
            anchors.fill: parent

            Button {
                id: bopen
                objectName: "openButton"
                text: "Open Image"
                onClicked: {
                    imageImport.srcUrl = top.exampleImageUrl
                    imageImport.procOutput()
                }
            }

            Item { Layout.fillHeight: true }

            Button {
                id: bapply
                text: "Apply"
            }

            Item { Layout.fillHeight: true }
        }
    }

    Component.onCompleted: console.log("complete test")
}
