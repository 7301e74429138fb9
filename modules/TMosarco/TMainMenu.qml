import QtQuick 2.5
import QtQuick.Controls 1.4
import TControls 1.0

// The node editor's menu bar: the shared File, View and Help menus around
// an Edit menu of the editing pane's node actions and the preset actions.
MenuBar {
    id: top

    property var main: null
    property var preview: null
    property var editing: null
    property var presets: null
    property Action actNewPreset: null

    TFileMenu {
        id: fileMenu
        objectName: "fileMenu"
        main: top.main
        openAction: top.main ? top.main.actNewProject : null
    }

    Menu {
        objectName: "editMenu"
        title: qsTr("&Edit")
        style: TMenuStyle {}

        MenuItem {
            text: qsTr("Add a Node...")
            action: top.editing ? top.editing.actAddNode : null
        }
        MenuItem {
            text: qsTr("Delete a Node")
            action: top.editing ? top.editing.actDeleteNode : null
        }
        MenuItem {
            text: qsTr("Clear all nodes")
            action: top.editing ? top.editing.actClearNodes : null
        }
        MenuSeparator {}
        MenuItem {
            text: qsTr("Create a new preset...")
            action: top.actNewPreset
        }
        MenuItem {
            text: qsTr("Delete preset")
            action: top.presets ? top.presets.actDeletePreset : null
        }
        MenuItem {
            text: qsTr("Edit preset")
            action: top.presets ? top.presets.actEditPreset : null
        }
        MenuSeparator {}
        MenuItem { action: tDatabase.actResetDatabase }
        MenuSeparator {}
    }

    TViewMenu {
        objectName: "viewMenu"
        preview: top.preview
        firstPanAction: top.presets ? top.presets.actGotoPan : null
        secondPanAction: top.editing ? top.editing.actGotoPan : null
    }

    THelpMenu {}
}
