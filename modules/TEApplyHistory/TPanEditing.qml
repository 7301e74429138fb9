import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.2
import QtQml.Models 2.2
import TBase 1.0
import TControls 1.0
import TPresets 1.0
import ZnAppDelegate 1.0
// The plug-ins of the modules built here, so their cards' entry files are
// in the resources before a card asks for one.
import TEVelarte 1.0
import TELumora 1.0
import TEAdjust 1.0
import TEClarity 1.0
import TEColorReMap 1.0
import TEFotrix 1.0
import "qrc:/TBase/QvConfigure.js" as TC
import "qrc:/TBase/Jsutils.js" as JS

// The module chooser at the right of the top-level module: one card per
// effect module, offered only by the node-editor variant. A card asks for its
// module through loadModuleUrl and checks nothing itself.
Rectangle {
    id: _top

    property var actions
    property var loadModuleUrl
    readonly property bool isNodeEditor: tAppDelegate.getAppName() === "Filter Mosarco"
    readonly property alias moduleListView: moduleListView

    color: TC.colorPanel

    ListModel {
        id: moduleList

        ListElement {
            displayText: "Image/Raw Adjust"
            displayDesc: "Adjut you photo to its true natural beauty - correct light, color and details, Cropping/straightening and correct distortion"
            iconUrl: "qrc:/TControls/icons/center-white.png"
            qmlUrl: "qrc:/TEAdjust/TModuleEntry.qml"
        }
        ListElement {
            displayText: "Clarity"
            displayDesc: "Advanced control to clarity and structure"
            iconUrl: "qrc:/TControls/icons/center-white.png"
            qmlUrl: "qrc:/TEClarity/TModuleEntry.qml"
        }
        ListElement {
            displayText: "Color Tinctra"
            displayDesc: "Change your image's color with 1000+ styles"
            iconUrl: "qrc:/TControls/icons/center-white.png"
            qmlUrl: "qrc:/TEColorReMap/TModuleEntry.qml"
        }
        ListElement {
            displayText: "Velarte"
            displayDesc: "Make your photo into painting/drawing and other cool arts"
            iconUrl: "qrc:/TControls/icons/center-white.png"
            qmlUrl: "qrc:/TEVelarte/TModuleEntry.qml"
        }
        ListElement {
            displayText: "Zorud Odori"
            displayDesc: "Add light flares to spice up your image"
            iconUrl: "qrc:/TControls/icons/center-white.png"
            qmlUrl: "qrc:/TLightFlare/TModuleEntry.qml"
        }
        ListElement {
            displayText: "Lumora"
            displayDesc: "Fantacy land bla bla .. fjdslj  fjdkjflds ;fdkg"
            iconUrl: "qrc:/TControls/icons/center-white.png"
            qmlUrl: "qrc:/TELumora/TModuleEntry.qml"
        }
        ListElement {
            displayText: "fotrix (test)"
            displayDesc: "Zanther developer's sandbox ... "
            iconUrl: "qrc:/TControls/icons/center-white.png"
            qmlUrl: "qrc:/TEFotrix/TModuleEntry.qml"
        }
        ListElement {
            displayText: "Node Editor"
            displayDesc: "Build an effect as a tree of nodes"
            iconUrl: "qrc:/TControls/icons/center-white.png"
            qmlUrl: "qrc:/TMosarco/TMainEditGUI.qml"
        }
    }

    TToolBar {
        id: toolbar
        width: parent.width

        RowLayout {
            anchors.fill: parent
            Item { Layout.fillWidth: true }
        }
    }

    ScrollView {
        width: parent.width
        anchors.top: toolbar.bottom
        anchors.bottom: bottomToolBar.top

        ListView {
            id: moduleListView
            model: _top.isNodeEditor ? moduleList : 0
            spacing: 4

            delegate: Item {
                width: moduleListView.width - 8
                height: 100

                Rectangle {
                    id: delegt
                    objectName: "card"
                    anchors.centerIn: parent
                    width: parent.width - 4
                    height: parent.height - 2
                    color: TC.colorPanel
                    border.width: 1
                    border.color: TC.colorEdge

                    Image {
                        id: im
                        x: 0.1 * delegt.height
                        y: 0.1 * delegt.height
                        width: 0.8 * delegt.height
                        height: width
                        fillMode: Image.PreserveAspectFit
                        source: iconUrl
                    }

                    // Title and description stay inside the card: a long title
                    // shrinks, a long description ends in an ellipsis.
                    Text {
                        id: tittle
                        objectName: "cardTitle"
                        x: im.width + 18
                        y: 10
                        width: delegt.width - x - 6
                        text: displayText
                        font.bold: true
                        font.pointSize: fontSizeStd * 1.25
                        fontSizeMode: Text.HorizontalFit
                        minimumPointSize: fontSizeStd
                        elide: Text.ElideRight
                        color: TC.colorText
                    }

                    Text {
                        objectName: "cardText"
                        anchors.top: tittle.bottom
                        anchors.topMargin: 6
                        anchors.left: tittle.left
                        anchors.bottom: delegt.bottom
                        anchors.right: delegt.right
                        anchors.rightMargin: 6
                        anchors.bottomMargin: 4
                        text: displayDesc
                        font.pointSize: fontSizeStd
                        color: TC.colorText
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                    }

                    MouseArea {
                        id: ma
                        anchors.fill: parent
                        onClicked: _top.loadModuleUrl(qmlUrl)
                    }
                }
            }
        }
    }

    TToolBar {
        id: bottomToolBar
        objectName: "bottomToolBar"
        width: parent.width
        anchors.bottom: parent.bottom
        visible: _top.isNodeEditor

        RowLayout {
            anchors.fill: parent
            TToolButtonIcon { action: _top.actions.actExit }
            Item { Layout.fillWidth: true }
            TToolButtonIcon { action: _top.actions.actSaveImage }
        }
    }
}
