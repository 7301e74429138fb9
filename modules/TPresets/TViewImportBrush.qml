import QtQuick 2.5

// STAND-IN for the brush import view the main window publishes; it shows
// nothing. Replaced by the real view.
Item {
    visible: false

    signal texturesChanged()
}
