import QtQuick 2.5
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.2

// The texture manager of one texture category group: its categories on the
// left (add, delete the user's own), the selected category's textures on the
// right (import picture files, delete imported ones). Everything is read from
// and written to the store's resource controller.
Item {
    id: _manager

    property string categoriesGroup
    property var categories: []
    readonly property alias dialog: textureManagerWindow

    signal textureManagerClosed()

    visible: false

    // open(groupUid); the node editor's form open(resource, utils, groupUid)
    // names the group last.
    function open() {
        categoriesGroup = arguments[arguments.length - 1]
        categories = categoryManager.getCategories(categoriesGroup)
        categoryManager.showCategories(categories)
        textureManagerWindow.open()
    }

    Dialog {
        id: textureManagerWindow
        objectName: "textureManagerWindow"
        title: "Texture Manager"
        width: 700
        height: 460
        standardButtons: StandardButton.NoButton

        Rectangle {
            id: background
            implicitWidth: 700
            implicitHeight: 460
            color: "#3F4141"

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                RowLayout {
                    id: panes
                    spacing: 0
                    Layout.preferredWidth: background.width * 0.8
                    Layout.preferredHeight: background.height * 0.9
                    Layout.alignment: Qt.AlignHCenter

                    TextureManagerCategoryManager {
                        id: categoryManager
                        objectName: "categoryManager"
                        Layout.preferredWidth: panes.width * 0.4
                        Layout.fillHeight: true
                        categoriesGroup: _manager.categoriesGroup
                        currentTextures: textureGallery.currentTextures
                        importRunning: textureGallery.importRunning
                    }
                    TextureManagerTextureGallery {
                        id: textureGallery
                        objectName: "textureGallery"
                        Layout.preferredWidth: panes.width * 0.6
                        Layout.fillHeight: true
                        currentCategory: categoryManager.currentCategory
                    }
                }

                Item {
                    Layout.preferredWidth: panes.width
                    Layout.preferredHeight: background.height * 0.1
                    Layout.alignment: Qt.AlignHCenter

                    TToolButton {
                        id: closeButton
                        objectName: "closeButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Close")
                        enabled: !textureGallery.importRunning
                        onClicked: {
                            textureManagerWindow.close()
                            _manager.textureManagerClosed()
                        }
                    }
                }
            }
        }
    }
}
