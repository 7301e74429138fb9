import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.2

// The Preferences dialog: five keys of the main window's settings, shown on
// opening and written only on OK. The high-resolution box shows the negation
// of lowResolutionMode. The dialog destroys itself when it ends.
Dialog {
    id: _dialog

    property var moduleSettings

    signal okClicked()
    signal cancelClicked()

    property Action acceptAct: Action {
        text: qsTr("OK")
        onTriggered: {
            mainSettings.useExampleImage = useExampleBox.checked
            mainSettings.showStartupWindow = showStartupWindowBox.checked
            mainSettings.showPainting = showPaintingBox.checked
            mainSettings.lowResolutionMode = !lowResolutionModeBox.checked
            mainSettings.showWelcomeCloud = showWelcomeCloudBox.checked
            _dialog.destroy()
            _dialog.okClicked()
        }
    }
    property Action cancelAct: Action {
        text: qsTr("Cancel")
        onTriggered: {
            _dialog.destroy()
            _dialog.cancelClicked()
        }
    }
    property Component labelStyle: CheckBoxStyle {
        label: Text {
            text: control.text
            font.pointSize: fontSizeStd
        }
    }

    title: qsTr("Preferences")
    width: 420
    height: 275
    standardButtons: StandardButton.Ok | StandardButton.Cancel

    onAccepted: acceptAct.trigger()
    onRejected: cancelAct.trigger()

    Item {
        implicitWidth: 420 - 16
        implicitHeight: column.implicitHeight + 16

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 8
            spacing: 4

            GroupBox {
                title: qsTr("Start-up Options")
                Layout.fillWidth: true

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 4

                    CheckBox {
                        id: useExampleBox
                        objectName: "useExampleBox"
                        text: qsTr("Start with Example Image")
                        style: _dialog.labelStyle
                        checked: mainSettings.useExampleImage
                    }
                    CheckBox {
                        id: showStartupWindowBox
                        objectName: "showStartupWindowBox"
                        text: qsTr("Show Welcome dialog")
                        style: _dialog.labelStyle
                        checked: mainSettings.showStartupWindow
                    }
                    CheckBox {
                        id: showWelcomeCloudBox
                        objectName: "showWelcomeCloudBox"
                        text: qsTr("Show Community Welcome")
                        style: _dialog.labelStyle
                        checked: mainSettings.showWelcomeCloud
                    }
                }
            }

            GroupBox {
                title: qsTr("Processing Options")
                Layout.fillWidth: true

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 4

                    CheckBox {
                        id: lowResolutionModeBox
                        objectName: "lowResolutionModeBox"
                        text: qsTr("Enable High-Resolution Processing")
                        style: _dialog.labelStyle
                        checked: !mainSettings.lowResolutionMode
                    }
                    CheckBox {
                        id: showPaintingBox
                        objectName: "showPaintingBox"
                        text: qsTr("Show Painting Progress")
                        style: _dialog.labelStyle
                        enabled: lowResolutionModeBox.checked
                        opacity: enabled ? 1 : 0.4
                        checked: mainSettings.showPainting
                    }
                }
            }
        }
    }
}
