import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// The effects view's right pane: the tab "Flares" with the effect list above
// the selected effect's panel, the tab "Image" with the root's brightness and
// contrast. The rows follow the root's children, whether shown or not.
Item {
    id: top

    property Action actGoToPan: null
    property var procServer: null
    property var overlayLoader: null
    property alias listModel: listModel
    property alias effectList: effectList
    property alias panelLoader: panelLoader
    property int currentTab: 0
    readonly property var rootNode: procServer ? procServer.rootNode : null

    signal editEffect(int index, string name)
    signal updateEffectName(string effectName)

    function appendEffect(name) {
        listModel.append({"effectName": name})
    }

    function rebuildRows() {
        listModel.clear()
        effectList.previousCount = 0
        var children = rootNode.childrenList
        for (var i = 0; i < children.length; ++i) {
            effectList.previousCount += 1
            listModel.append({"effectName": children[i].text})
        }
    }

    function selectFirstOrNone() {
        if (listModel.count > 0) {
            effectList.currentIndex = 0
            effectList.setCurrentIndex(0, listModel.get(0).effectName)
        } else {
            effectList.setCurrentIndex(-1, "")
        }
    }

    function followChildCount() {
        var count = rootNode.childCount
        if (count === 0) {
            listModel.clear()
            effectList.setCurrentIndex(-1, "")
        } else if (count < listModel.count) {
            if (effectList.deleteIndex < 0) {
                // Not the list's own delete: read the children again.
                rebuildRows()
            } else {
                listModel.remove(effectList.deleteIndex)
                effectList.deleteIndex = -1
            }
            selectFirstOrNone()
        } else if (effectList.newEffectAdded) {
            appendEffect("Custom")
            effectList.editEffect(listModel.count - 1, "Custom")
            actGoToPan.checked = true
            effectList.newEffectAdded = false
        }
    }

    onUpdateEffectName: {
        if (effectList.currentIndex >= 0 && effectList.currentIndex < listModel.count)
            listModel.setProperty(effectList.currentIndex, "effectName", effectName)
    }

    ListModel { id: listModel }

    Connections {
        target: top.rootNode
        ignoreUnknownSignals: true
        function onChildCountChanged() { top.followChildCount() }
    }

    Row {
        id: tabBar
        Repeater {
            model: [qsTr("Flares"), qsTr("Image")]
            Rectangle {
                objectName: "tab" + index
                width: TC.widthRightPan / 2
                height: TC.heightTopBar
                radius: 2
                color: top.currentTab === index ? "#3F4141" : "#333535"
                Text {
                    anchors.centerIn: parent
                    text: modelData
                    font.bold: true
                    font.pointSize: fontSizeStd * 1.5
                    color: top.currentTab === index ? "#FFFFFF" : "#888888"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: top.currentTab = index
                }
            }
        }
    }

    SplitView {
        id: flaresTab
        anchors.top: tabBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        orientation: Qt.Vertical
        visible: top.currentTab === 0

        Rectangle {
            Layout.minimumHeight: 45
            height: 300
            color: "#3F4141"

            TNodeListView {
                id: effectList
                objectName: "effectList"
                model: listModel
                procServer: top.procServer
                actGoToPan: top.actGoToPan

                onDeleting: panelLoader.unload()
                onEditEffect: top.editEffect(index, name)
                onSetCurrentIndex: {
                    if (index > -1)
                        panelLoader.load(top.rootNode.childrenList[index], top.overlayLoader, top.procServer, effectName)
                    else
                        panelLoader.unload()
                }
            }
        }

        Rectangle {
            Layout.minimumHeight: 45
            Layout.fillWidth: true
            color: "#3F4141"

            TNodeGUILoader {
                id: panelLoader
                objectName: "effectPanelLoader"
                anchors.fill: parent
            }
        }
    }

    Rectangle {
        id: imageTab
        anchors.top: tabBar.bottom
        width: parent.width
        height: 60
        color: "#3F4141"
        visible: top.currentTab === 1

        Column {
            anchors.fill: parent
            PmSlider {
                id: brightnessSlider
                objectName: "brightness"
                width: parent.width
                text: "brightness"
                minimumValue: 0
                maximumValue: 1
                stepSize: 0.01
                defaultValue: 0
                value: top.rootNode ? top.rootNode.brightness : 0
                onUpdateValue: top.rootNode.brightness = value
            }
            PmSlider {
                objectName: "contrast"
                width: parent.width
                text: "contrast"
                minimumValue: 0
                maximumValue: 1
                stepSize: 0.01
                defaultValue: 0
                value: top.rootNode ? top.rootNode.contrast : 0
                onUpdateValue: top.rootNode.contrast = value
            }
        }
    }
}
