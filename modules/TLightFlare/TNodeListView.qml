import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// The effect list: one row per child of the image server's root node, an
// edit button per row and "New Effect" below the rows.
TNodeRowList {
    id: top

    property Action actGoToPan: null
    property bool newEffectAdded: false

    signal editEffect(int index, string name)
    signal setCurrentIndex(int index, string effectName)

    function nameAt(index) {
        return index >= 0 && index < model.count ? model.get(index).effectName : ""
    }

    rootNode: procServer ? procServer.rootNode : null
    hasEditButton: true
    hideTooltip: qsTr("Hide effect")
    showTooltip: qsTr("Show effect")

    onRowSelected: setCurrentIndex(index, nameAt(index))
    onEditClicked: {
        editEffect(index, nameAt(index))
        if (currentIndex !== index) {
            currentIndex = index
            setCurrentIndex(currentIndex, nameAt(currentIndex))
        }
        actGoToPan.checked = true
    }

    Rectangle {
        id: addArea
        objectName: "addArea"
        width: 100
        height: 100
        radius: 180
        color: "transparent"
        opacity: _ma.containsMouse ? 1 : 0.7
        Layout.alignment: Qt.AlignCenter

        TToolButtonIcon {
            id: _addLayerBtn
            buttonWidth: 40
            buttonHeight: 40
            iconWidth: 40
            iconHeight: 40
            iconSource: "qrc:/TLightFlare/icons/add-module-plus.png"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: addArea.height * 0.5 - (height + _addLayerLabel.height) * 0.5
        }
        Label {
            id: _addLayerLabel
            text: qsTr("New Effect")
            color: TC.colorText
            anchors.top: _addLayerBtn.bottom
            anchors.topMargin: 3
            anchors.horizontalCenter: _addLayerBtn.horizontalCenter
        }
        MouseArea {
            id: _ma
            objectName: "newEffectArea"
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                top.procServer.createChild("V2GroupRelativeToOnePxl", top.procServer.rootNode)
                top.newEffectAdded = true
            }
        }
    }
}
