import QtQuick 2.5

// The ray group's panel, titled by whatever its loader hands over.
FlareGroupGUI {
    title: titleText
}
