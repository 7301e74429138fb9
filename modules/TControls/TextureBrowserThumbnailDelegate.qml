import QtQuick 2.5
import TBase 1.0

// One cell of the texture grid: the thumbnail, dimmed and named while the
// pointer rests on it; a click reports the cell's texture.
Item {
    id: _cell

    property string textureGuid
    property string textureExtension
    property string zmrcPath
    property string textureName

    signal thumbnailClicked(int index, string textureGuid)

    width: 87
    height: 87

    function getSource(index) {
        return zmrcPath + textureGuid + textureExtension
    }

    Image {
        id: previewImageThumb
        objectName: "previewImageThumb"
        anchors.centerIn: parent
        width: parent.width - 5
        height: parent.height - 5
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        cache: true
        source: TUtils.boundedImageUrl(_cell.getSource(index))

        Rectangle {
            id: nameTagTextureImageThumb
            objectName: "nameTagTextureImageThumb"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 16
            color: "black"
            visible: false

            Text {
                id: nameTagTextureText
                objectName: "nameTagTextureText"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                color: "white"
            }
        }
    }

    MouseArea {
        objectName: "thumbnailMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        onEntered: {
            nameTagTextureImageThumb.visible = true
            nameTagTextureText.text = _cell.textureName
            previewImageThumb.opacity = 0.8
        }
        onExited: {
            nameTagTextureImageThumb.visible = false
            previewImageThumb.opacity = 1
        }
        onClicked: _cell.thumbnailClicked(index, _cell.textureGuid)
    }
}
