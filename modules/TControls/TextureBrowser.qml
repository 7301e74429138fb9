import QtQuick 2.5
import QtQuick.Layouts 1.2
import TBase 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// STAND-IN for the texture browser, which arrives with the preset store: a
// gallery of the textures found in the core's resource folder, brush sets
// (GUID + ".json") for "VelarteBrushes" and canvases (a thumbnail without a
// brush set) for "VelarteCanvases". It marks the texture named by value; a
// click on a thumbnail makes that texture the value and emits undoPoint.
// Category choice and the texture manager are not offered.
Rectangle {
    id: _browser

    property string textureCategoryGroupUID: ""
    property string value: ""
    property bool canSelectCategoryToView: false
    property bool canOpenTextureManager: false
    readonly property var textures: texturesOfGroup(textureCategoryGroupUID)

    signal undoPoint()

    Layout.preferredWidth: TC.widthRightPan - 24
    Layout.preferredHeight: 270
    Layout.alignment: Qt.AlignHCenter
    color: TC.colorPanel

    function pick(guid) {
        value = guid
        undoPoint()
    }

    function texturesOfGroup(group) {
        var names = TUtils.directoryList(TUtils.zmrcFolder())
        var guids = []
        for (var i = 0; i < names.length; ++i) {
            var name = names[i]
            if (group === "VelarteBrushes" && /\.json$/.test(name)) {
                guids.push(name.slice(0, -5))
            } else if (group === "VelarteCanvases" && /_thumb\.png$/.test(name)) {
                var guid = name.slice(0, -10)
                if (names.indexOf(guid + ".json") < 0)
                    guids.push(guid)
            }
        }
        return guids
    }

    function thumbnailUrl(guid) {
        return TUtils.localFilePathToUrl(TUtils.cleanPath(TUtils.zmrcFolder()) + guid + "_thumb.png")
    }

    GridView {
        id: grid
        objectName: "grid"
        anchors.fill: parent
        anchors.margins: 4
        cellWidth: Math.floor(width / 4)
        cellHeight: cellWidth
        clip: true
        model: _browser.textures

        delegate: Item {
            objectName: "texture_" + modelData
            width: grid.cellWidth
            height: grid.cellHeight

            Image {
                anchors.fill: parent
                anchors.margins: 3
                source: _browser.thumbnailUrl(modelData)
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.width: 2
                border.color: TC.colorSliderAccent
                visible: modelData === _browser.value
            }
            MouseArea {
                anchors.fill: parent
                onClicked: _browser.pick(modelData)
            }
        }
    }
}
