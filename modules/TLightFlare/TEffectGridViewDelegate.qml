import QtQuick 2.5
import TBase 1.0
import TControls 1.0
import "Thumbnails.js" as Thumbnails

// One preset of the effects panel: its picture with name, delete and
// favourite; hovering previews the preset, leaving removes the preview and
// a double-click applies it. Delete asks first (askDelete).
Rectangle {
    id: top

    property alias uid: tFboView.nodeUid
    property var actUpdateEffectView: null
    property int gutterWidth: 10
    readonly property string thumbnailPath: Thumbnails.path(TUtils.zmrcFolder(), imageGuid)

    signal reqPresetPreview(string presetParams)
    signal removePreview()
    signal applyPreset(string presetParams, string presetName)
    // The delete icon was clicked: the grid asks before it deletes.
    signal askDelete(string presetGuid, string presetName)

    color: "transparent"

    MouseArea {
        id: ma
        objectName: "cellArea"
        anchors.fill: parent
        hoverEnabled: true
        onEntered: top.reqPresetPreview(params)
        onExited: top.removePreview()
        onDoubleClicked: top.applyPreset(params, name)
    }

    TFboView {
        id: tFboView
        fboId: "_output_"
    }

    Image {
        id: image
        objectName: "cellImage"
        anchors.centerIn: parent
        width: top.width - top.gutterWidth
        height: top.height - top.gutterWidth
        property string tag: guid
        source: TUtils.boundedImageUrl(TUtils.localFilePathToUrl(top.thumbnailPath))
        // Read by the picture reader off the GUI thread: the window draws on meanwhile.
        asynchronous: true
        cache: false

        Rectangle {
            id: blackBackground
            anchors.bottom: parent.bottom
            width: parent.width
            height: 30
            color: "#535454"
            opacity: 0.7

            Text {
                objectName: "cellName"
                anchors.left: parent.left
                anchors.leftMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                text: name
                color: "white"
                font.pointSize: fontSizeStd * 0.8
            }
            Image {
                id: deleteIcon
                objectName: "deleteIcon"
                width: 20
                height: 20
                anchors.right: favoriteIcon.left
                anchors.rightMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/TLightFlare/icons/trash.png"
                fillMode: Image.PreserveAspectFit
                MouseArea {
                    id: deleteIcon_ma
                    anchors.fill: parent
                    onClicked: {
                        top.removePreview()
                        top.askDelete(guid, name)
                    }
                }
            }
            Image {
                id: favoriteIcon
                objectName: "favoriteIcon"
                property bool checked: favorite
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
}
