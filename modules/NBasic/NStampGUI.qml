import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NBasic 1.0

// A stamp layer's panel; the button only reports itself.
TENodeGUIStd {
    id: _top

    title: "Stamp Image"

    Button {
        objectName: "restampButton"
        text: "Click to Re-stamp"
        onClicked: console.log("TBD: re-stamp!!!")
    }
}
