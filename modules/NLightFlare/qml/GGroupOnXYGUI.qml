import QtQuick 2.5

// The position group's panel.
FlareGroupGUI {
    title: "Position Group"
}
