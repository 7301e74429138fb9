import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0

// The element library: a category box and the grid of its element classes,
// as the class registry offers them for the server's root node.
Item {
    id: top

    property Action actGotoPan: null
    property int expandedHeight: 300
    property alias grid: grid
    property alias categoryBox: cbCategory
    readonly property string rootClass: tNodeProcServer.rootNode.className

    signal hoverElement(string elementName)
    signal removeElement()
    signal addElement(string elementName)

    state: "expanded"
    visible: actGotoPan ? !actGotoPan.checked : true
    onHeightChanged: {
        if (state === "expanded" && height !== 300)
            expandedHeight = height
    }

    states: [
        State {
            name: "expanded"
            PropertyChanges {
                target: top
                Layout.minimumHeight: 300
                Layout.maximumHeight: top.parent ? top.parent.height - 300 : 300
                height: top.expandedHeight
            }
        },
        State {
            name: "collapsed"
            PropertyChanges {
                target: top
                Layout.minimumHeight: 51
                Layout.maximumHeight: 51
                height: 51
            }
        }
    ]

    TToolBar {
        id: toolBar
        width: parent.width
        RowLayout {
            spacing: 0
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            ComboBox {
                id: cbCategory
                objectName: "cbCategory"
                // Wider where the widest category needs it.
                Layout.preferredWidth: Math.max(125, implicitWidth)
                Layout.leftMargin: 15
                style: PmComboBoxStyle {}
                model: TNodeClassInfo.categoryList(top.rootClass)
            }
            Item { Layout.fillWidth: true }
            TToolButtonIcon {
                id: collapseButton
                objectName: "collapseButton"
                iconSource: "qrc:/TLightFlare/icons/collapse-white.png"
                onClicked: {
                    if (top.state === "expanded") {
                        top.state = "collapsed"
                        iconSource = "qrc:/TLightFlare/icons/expand-white.png"
                    } else {
                        top.state = "expanded"
                        iconSource = "qrc:/TLightFlare/icons/collapse-white.png"
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.top: toolBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        color: "#3F4141"

        TElementGridView {
            id: grid
            anchors.fill: parent
            model: TNodeClassInfo.categoryClasses(top.rootClass, cbCategory.currentText)
            onHoverElement: top.hoverElement(elementName)
            onRemoveElement: top.removeElement()
            onAddElement: top.addElement(elementName)
        }
    }
}
