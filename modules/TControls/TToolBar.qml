import QtQuick 2.3
import QtQuick.Controls 1.2
import QtQuick.Controls.Styles 1.2
import QtQuick.Layouts 1.1
import "qrc:/TBase/QvConfigure.js" as TC

// Gradient strip behind a tool bar; users give it its width and its buttons.
Rectangle {
    id: _top
    height: TC.heightTopBar
    border.width: 0
    gradient: Gradient {
        GradientStop { position: 0; color: "#393b3b" }
        GradientStop { position: 1; color: "#333535" }
    }
}
