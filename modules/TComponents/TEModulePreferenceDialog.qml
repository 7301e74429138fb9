import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.2

// An effect module's Preferences dialog: four keys of the main window's
// settings, shown on opening and written only on OK. The high-resolution box
// shows the negation of lowResolutionMode. A module adds its own boxes under
// the processing options (processingOptions) and writes them when
// writingModuleOptions is emitted. The dialog destroys itself when it ends.
Dialog {
    id: _dialog

    property var moduleSettings
    property alias processingOptions: formatCol2.data
    readonly property alias highResolutionBox: lowResolutionModeBox

    signal okClicked()
    signal cancelClicked()
    // Between the start-up keys and the resolution key, in the order of writing.
    signal writingModuleOptions()

    property Action acceptAct: Action {
        text: qsTr("OK")
        onTriggered: {
            mainSettings.useExampleImage = useExampleBox.checked
            mainSettings.showStartupWindow = showStartupWindowBox.checked
            _dialog.writingModuleOptions()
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
        id: root
        implicitWidth: 420 - 16
        implicitHeight: mainLayout.implicitHeight + 16

        ColumnLayout {
            id: mainLayout
            anchors.fill: parent
            anchors.margins: 8
            spacing: 4

            GroupBox {
                id: box1
                title: qsTr("Start-up Options")
                Layout.fillWidth: true

                ColumnLayout {
                    id: formatCol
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
                id: box2
                title: qsTr("Processing Options")
                Layout.fillWidth: true

                ColumnLayout {
                    id: formatCol2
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
                }
            }
        }
    }
}
