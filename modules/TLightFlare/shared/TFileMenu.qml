import QtQuick 2.5
import QtQuick.Controls 1.4
import TBase 1.0
import TControls 1.0

// The editors' File menu: the open action, Save Image, Preference, Exit and
// one entry per recent file, newest first, between the two last separators.
// An entry hands its image to main.newProject.
Menu {
    id: fileMenu

    property var main: null
    property Action openAction: null
    // The items before the recent entries.
    readonly property int recentAt: 7

    title: qsTr("&File")
    style: TMenuStyle {}

    MenuItem { action: fileMenu.openAction }
    MenuItem { action: fileMenu.main ? fileMenu.main.actSaveImage : null }
    MenuSeparator {}
    MenuItem { action: fileMenu.main ? fileMenu.main.actPreference : null }
    MenuSeparator {}
    MenuItem { action: fileMenu.main ? fileMenu.main.actExit : null }
    MenuSeparator {}

    Instantiator {
        model: fileMenu.main ? fileMenu.main.recentFilesModel : null
        MenuItem {
            text: "  " + model.name
            onTriggered: fileMenu.main.newProject(TUtils.stringToUrl(model.path))
        }
        onObjectAdded: fileMenu.insertItem(fileMenu.recentAt + index, object)
        onObjectRemoved: fileMenu.removeItem(object)
    }

    MenuSeparator {}
}
