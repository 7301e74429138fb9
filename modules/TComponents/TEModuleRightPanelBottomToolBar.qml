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

        // Undo sits 5 from the column's left edge and Apply 10 from its right; the
        // gap between Redo and Cancel (135 beside buttons 40 wide) gives way to
        // captions wider than their buttons, so that no button leaves the bar.
        RowLayout {
            anchors.left: parent.left
            anchors.leftMargin: 5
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
            Item { Layout.preferredWidth: 5 }
            TToolButtonIcon {
                id: redoButton
                action: _bar.actions ? _bar.actions.actRedo : null
                iconSource: "qrc:/TComponents/icons/redo.png"
            }
            Item { Layout.fillWidth: true }
            TToolButtonIcon {
                id: cancelButton
                objectName: "cancelButton"
                action: _bar.actions ? _bar.actions.actCancel : null
            }
            Item { Layout.preferredWidth: 5 }
            TToolButtonIcon {
                id: applyButton
                objectName: "applyButton"
                action: _bar.actions ? _bar.actions.actApply : null
            }
        }
    }
}
