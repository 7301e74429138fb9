import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// The element view's right pane: the edited effect's name between Back and
// the save-preset button, its elements, and the selected element's panel.
// The rows follow the effect's children; rootNode clears itself when its
// node goes, and the panel is let go of before its node is deleted.
Item {
    id: top

    property Action actGoToPan: null
    property var procServer: null
    property var overlayLoader: null
    property Action actNewPreset: null
    property QtObject rootNode: null
    property string effectName: "Custom"
    property alias listModel: listModel
    property alias elementList: elementList
    property alias panelLoader: panelLoader

    function appendEffect(name) {
        listModel.append({"effectName": name})
    }

    // The rows afresh from the effect's children, none selected by the growth rule.
    function fillList() {
        listModel.clear()
        elementList.previousCount = 0
        var children = rootNode ? rootNode.childrenList : []
        for (var i = 0; i < children.length; ++i) {
            elementList.previousCount += 1
            listModel.append({"effectName": children[i].text})
        }
        elementList.setCurrentIndex(listModel.count > 0 ? 0 : -1)
    }

    function followChildCount() {
        if (!visible || !rootNode || rootNode.childCount >= listModel.count)
            return
        if (elementList.deleteIndex < 0) {
            // Not the list's own delete: read the children again.
            fillList()
            return
        }
        listModel.remove(elementList.deleteIndex)
        elementList.deleteIndex = -1
        if (listModel.count > 0) {
            elementList.currentIndex = 0
            elementList.setCurrentIndex(0)
        } else {
            elementList.setCurrentIndex(-1)
        }
    }

    onRootNodeChanged: {
        if (visible)
            fillList()
    }

    ListModel { id: listModel }

    Connections {
        target: top.rootNode
        ignoreUnknownSignals: true
        function onChildCountChanged() { top.followChildCount() }
    }

    SplitView {
        anchors.fill: parent
        orientation: Qt.Vertical

        Rectangle {
            Layout.minimumHeight: 45
            height: 300
            color: "#3F4141"

            TToolBar {
                id: toolBar
                width: parent.width
                RowLayout {
                    anchors.fill: parent
                    TToolButtonIcon {
                        objectName: "backButton"
                        text: "Back"
                        iconSource: "qrc:/TControls/icons/back2.png"
                        onClicked: top.actGoToPan.trigger()
                    }
                    Text {
                        objectName: "effectNameText"
                        Layout.fillWidth: true
                        text: top.effectName
                        color: TC.colorText
                        font.bold: true
                        font.pointSize: fontSizeStd * 1.2
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        MouseArea { anchors.fill: parent }
                    }
                    TToolButtonIcon {
                        objectName: "savePresetButton"
                        action: top.actNewPreset
                    }
                }
            }

            Item {
                anchors.top: toolBar.bottom
                anchors.bottom: parent.bottom
                width: parent.width

                TElementListView {
                    id: elementList
                    objectName: "elementList"
                    model: listModel
                    procServer: top.procServer
                    rootNode: top.rootNode

                    onVisibleChanged: {
                        if (visible)
                            top.fillList()
                    }
                    onDeleting: panelLoader.unload()
                    onSetCurrentIndex: {
                        if (index > -1 && top.rootNode)
                            panelLoader.load(top.rootNode.childrenList[index], top.overlayLoader, top.procServer)
                        else
                            panelLoader.unload()
                    }
                }
            }
        }

        Rectangle {
            Layout.minimumHeight: 45
            Layout.fillWidth: true
            color: "#3F4141"

            TNodeGUILoader {
                id: panelLoader
                objectName: "elementPanelLoader"
                anchors.fill: parent
            }
        }
    }
}
