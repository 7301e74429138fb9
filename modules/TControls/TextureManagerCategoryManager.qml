import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.2

// The texture manager's category pane: the group's categories, the selected
// one, adding a category and deleting the ones users made.
TextureManagerPane {
    id: _categories

    property var categoryModel: []
    property string categoriesGroup
    readonly property alias currentIndex: categoryList.currentIndex
    property var currentCategory
    property var currentTextures: []
    // While an import runs nothing here acts.
    property bool importRunning: false

    heading: qsTr("Categories")
    list: ListView {
        id: categoryList
        objectName: "categoryList"
        model: _categories.categoryModel
        delegate: categoryRow
    }

    function getCategories(groupUid) {
        return tDatabase.resource.getCategories(groupUid)
    }

    // The list shows categories with row 0 (none when empty) selected. A new
    // model moves the list's row to 0 even from 0, so the list leaves its
    // row first and the record is in place before the row moves.
    function showCategories(list) {
        categoryList.currentIndex = -1
        currentCategory = list[0]
        categoryModel = list
        selectRow(0)
    }

    // The record first: the gallery reloads when the row changes.
    function selectRow(row) {
        var index = row < categoryModel.length ? row : -1
        currentCategory = categoryModel[index]
        categoryList.currentIndex = index
    }

    function reloadCategories() {
        showCategories(getCategories(categoriesGroup))
    }

    function addCategory(typedName) {
        var name = typedName.trim()
        var exists = categoryModel.some(function (c) { return c.name === name })
        if (name === "" || exists) {
            categoryAlreadyExistsDialog.open()
            return
        }
        try {
            tDatabase.resource.createCategory(categoriesGroup, name)
        } catch (error) {
            console.log(error.message || error)
            return
        }
        reloadCategories()
        selectRow(categoryModel.length - 1)
    }

    function deleteCategory(guid) {
        try {
            tDatabase.resource.deleteCategory(guid)
        } catch (error) {
            console.log(error.message || error)
        }
        selectRow(0)
        reloadCategories()
    }

    function requestDelete(row) {
        selectRow(row)
        if (currentTextures && currentTextures.length > 0) {
            deleteCategoryDialog.categoryToDelete = categoryModel[row].guid
            deleteCategoryDialog.open()
        } else {
            deleteCategory(categoryModel[row].guid)
        }
    }

    Component {
        id: categoryRow
        Rectangle {
            objectName: "categoryRow" + index
            width: ListView.view.width
            height: 30
            color: "#494b4b"
            border.width: 1
            border.color: ListView.isCurrentItem ? "#0f9af8" : "#000000"

            Text {
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                color: "white"
                text: qsTr(modelData.name)
            }
            MouseArea {
                anchors.fill: parent
                enabled: !_categories.importRunning
                onClicked: _categories.selectRow(index)
            }
            TToolButtonIcon {
                objectName: "deleteCategoryButton"
                anchors.right: parent.right
                anchors.rightMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                buttonHeight: 26
                buttonWidth: 26
                iconHeight: 16
                iconWidth: 12
                iconSource: "qrc:///TControls/icons/trash.png"
                tooltip: qsTr("Delete category")
                visible: modelData.userCreated == 1
                enabled: !_categories.importRunning
                onClicked: _categories.requestDelete(index)
            }
        }
    }

    Rectangle {
        id: addCategoryBox
        objectName: "addCategoryBox"
        Layout.fillWidth: true
        Layout.fillHeight: true
        color: "transparent"
        radius: 3
        border.width: 1
        border.color: "black"
        opacity: _categories.importRunning ? 0.3 : 1

        Column {
            id: addCategoryContent
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -10
            opacity: addCategoryArea.containsMouse ? 1 : 0.6
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:///TControls/icons/add-module-plus.png"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "white"
                text: qsTr("Add Category")
            }
        }
        MouseArea {
            id: addCategoryArea
            objectName: "addCategoryArea"
            anchors.fill: parent
            hoverEnabled: true
            enabled: !_categories.importRunning
            onClicked: addCategoryDialog.open()
        }
    }

    Dialog {
        id: addCategoryDialog
        objectName: "addCategoryDialog"
        title: qsTr("Add Category")
        width: 300
        height: 100
        standardButtons: StandardButton.Ok | StandardButton.Cancel
        onVisibleChanged: {
            if (visible) {
                categoryNameField.text = ""
                categoryNameField.forceActiveFocus()
            }
        }
        onAccepted: _categories.addCategory(categoryNameField.text)

        Item {
            implicitWidth: 300
            implicitHeight: 40
            TextField {
                id: categoryNameField
                objectName: "categoryNameField"
                width: 200
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 10
                placeholderText: qsTr("Enter category name")
            }
        }
    }

    Dialog {
        id: categoryAlreadyExistsDialog
        objectName: "categoryAlreadyExistsDialog"
        title: "Warning: cannot make new category with given name"
        width: 300
        height: 200
        standardButtons: StandardButton.Ok
        Text {
            width: 300 - 30
            x: 15
            wrapMode: Text.WordWrap
            text: "Error: That category already exists, please choose another name for your new category."
        }
    }

    TextureManagerDeleteDialog {
        id: deleteCategoryDialog
        objectName: "deleteCategoryDialog"
        property string categoryToDelete
        text: "The category you are trying to delete contains textures that may be used by effects on your computer. "
              + "Deleting the textures will also delete those effects."
        onAccepted: _categories.deleteCategory(categoryToDelete)
    }
}
