import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TControls 1.0
import TBase 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// The bottom of the right-hand column: the opacity and blend-mode control of
// the effect (found as teffect in the frame's scope) and Undo, Redo, Cancel
// and Apply, bound to the module's actions.
TToolBar {
    id: _bar

    property TEModuleActions actions: null

    height: 100
    width: parent.width
    anchors.bottom: parent.bottom

    Rectangle {
        id: topBar
        width: parent.width
        height: 1
        anchors.top: parent.top
        color: "#000000"
    }

    Item {
        id: blendingModeAndOpacityPanelColumnLayout
        width: TC.widthRightPan
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        PmBlendingControl {
            id: blendControl
            height: 30
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.top: parent.top
            anchors.topMargin: 10
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.top: blendControl.bottom
            anchors.topMargin: 15
            spacing: 0

            TToolButtonIcon {
                id: undoButton
                objectName: "undoButton"
                action: _bar.actions ? _bar.actions.actUndo : null
                iconSource: "qrc:/TComponents/icons/undo.png"
            }
            Item { width: 5; height: 1 }
            TToolButtonIcon {
                id: redoButton
                action: _bar.actions ? _bar.actions.actRedo : null
                iconSource: "qrc:/TComponents/icons/redo.png"
            }
            Item { width: 135; height: 1 }
            TToolButtonIcon {
                id: cancelButton
                objectName: "cancelButton"
                action: _bar.actions ? _bar.actions.actCancel : null
            }
            Item { width: 5; height: 1 }
            TToolButtonIcon {
                id: applyButton
                objectName: "applyButton"
                action: _bar.actions ? _bar.actions.actApply : null
            }
        }
    }
}
