import QtQuick 2.5
import TControls 1.0

// One preset cell: the thumbnail the image server renders into the output of
// node uid under the preset's guid, with the name and the favourite heart on
// a bar along the bottom. Uses the grid's row roles and the enclosing
// presets panel's sendPresetParams.
Rectangle {
    id: top

    property alias uid: image.nodeUid
    property int gutterWidth: 10

    color: "transparent"
    border.color: "#0f9af8"
    border.width: GridView.isCurrentItem ? gutterWidth * 0.5 : 0

    function select() {
        GridView.view.currentIndex = index
        GridView.view.presetGuid = guid
    }

    MouseArea {
        id: ma
        objectName: "cellArea"
        anchors.fill: parent
        onClicked: {
            top.GridView.view.reqPresetPreview(params)
            top.select()
        }
        onDoubleClicked: {
            if (top.GridView.view.actGotoPan)
                top.GridView.view.actGotoPan.trigger()
            sendPresetParams(params)
            top.select()
        }
    }

    TFboView {
        id: image
        objectName: "image"
        anchors.centerIn: parent
        width: top.width - top.gutterWidth
        height: top.height - top.gutterWidth
        desiredSize: Qt.size(top.width, top.height)
        fboId: "_output_"
        tag: guid
    }

    Rectangle {
        id: blackBackground
        anchors.left: image.left
        anchors.right: image.right
        anchors.bottom: image.bottom
        height: 30
        color: "#535454"
        opacity: 0.7

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            text: name
            color: "white"
        }

        Image {
            id: favoriteIcon
            objectName: "favoriteIcon"
            // The user's mark; written to the store only on a click.
            property bool checked: !!favorite
            width: 20
            height: 20
            anchors.right: parent.right
            anchors.rightMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            source: checked ? "qrc:/TPresets/icons/heart_0F9AF8.png" : "qrc:/TPresets/icons/heart_0F9AF8_line.png"

            MouseArea {
                id: favoriteIcon_ma
                anchors.fill: parent
                onClicked: {
                    favoriteIcon.checked = !favoriteIcon.checked
                    tDatabase.preset.favorite(guid, favoriteIcon.checked)
                }
            }
        }
    }
}
