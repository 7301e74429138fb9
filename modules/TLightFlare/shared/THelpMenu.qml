import QtQuick 2.5
import QtQuick.Controls 1.4
import TControls 1.0

// The editors' Help menu.
Menu {
    id: helpMenu

    property string siteAddress: "www.zanther.com"

    title: qsTr("&Help")
    style: TMenuStyle {}

    MenuItem {
        text: qsTr("About")
        onTriggered: console.log(" TBD ")
    }
    MenuItem {
        text: helpMenu.siteAddress
        onTriggered: console.log(" TBD ")
    }
    MenuSeparator {}
}
