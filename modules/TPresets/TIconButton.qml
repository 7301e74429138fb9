import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// A button that is only its picture, brighter while hovered.
Button {
    property url icon

    opacity: hovered ? 1.0 : 0.7
    style: ButtonStyle {
        background: Image {
            source: control.icon
            sourceSize.width: control.width
            sourceSize.height: control.height
        }
    }
}
