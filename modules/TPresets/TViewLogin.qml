import QtQuick 2.5

// STAND-IN for the community login view published as tLogin: it counts the
// requests to show it and shows only its dimming background, which swallows
// clicks. Replaced by the real view.
Item {
    property int openRequests: 0
    property alias loginBgOverlay: _noClicky

    anchors.fill: parent
    visible: false

    Rectangle {
        id: _noClicky
        anchors.fill: parent
        color: "#80000000"

        MouseArea {
            anchors.fill: parent
        }
    }

    function open(show) {
        if (show)
            openRequests++
    }
}
