import QtQuick 2.5
import QtQuick.Layouts 1.2

// The row above the texture grid: the category chooser and the button that
// opens the texture manager, each shown only when switched on.
Item {
    id: _toolbar

    property string textureCategoryGroupUID: ""
    property bool canSelectCategoryToView: false
    property bool canOpenTextureManager: false
    property string currentCategory: comboBox.currentText

    implicitHeight: row.implicitHeight
    visible: canSelectCategoryToView || canOpenTextureManager

    RowLayout {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter

        TextureBrowserComboBox {
            id: comboBox
            objectName: "comboBox"
            textureCategoryGroupUID: _toolbar.textureCategoryGroupUID
            visible: _toolbar.canSelectCategoryToView
        }
        TToolButtonIcon {
            id: launchTextureManagerButton
            objectName: "launchTextureManagerButton"
            iconSource: "qrc:///TControls/icons/import-white.png"
            visible: _toolbar.canOpenTextureManager
            onClicked: textureManagerDialog.open(_toolbar.textureCategoryGroupUID)
        }
    }

    TextureManager {
        id: textureManagerDialog
        objectName: "textureManagerDialog"
    }
}
