import QtQuick 2.5

// An on-image editor as the panels load one: it fills the overlay loader.
Item {
    anchors.fill: parent
}
