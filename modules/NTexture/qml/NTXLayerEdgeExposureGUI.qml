import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls 1.2
import QtQuick.Controls.Styles 1.2
import QtQuick.Layouts 1.1
import QtQuick.Dialogs 1.2
import QtGraphicalEffects 1.0
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NTexture 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// The edge exposure layer's panel: four edge buttons pick the edge whose
// exposure, size and transition the three edge sliders edit; an accent bar
// under a button shows that its edge differs from the defaults. The colour
// cast is one for all edges. The panel starts on the left edge.
TENodeGUIStd {
    id: _top

    Item {
        id: p
        visible: false
        property string exposureKey: "edgeexposure_exposure_"
        property string sizeKey: "edgeexposure_size_"
        property string transitionKey: "edgeexposure_transition_"
    }

    ListModel {
        id: edgeexposurectrlmodel
        ListElement { sEdge: "left"; icon: "qrc:///TControls/icons/edge-left.png"; isChecked: true }
        ListElement { sEdge: "top"; icon: "qrc:///TControls/icons/edge-top.png"; isChecked: false }
        ListElement { sEdge: "bottom"; icon: "qrc:///TControls/icons/edge-bottom.png"; isChecked: false }
        ListElement { sEdge: "right"; icon: "qrc:///TControls/icons/edge-right.png"; isChecked: false }
    }

    ExclusiveGroup { id: eg }

    RowLayout {
        id: colorGroup
        spacing: 8
        Layout.alignment: Qt.AlignHCenter

        Repeater {
            id: repeater
            objectName: "edgeRepeater"
            property string selectedEdge: "left"
            model: edgeexposurectrlmodel

            delegate: TToolButtonIcon {
                id: toolbutton
                objectName: "edge_" + sEdge
                property string whichEdge: sEdge
                property bool hasDefaultSettings: !!_top.tnode
                    && _top.tnode[p.exposureKey + whichEdge] === exposureSlider.defaultValue
                    && _top.tnode[p.sizeKey + whichEdge] === sizeSlider.defaultValue
                    && _top.tnode[p.transitionKey + whichEdge] === transitionSlider.defaultValue
                Layout.alignment: Qt.AlignHCenter
                checkable: true
                checked: isChecked
                exclusiveGroup: eg
                iconSource: icon
                onClicked: {
                    repeater.selectedEdge = sEdge
                    exposureSlider.updateValue(_top.tnode[exposureSlider.key])
                    sizeSlider.updateValue(_top.tnode[sizeSlider.key])
                    transitionSlider.updateValue(_top.tnode[transitionSlider.key])
                }
                style: ButtonStyle {
                    background: Rectangle {
                        implicitWidth: 20
                        implicitHeight: 20
                        color: "transparent"
                        border.width: 0
                        border.color: "transparent"
                        radius: 0
                    }
                    label: Rectangle {
                        color: "transparent"
                        border.width: 0
                        anchors.centerIn: parent
                        state: control.checked ? "selected" : "unselected"

                        Image {
                            id: imgIcon
                            source: control.iconSource
                            anchors.centerIn: parent
                            z: 1

                            Item {
                                width: imgIcon.width
                                height: 7
                                clip: true
                                anchors.top: imgIcon.bottom
                                anchors.topMargin: -1
                                anchors.horizontalCenter: imgIcon.horizontalCenter

                                Rectangle {
                                    id: changeIndicator
                                    objectName: "changeIndicator"
                                    width: imgIcon.width - 2
                                    height: 5
                                    anchors.top: parent.top
                                    anchors.topMargin: 0
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    color: TC.colorSliderAccent
                                    state: control.hasDefaultSettings ? "unchanged" : "changed"

                                    RectangularGlow {
                                        anchors.fill: parent
                                        cached: true
                                        glowRadius: changeIndicator.height
                                        spread: 0.2
                                        color: TC.colorSliderAccent
                                    }

                                    states: [
                                        State { name: "changed"; PropertyChanges { target: changeIndicator; opacity: 1 } },
                                        State { name: "unchanged"; PropertyChanges { target: changeIndicator; opacity: 0 } }
                                    ]
                                    transitions: Transition { NumberAnimation { properties: "opacity"; duration: 100 } }
                                }
                            }
                        }

                        states: [
                            State { name: "selected"; PropertyChanges { target: imgIcon; scale: 0.9; opacity: 1 } },
                            State { name: "unselected"; PropertyChanges { target: imgIcon; scale: 0.7; opacity: 0.6 } }
                        ]
                        transitions: Transition { NumberAnimation { properties: "scale,opacity"; duration: 35 } }
                    }
                }
            }
        }
    }

    TENodeParamSlider {
        id: exposureSlider
        objectName: "exposureSlider"
        tnode: _top.tnode; teffect: _top.teffect; key: p.exposureKey + repeater.selectedEdge; text: qsTr("Exposure")
        minimumValue: -1; maximumValue: 1
    }
    TENodeParamSlider {
        id: sizeSlider
        objectName: "sizeSlider"
        tnode: _top.tnode; teffect: _top.teffect; key: p.sizeKey + repeater.selectedEdge; text: qsTr("Size")
        minimumValue: 0; maximumValue: 1
    }
    TENodeParamSlider {
        id: transitionSlider
        objectName: "transitionSlider"
        tnode: _top.tnode; teffect: _top.teffect; key: p.transitionKey + repeater.selectedEdge
        text: qsTr("Transition")
        minimumValue: 0; maximumValue: 1
    }
    TENodeParamSlider {
        id: colorStrengthSlider
        objectName: "colorStrengthSlider"
        tnode: _top.tnode; teffect: _top.teffect; key: "castStrength"; text: qsTr("Color Strength")
        minimumValue: 0; maximumValue: 1
    }
    TENodeParamSlider {
        id: colorSlider
        objectName: "colorSlider"
        tnode: _top.tnode; teffect: _top.teffect; key: "castHue"; text: qsTr("Color")
        minimumValue: 0; maximumValue: 1
        backgroundImage: "icons/Slider-hue.png"
    }
}
