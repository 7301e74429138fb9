import QtQuick 2.5
import QtQuick.Controls 1.4
import TControls 1.0

// The light-flare menu bar.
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
        openAction: globalActions.actNewProject
    }

    Menu {
        objectName: "editMenu"
        title: qsTr("&Edit")
        style: TMenuStyle {}

        MenuSeparator {}
        MenuItem {
            text: qsTr("Create a new preset...")
            action: top.actNewPreset
        }
        MenuSeparator {}
        MenuItem { action: tDatabase.actResetDatabase }
        MenuItem { action: tDatabase.actGen100Presets }
        MenuItem { action: tDatabase.actOpenLoginModal }
    }

    TViewMenu {
        objectName: "viewMenu"
        preview: top.preview
        firstPanAction: top.presets ? top.presets.actGotoPan : null
        secondPanAction: top.editing ? top.editing.actGoToPan : null
    }

    THelpMenu {}
}
