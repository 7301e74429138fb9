import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQml.Models 2.2
import Qt.labs.settings 1.0
import TBase 1.0
import TControls 1.0
import TPresets 1.0

// The top-level module's menu bar; every entry shows one of the main actions.
MenuBar {
    id: top

    property var actions

    Menu {
        id: fileMenu
        objectName: "fileMenu"
        title: qsTr("&File")
        style: TMenuStyle {}

        MenuItem { action: top.actions.actNewProject }
        MenuItem { action: top.actions.actSaveImage }
        MenuSeparator {}
        MenuItem { action: top.actions.actPreference }
        MenuSeparator {}
        MenuItem { action: top.actions.actExit }
        MenuSeparator {}
        MenuSeparator {}
    }

    Menu {
        title: qsTr("&Edit")
        style: TMenuStyle {}

        MenuItem {}
        MenuSeparator {}
    }

    Menu {
        title: qsTr("&View")
        style: TMenuStyle {}

        MenuItem { action: top.actions.actZoomFit }
        MenuItem { action: top.actions.actZoom100 }
        MenuItem { action: top.actions.actZoomIn }
        MenuItem { action: top.actions.actZoomOut }
        MenuItem { action: top.actions.actPanning }
    }

    Menu {
        title: qsTr("&Help")
        style: TMenuStyle {}

        MenuItem {
            text: qsTr("About")
            onTriggered: console.log(" TBD ")
        }
        MenuItem {
            text: qsTr("www.zanther.com")
            onTriggered: console.log(" TBD ")
        }
        MenuSeparator {}
    }
}
