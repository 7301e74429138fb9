import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2

// The administrators' tool that registers brushes and names their files
// (published as tImportBrush); the texture browsers reload on texturesChanged.
TModalWindow {
    id: _cover

    property var textureModel: []
    property int contentW: 320

    signal texturesChanged()

    windowWidth: 620
    windowHeight: 422
    title: "Import a Brush"
    titleBold: true
    closeIcon: "qrc:/TControls/icons/center-white.png"
    bottomColor: "#a3a3a3"
    onCloseClicked: visible = false

    function refreshTextures() {
        textureModel = tDatabase.resource.getTexturesForCategoryGroup("VelarteBrushes")
        texturesChanged()
    }

    function isAdministrator() {
        var authed = tDatabase.user.authed
        if (!authed)
            return false
        var row = tDatabase.local.queryOne("SELECT COUNT(*) AS n FROM user_permission WHERE user_guid = ? AND userPermission_uid = 'admin';",
                                           [authed.guid])
        return !!row && row.n > 0
    }

    function open(bOpen) {
        if (bOpen && !isAdministrator())
            return
        refreshTextures()
        visible = !!bOpen
        if (bOpen)
            nameInput.forceActiveFocus()
    }

    function clickGenerate() {
        var guid = tDatabase.resource.generateBrush(nameInput.text)
        originalName.text = guid + ".json"
        normalName.text = guid + "normal.png"
        thumbName.text = guid + "_thumb.png"
        refreshTextures()
    }

    function deleteBrush(guid) {
        tDatabase.resource.deleteTexture(guid)
        textureList.currentIndex = -1
        refreshTextures()
    }

    bottomContent: [
        TIconButton {
            id: _refesh
            objectName: "refreshButton"
            width: 20
            height: 20
            icon: "qrc:/TControls/icons/center-white.png"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            tooltip: qsTr("refresh textures")
            onClicked: refreshTextures()
        },
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 56
            anchors.verticalCenter: parent.verticalCenter
            text: "refresh textures across the application"
        },
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: "a utility tool to be used by an admin to import brushes"
        }
    ]

    Rectangle {
        id: _login
        anchors.fill: parent
        color: "#eeeeee"

        RowLayout {
            anchors.top: parent.top
            anchors.right: parent.right
            height: parent.height

            ColumnLayout {
                spacing: 8

                Text {
                    text: "Click the button below to generate a guid."
                    font.bold: true
                    color: "#000000"
                    font.pointSize: fontSizeStd
                }

                RowLayout {
                    Layout.preferredWidth: contentW
                    Label {
                        text: qsTr("Name of the Brush:")
                        Layout.preferredWidth: 80
                        horizontalAlignment: Text.AlignRight
                    }
                    TextField {
                        id: nameInput
                        objectName: "nameInput"
                        Layout.preferredWidth: 180
                        placeholderText: "type01"
                    }
                }

                Item {
                    width: 10
                    height: 12
                }

                RowLayout {
                    id: buttonRow
                    Layout.preferredWidth: contentW
                    Button {
                        id: generateGuid
                        objectName: "generateGuid"
                        text: "Generate"
                        Layout.preferredWidth: (contentW - buttonRow.spacing) / 3
                        KeyNavigation.tab: cancelButton
                        onClicked: {
                            console.log("generateGuid Clicked")
                            clickGenerate()
                        }
                        Keys.onReturnPressed: {
                            console.log("generateGuid Press Enter")
                            clickGenerate()
                        }
                    }
                    Button {
                        id: cancelButton
                        objectName: "cancelButton"
                        text: "Cancel"
                        Layout.preferredWidth: (contentW - buttonRow.spacing) / 3
                        onClicked: _cover.visible = false
                    }
                }

                Item {
                    width: 10
                    height: 14
                }

                Rectangle {
                    height: 125
                    Layout.preferredWidth: 400
                    Layout.alignment: Qt.AlignHCenter
                    color: "#E6E6FF"
                    radius: 5
                    border.width: 1
                    border.color: "blue"

                    ColumnLayout {
                        anchors.centerIn: parent
                        width: 320
                        Text {
                            text: "You will want to name your 3 files:"
                        }
                        TextField {
                            id: originalName
                            objectName: "originalName"
                            Layout.preferredWidth: 350
                            font.pointSize: fontSizeStd
                        }
                        TextField {
                            id: normalName
                            objectName: "normalName"
                            Layout.preferredWidth: 350
                            font.pointSize: fontSizeStd
                        }
                        TextField {
                            id: thumbName
                            objectName: "thumbName"
                            Layout.preferredWidth: 350
                            font.pointSize: fontSizeStd
                        }
                    }
                }
            }

            ListView {
                id: textureList
                objectName: "textureList"
                Layout.preferredWidth: 160
                Layout.fillHeight: true
                clip: true
                model: textureModel
                currentIndex: -1
                // A new list selects no row.
                onModelChanged: currentIndex = -1

                delegate: Rectangle {
                    id: textureListDelegate
                    width: ListView.view.width
                    height: 20
                    color: "#494b4b"
                    border.color: index === textureList.currentIndex ? "#0f9af8" : "#000000"

                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr(modelData.name)
                        color: "white"
                    }

                    TIconButton {
                        objectName: "trashButton"
                        width: 16
                        height: 16
                        icon: "qrc:///TControls/icons/trash.png"
                        anchors.right: parent.right
                        anchors.rightMargin: 5
                        anchors.verticalCenter: parent.verticalCenter
                        tooltip: qsTr("Delete texture")
                        onClicked: deleteBrush(modelData.guid)
                    }
                }
            }
        }
    }
}
