import QtQuick 2.5

// A module's static overlay: receives the module and both views.
Item {
    property var modelFX: null
    property var origView: null
    property var procView: null
}
