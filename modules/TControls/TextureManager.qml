import QtQuick 2.5
import QtQuick.Dialogs 1.2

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
            anchors.fill: parent
            implicitWidth: 700
            implicitHeight: 460
            color: "#3F4141"

            Item {
                id: panes
                anchors.horizontalCenter: parent.horizontalCenter
                width: background.width * 0.8
                height: background.height * 0.9

                TextureManagerCategoryManager {
                    id: categoryManager
                    objectName: "categoryManager"
                    width: panes.width * 0.4
                    height: panes.height
                    categoriesGroup: _manager.categoriesGroup
                    currentTextures: textureGallery.currentTextures
                    importRunning: textureGallery.importRunning
                }
                TextureManagerTextureGallery {
                    id: textureGallery
                    objectName: "textureGallery"
                    x: categoryManager.width
                    width: panes.width * 0.6
                    height: panes.height
                    currentCategoryIndex: categoryManager.currentIndex
                    currentCategory: categoryManager.currentCategory
                }
            }

            Item {
                anchors.top: panes.bottom
                anchors.left: panes.left
                width: panes.width
                height: background.height * 0.1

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
